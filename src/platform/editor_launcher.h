// Hands a text file to the system's text editor: a separate process that the program
// neither waits for nor watches. Only whether it could be started is reported.
#pragma once

#include <QString>
#include <vector>

namespace tavro {

class EditorLauncher {
public:
    virtual ~EditorLauncher() = default;
    // Starts the editor on path without waiting; false when it could not be started.
    virtual bool Open(const QString& path) = 0;
};

// The desktop's default application for the file, through xdg-open, started detached.
// False when xdg-open itself cannot be started (not installed).
class DesktopEditorLauncher final : public EditorLauncher {
public:
    bool Open(const QString& path) override;
};

// For tests: keeps every path it was asked to open; starts answers the start.
class RecordingEditorLauncher final : public EditorLauncher {
public:
    bool Open(const QString& path) override;

    std::vector<QString> opened;
    bool starts = true;
};

}  // namespace tavro
