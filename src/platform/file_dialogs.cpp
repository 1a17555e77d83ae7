// Qt's file dialogs for building files, and the scripted twin.
#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace tavro {
namespace {

// Qt filter string: entries are separated by ";;" and each carries its patterns in parentheses;
// the first entry is the one selected when the dialog opens.
const QString kBuildingFiles = QStringLiteral("建物データ (*.json);;すべてのファイル (*)");
const QString kPdfFiles = QStringLiteral("PDF (*.pdf);;すべてのファイル (*)");

// Gives the first selected path only when the dialog was accepted; a cancel, or an accept with
// nothing selected, gives nothing.
std::optional<QString> Run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

// Takes one scripted answer per question: an exhausted script and a nullopt entry both count as a
// cancel, so a test that scripts too few answers sees cancellations rather than a crash.
std::optional<QString> Next(std::deque<std::optional<QString>>& answers)
{
    if (answers.empty()) return std::nullopt;
    const bool given = answers.front().has_value();
    // The path is read before pop_front, which destroys the front entry.
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (!given) return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> QtFileDialogs::AskOpenPath(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QStringLiteral("ファイルを開く"), folder, kBuildingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only a file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

std::optional<QString> QtFileDialogs::AskSavePath(QWidget* parent, const QString& suggestedPath)
{
    QFileDialog dialog(parent, QStringLiteral("入力保存"), suggestedPath, kBuildingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("json"));  // a name typed without ".json" gets it
    return Run(dialog);
}

std::optional<QString> QtFileDialogs::AskSavePdfPath(QWidget* parent, const QString& suggestedPath)
{
    QFileDialog dialog(parent, QStringLiteral("PDF保存"), suggestedPath, kPdfFiles);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    return Run(dialog);
}

// The parent is ignored; the folder is recorded before answering, so tests can check what a
// cancelled question offered too.
std::optional<QString> ScriptedFileDialogs::AskOpenPath(QWidget*, const QString& folder)
{
    proposed.push_back(folder);
    return Next(answers);
}

std::optional<QString> ScriptedFileDialogs::AskSavePath(QWidget*, const QString& suggestedPath)
{
    proposed.push_back(suggestedPath);
    return Next(answers);
}

std::optional<QString> ScriptedFileDialogs::AskSavePdfPath(QWidget*, const QString& suggestedPath)
{
    proposed.push_back(suggestedPath);
    return Next(answers);
}

}  // namespace tavro
