// The help viewer behind one small interface: the scale input screen asks it to show the
// help file at its default topic; tests record the requests instead.
//
// Use: ctx.platform.help->ShowDefaultTopic(callingWindow, kHelpFileName).
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace tavro {

// The help file, named without a folder.
inline const QString kHelpFileName = QStringLiteral("説明です.chm");

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens fileName at its default topic in a window of the viewer's own, modeless; caller
    // is the window asking. Nothing is returned: a file that cannot be opened is the
    // viewer's matter.
    virtual void ShowDefaultTopic(QWidget* caller, const QString& fileName) = 0;
};

struct HelpRequest {
    QString caller;  // object name of the calling window
    QString fileName;
    bool operator==(const HelpRequest&) const = default;
};

// For tests: keeps every request in order and shows nothing.
class RecordingHelpViewer final : public HelpViewer {
public:
    void ShowDefaultTopic(QWidget* caller, const QString& fileName) override;

    std::vector<HelpRequest> requests;
};

}  // namespace tavro
