// The help viewer behind one small interface: the scale input screen's help command asks it
// to show the help file at its default topic, F1 on any screen at that screen's page; the
// tests' twin records the requests instead.
//
// Use: ctx.platform.help->ShowDefaultTopic(callingWindow, kHelpFileName),
//      ctx.platform.help->ShowTopic(callingWindow, kHelpFileName, "result.html").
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
    // The same at the page of that name beside the default topic ("result.html"); a page the
    // file does not hold shows the default topic.
    virtual void ShowTopic(QWidget* caller, const QString& fileName, const QString& page) = 0;
};

}  // namespace tavro
