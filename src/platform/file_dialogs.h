// Asking the user for a building file to open or a name to save it under, behind one small
// interface: the program uses Qt's file dialogs, tests answer from a script.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace tavro {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A file to open, starting in folder; nothing when the user cancelled.
    virtual std::optional<QString> AskOpenPath(QWidget* parent, const QString& folder) = 0;
    // Where to save, proposing suggestedPath (folder and name); nothing when cancelled.
    virtual std::optional<QString> AskSavePath(QWidget* parent, const QString& suggestedPath) = 0;
    // Where to save a PDF (the calculation document), proposing suggestedPath; nothing when cancelled.
    virtual std::optional<QString> AskSavePdfPath(QWidget* parent, const QString& suggestedPath) = 0;
};

// Qt's own modal file dialogs for building files (*.json) and PDF files.
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> AskOpenPath(QWidget* parent, const QString& folder) override;
    std::optional<QString> AskSavePath(QWidget* parent, const QString& suggestedPath) override;
    std::optional<QString> AskSavePdfPath(QWidget* parent, const QString& suggestedPath) override;
};

// For tests: each question takes the next answer (nothing = cancelled; an empty script
// cancels) and is kept with what it proposed.
class ScriptedFileDialogs final : public FileDialogs {
public:
    std::optional<QString> AskOpenPath(QWidget* parent, const QString& folder) override;
    std::optional<QString> AskSavePath(QWidget* parent, const QString& suggestedPath) override;
    std::optional<QString> AskSavePdfPath(QWidget* parent, const QString& suggestedPath) override;

    std::deque<std::optional<QString>> answers;
    std::vector<QString> proposed;  // the folder or suggested path of every question, in order
};

}  // namespace tavro
