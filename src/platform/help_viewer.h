// The help viewer behind one small interface: the scale input screen asks it to show the
// help file at its default topic; the tests' twin records the requests instead.
//
// Use: ctx.platform.help->ShowDefaultTopic(callingWindow, kHelpFileName).
#pragma once

#include <QString>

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

}  // namespace tavro
