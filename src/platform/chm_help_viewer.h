// The program's own help viewer: a modeless window (not one of the program's screens)
// that shows a compiled HTML help file, opens at the file's default topic and follows the
// links between its pages. A file that is missing or cannot be read leaves a short note
// in the window; nothing else is said.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/help_viewer.h"

class QTextBrowser;
class QWidget;

namespace tavro {

class ChmHelpWindow;

class ChmHelpViewer final : public HelpViewer {
public:
    // folders: where a file name without a folder is looked for, in this order.
    explicit ChmHelpViewer(std::vector<QString> folders);
    ~ChmHelpViewer() override;
    ChmHelpViewer(const ChmHelpViewer&) = delete;
    ChmHelpViewer& operator=(const ChmHelpViewer&) = delete;

    // Shows the window (made on the first request) and, each time, the default topic of
    // the file as it is now.
    void ShowDefaultTopic(QWidget* caller, const QString& fileName) override;
    void ShowTopic(QWidget* caller, const QString& fileName, const QString& page) override;

    // The window and its browser; nullptr before the first request.
    QWidget* window() const;
    QTextBrowser* browser() const;

private:
    void Show(const QString& fileName, const QString& page);

    std::vector<QString> folders_;
    std::unique_ptr<ChmHelpWindow> window_;
};

// Where the program looks for its help file: the current working folder first, then the
// folder that holds the program, then the data folder of the installation it belongs to.
std::vector<QString> ProgramHelpFolders();
std::vector<QString> ProgramHelpFolders(const QString& workingFolder, const QString& programFolder);

// The full path of fileName in the first of folders that holds it; fileName itself when
// it names a folder of its own; empty when no folder holds it.
QString FindHelpFile(const std::vector<QString>& folders, const QString& fileName);

}  // namespace tavro
