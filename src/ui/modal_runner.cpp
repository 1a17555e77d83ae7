// Modal waiting: nested event loop or immediate return.
#include "ui/modal_runner.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QWidget>

namespace tavro {
namespace {

// Ends the loop when the watched window is hidden.
class HideWatcher final : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Quits on Hide but passes the event on unchanged.
        if (event->type() == QEvent::Hide) loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

}  // namespace

void EventLoopModalRunner::Wait(QWidget& window, const QString&)
{
    // A hidden window sends no Hide event, so waiting on it would never end.
    if (!window.isVisible()) return;
    QEventLoop loop;
    // The window may be destroyed inside the loop; the filter is removed only if it still exists.
    QPointer<QWidget> guard(&window);
    HideWatcher watcher(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    if (guard) guard->removeEventFilter(&watcher);
}

// Returns at once, only recording the screen name.
void ImmediateModalRunner::Wait(QWidget&, const QString& screenName) { shown.push_back(screenName); }

}  // namespace tavro
