// A single-line text box that shows its whole text whenever it is not being typed in.
// QLineEdit keeps room for the widest overhang any glyph of the face has on either side of
// its text (six pixels and more in the installed Japanese faces, which no digit uses) and
// scrolls the text when text and that room do not fit, cutting the first digit: "3.000"
// then reads as "8.000". This box draws its text itself, within the line edit's own margins,
// unless it has the keyboard focus and can be typed in; while typing it is a plain QLineEdit.
#pragma once

#include <QLineEdit>

namespace tavro {

class WholeTextBox final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Where the text is drawn when the box draws it: the contents inside the frame, the text
    // margins and the line edit's 2 pixels on either side.
    QRect TextArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavro
