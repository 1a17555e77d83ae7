// Painting of the whole-text box.
#include "ui/whole_text_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tavro {
namespace {

// TextArea uses this margin, and TextFits measures whole-text boxes against TextArea. Changing it
// changes both the drawing and the font fitting.
constexpr int kInnerMargin = 2;  // QLineEdit's own margin on either side of its text

}  // namespace

QRect WholeTextBox::TextArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The result is the style's contents rect minus the text margins, then 2 pixels off each side.
    // A 100-pixel contents rect with no text margins gives 96.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(kInnerMargin, 0, -kInnerMargin, 0);
}

void WholeTextBox::paintEvent(QPaintEvent* event)
{
    // A focused box that can be edited paints as a normal QLineEdit, with its cursor and
    // scrolling.
    if (hasFocus() && !isReadOnly()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area = TextArea();
    // The clip reaches back into the 2-pixel margins, so glyph overhangs still show without
    // covering the frame.
    painter.setClipRect(area.adjusted(-kInnerMargin, 0, kInnerMargin, 0));
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Left and right are mirrored for right-to-left layouts. Only the horizontal bits are kept,
    // and the text is always centred vertically.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    // displayText follows the echo mode, as QLineEdit shows it.
    painter.drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), displayText());
}

}  // namespace tavro
