// Hands a text file to the system's text editor: a separate process that the program
// neither waits for nor watches. Only whether it could be started is reported.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavro {

class EditorLauncher {
public:
    virtual ~EditorLauncher() = default;
    // Starts the editor on path without waiting; false when it could not be started.
    virtual bool Open(const QString& path) = 0;
};

// The desktop's default application for text files (xdg-mime's default for text/plain and
// its desktop entry), started detached with the file as one argument, no shell between.
// False when there is no default, no usable entry, or the program cannot be started.
class DesktopEditorLauncher final : public EditorLauncher {
public:
    bool Open(const QString& path) override;
};

// The command line (program first) that opens file with the entry's Exec line, with the
// option that makes the editor read Shift-JIS where the editor is known to take one.
std::optional<QStringList> EditorCommandLine(const QString& exec, const QString& file);

}  // namespace tavro
