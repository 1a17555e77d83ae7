// Flat faces of buttons and drop-down lists.
#include "ui/flat_face_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavro {
namespace {

// Grey outline of an unmarked face; kFocusInk draws the two-pixel frame of a focused or default
// one.
const QColor kFrameInk(96, 96, 96);
const QColor kFocusInk(0, 0, 0);
// A face of (192, 192, 192) pressed paints at about (153, 153, 153).
constexpr int kPressedDarkening = 125;  // percent, QColor::darker

// A face filled flat; down: darker and sunken (a dark edge along the top and left);
// marked (focus or default): a black frame two pixels wide, otherwise a grey one.
void PaintFace(QPainter& painter, const QRect& rect, const QColor& face, bool down, bool marked)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, down ? face.darker(kPressedDarkening) : face);
    if (down) {
        // The sunken edge is a two-pixel pen at half the face's brightness, inset one pixel along
        // the top and left.
        painter.setPen(QPen(face.darker(200), 2));
        painter.drawLine(rect.topLeft() + QPoint(1, 1), rect.topRight() + QPoint(-1, 1));
        painter.drawLine(rect.topLeft() + QPoint(1, 1), rect.bottomLeft() + QPoint(1, -1));
    }
    painter.setPen(marked ? kFocusInk : kFrameInk);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen and no antialiasing, drawRect covers one pixel past width and height,
    // so the rect is shrunk to stay inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    // A second outline one pixel further in makes the marked frame two pixels wide.
    if (marked) painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

// A checked button counts as down as well as a pressed one, so a toggled button stays sunken.
bool IsDown(QStyle::State state) { return state & (QStyle::State_Sunken | QStyle::State_On); }

}  // namespace

void FlatFaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A default button gets the black frame even without the focus.
        const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
        PaintFace(*painter, option->rect, option->palette.color(QPalette::Button), IsDown(option->state),
                  isDefault || (option->state & State_HasFocus));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatFaceStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element == CE_PushButtonBevel) {
        // Routed through proxy() so this class's PE_PanelButtonCommand paints the bevel; other
        // elements, the label among them, go to the base style.
        proxy()->drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatFaceStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // Any complex control other than a combo box with a combo option is drawn by the base style
    // unchanged.
    if (control != CC_ComboBox || combo == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QColor face = combo->palette.color(QPalette::Button);
    const bool marked = combo->state & State_HasFocus;
    const QRect arrow = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    // A list's face is the whole box; an edit field keeps its own ground, the arrow the face.
    PaintFace(*painter, combo->rect, face, false, marked);
    if (combo->editable) {
        // The inset equals the frame's width so the Base fill leaves the frame showing: marked, a
        // box from x 0 with its arrow at 80 gets a field from 2, 78 wide.
        const int inset = marked ? 2 : 1;
        const QRect field(combo->rect.left() + inset, combo->rect.top() + inset,
                          arrow.left() - combo->rect.left() - inset, combo->rect.height() - 2 * inset);
        painter->fillRect(field, combo->palette.color(QPalette::Base));
    }
    // Open while the popup shows, or while the arrow is pressed.
    const bool open = (combo->state & State_On) ||
                      ((combo->activeSubControls & SC_ComboBoxArrow) && (combo->state & State_Sunken));
    // Trimmed at top, bottom and right so the sunken arrow stays inside the outer frame.
    if (open) PaintFace(*painter, arrow.adjusted(0, 1, -1, -1), face, true, false);
    QStyleOption arrowOption(*combo);
    // The arrow glyph is drawn three pixels narrower on each side.
    arrowOption.rect = arrow.adjusted(3, 0, -3, 0);
    arrowOption.palette.setColor(QPalette::ButtonText, combo->palette.color(QPalette::ButtonText));
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrowOption, painter, widget);
}

QStyle* SharedFlatFaceStyle()
{
    // Built once, on the first call, which needs the application to exist already.
    static QStyle* const style = [] {
        // A fresh instance of the application's style, by name, as the proxy's own base.
        auto* flat = new FlatFaceStyle(QStyleFactory::create(QApplication::style()->name()));
        // Parented to the application, so it lives as long as the application does.
        flat->setParent(QApplication::instance());
        return flat;
    }();
    return style;
}

}  // namespace tavro
