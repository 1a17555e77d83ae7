// How a modal show waits. The program waits in a nested event loop until the modal screen
// is hidden or unloaded; tests may use the immediate runner, which returns at once and
// only records the show (every modal show in the program is the last step of its handler,
// so returning early changes nothing the user could see).
#pragma once

#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace tavro {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Called after the window has been shown modal; returns when it should stop waiting.
    virtual void Wait(QWidget& window, const QString& screenName) = 0;
};

// Nested QEventLoop that ends when the window is hidden or destroyed (or the program quits).
class EventLoopModalRunner final : public ModalRunner {
public:
    void Wait(QWidget& window, const QString& screenName) override;
};

class ImmediateModalRunner final : public ModalRunner {
public:
    void Wait(QWidget& window, const QString& screenName) override;
    std::vector<QString> shown;  // names of the screens shown modal, in order
};

}  // namespace tavro
