// A command button whose caption wraps at blanks within the button's width, the way the
// designed captions expect (e.g. "  TAVRO-K9" and "仮定断面計算" on two lines).
#pragma once

#include <QPushButton>

namespace tavro {

class WrapButton final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Where the caption is drawn (inside the frame and the default-button margin).
    QRect CaptionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavro
