// What the screens ask of the operating system, gathered in one place. The program fills
// it with the real services, tests with recording ones. Members are not owned; a member
// left null means "not available" and the screen asking for it skips the step.
#pragma once

#include "platform/help_viewer.h"
#include "platform/message_boxes.h"

namespace tavro {

class Clock;
class EditorLauncher;
class FileDialogs;
class ReportFolder;

class PrinterServices;
class PrintSurfaces;
class DocumentPreviews;

struct Platform {
    MessageBoxes* messages = nullptr;
    // Later services (help viewer, editor launch, printers, clock) join here as pointers
    // to small interfaces of their own in src/platform/.
    EditorLauncher* editor = nullptr;      // the text editor the exported report is handed to
    ReportFolder* reportFolder = nullptr;  // where the text report files are written
    Clock* clock = nullptr;                // time of day (seconds in the desktop export's name)
    HelpViewer* help = nullptr;            // the help file viewer (the scale input screen's "ヘルプ")
    PrinterServices* printers = nullptr;     // installed printers and the default printer
    PrintSurfaces* printSurfaces = nullptr;  // the pages a print is drawn on
    FileDialogs* fileDialogs = nullptr;      // where a building file is opened from or saved to
    DocumentPreviews* documentPreviews = nullptr;  // the calculation document's print preview
};

}  // namespace tavro
