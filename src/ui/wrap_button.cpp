// Painting of a button with a wrapped caption.
#include "ui/wrap_button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace tavro {

QRect WrapButton::CaptionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // This is the same rect paintEvent draws the caption into, so TextFits measures the caption
    // where it will be drawn.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is taken out of the option before the bevel is drawn. It is then drawn
    // separately, centred and word-wrapped, in the contents rect.
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                          QPalette::ButtonText);
    // The focus frame is drawn only while the button has focus.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace tavro
