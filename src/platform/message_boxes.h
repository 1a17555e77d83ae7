// Modal message boxes (caption, text, icon, OK only) behind one small interface, so the
// screens never block on a real box in tests: the recording twin keeps a log instead.
//
// Use: ctx.platform.messages->Show(parentWindow, caption, text, MessageIcon::Question).
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace tavro {

enum class MessageIcon { None, Question, Exclamation };

struct ShownMessage {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    bool operator==(const ShownMessage&) const = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box and returns when the user has pressed OK.
    virtual void Show(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) = 0;
};

// The real boxes: QMessageBox with a single OK button.
class QtMessageBoxes final : public MessageBoxes {
public:
    void Show(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
};

// For tests: returns at once and keeps every shown message in order. onShow, when set, runs
// while the "box" is up (a test may act there, as a user would after reading it).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void Show(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;

    std::vector<ShownMessage> log;
    std::function<void(const ShownMessage&)> onShow;
};

}  // namespace tavro
