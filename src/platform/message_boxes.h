// Modal message boxes (caption, text, icon, OK only) behind one small interface, so the
// screens never block on a real box in tests: the tests' recording twin keeps a log instead.
//
// Use: ctx.platform.messages->Show(parentWindow, caption, text, MessageIcon::Question).
#pragma once

#include <QString>

class QWidget;

namespace tavro {

enum class MessageIcon { None, Question, Exclamation };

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

}  // namespace tavro
