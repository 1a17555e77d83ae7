// Creation of the controls of a layout table.
#include "ui/control_factory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "ui/accessible_names.h"
#include "ui/flat_face_style.h"
#include "ui/fonts.h"
#include "ui/text_fit.h"
#include "ui/value_list.h"
#include "ui/whole_text_box.h"
#include "ui/wrap_button.h"

namespace tavro {
namespace {

QColor ToColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

QRect ToPixels(const UnitRect& r)
{
    // Width and height are at least 1 px, so a row of zero size still gets a visible widget.
    return QRect(UnitsToPixels(r.left), UnitsToPixels(r.top), std::max(1, UnitsToPixels(r.width)),
                 std::max(1, UnitsToPixels(r.height)));
}

// A line's rect holds its end points; the widget is a thin bar centred on the line.
QRect LineGeometry(const ControlSpec& row)
{
    // For a line, the rect's width and height fields hold the second end point. For example,
    // (10,20) to (50,20) with width 3 gives x 10, y 19, w 41, h 3. A line that is not horizontal
    // is drawn as a vertical one at x1.
    const int x1 = UnitsToPixels(row.rect.left), y1 = UnitsToPixels(row.rect.top);
    const int x2 = UnitsToPixels(row.rect.width), y2 = UnitsToPixels(row.rect.height);
    const int w = std::max(1, row.lineWidth);
    const int half = w / 2;
    if (y1 == y2) return QRect(std::min(x1, x2), y1 - half, std::abs(x2 - x1) + 1, w);
    return QRect(x1 - half, std::min(y1, y2), w, std::abs(y2 - y1) + 1);
}

void Paint(QWidget& w, QPalette::ColorRole backRole, QPalette::ColorRole foreRole, const std::optional<Rgb>& back,
           const std::optional<Rgb>& fore, bool fillBackground)
{
    QPalette palette = w.palette();
    if (back) palette.setColor(backRole, ToColor(*back));
    if (fore) palette.setColor(foreRole, ToColor(*fore));
    w.setPalette(palette);
    // The background is filled only when asked and when a back colour is given. Otherwise the
    // parent's background shows through.
    w.setAutoFillBackground(fillBackground && back.has_value());
}

QWidget* MakeControl(const ControlSpec& row, QWidget* parent)
{
    const QString caption = QString::fromStdString(row.caption);
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        // As plain text, a caption containing '<' is never read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Rows marked transparent do not fill their background.
        Paint(*label, QPalette::Window, QPalette::WindowText, row.back, row.fore, !row.transparent);
        return label;
    }
    case ControlKind::Button: {
        auto* button = new WrapButton(caption, parent);
        button->setStyle(SharedFlatFaceStyle());  // the face in exactly the row's colour
        button->setAutoDefault(true);  // Enter presses the button that has the focus
        Paint(*button, QPalette::Button, QPalette::ButtonText, row.back, row.fore, false);
        return button;
    }
    case ControlKind::TextBox: {
        auto* box = new WholeTextBox(caption, parent);
        box->setReadOnly(row.readOnly);
        box->setFrame(row.border);
        Paint(*box, QPalette::Base, QPalette::Text, row.back, row.fore, false);
        return box;
    }
    case ControlKind::MultiLineText: {
        auto* box = new QPlainTextEdit(caption, parent);
        box->setReadOnly(row.readOnly);
        if (!row.border) box->setFrameShape(QFrame::NoFrame);
        // With no wrapping and no horizontal scroll bar, lines wider than the box are cut at its
        // edge.
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Paint(*box, QPalette::Base, QPalette::Text, row.back, row.fore, false);
        return box;
    }
    case ControlKind::EditCombo:
    case ControlKind::ListCombo: {
        auto* combo = new ValueList(parent);
        combo->setStyle(SharedFlatFaceStyle());
        if (row.kind == ControlKind::EditCombo) {
            combo->setEditable(true);
            // Typed text never counts as a choice of a list item.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            // Nor does leaving the field with a text that matches an item.
            QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
            // The edit text is set after the disconnect and the other settings, so the caption
            // stays as typed text rather than picking an item.
            combo->setEditText(caption);
        }
        Paint(*combo, QPalette::Button, QPalette::ButtonText, row.back, row.fore, false);
        // The back colour also goes to Base, which colours the edit field and the drop-down list.
        if (row.back) {
            QPalette palette = combo->palette();
            palette.setColor(QPalette::Base, ToColor(*row.back));
            combo->setPalette(palette);
        }
        return combo;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(caption, parent);
        option->setChecked(row.selected);
        Paint(*option, QPalette::Window, QPalette::WindowText, row.back, row.fore, true);
        return option;
    }
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(caption, parent);
        Paint(*frame, QPalette::Window, QPalette::WindowText, row.back, row.fore, true);
        return frame;
    }
    case ControlKind::Line: {
        auto* line = new QWidget(parent);
        // Without a fore colour the line is black. Its ink is drawn as the widget's filled
        // background.
        const std::optional<Rgb> ink = row.fore ? row.fore : std::optional<Rgb>(Rgb{0, 0, 0});
        Paint(*line, QPalette::Window, QPalette::WindowText, ink, std::nullopt, true);
        // Clicks pass through the line to whatever lies under it.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        return line;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        Paint(*picture, QPalette::Window, QPalette::WindowText, row.back, row.fore, true);
        return picture;
    }
    }
    // This is reached only for a kind the switch does not handle, and gives a plain empty widget.
    return new QWidget(parent);
}

bool ShowsText(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Line:
    case ControlKind::Picture:
    case ControlKind::Option: return false;  // options carry no caption; labels beside them do
    default: return true;
    }
}

bool TakesFocus(ControlKind kind)
{
    // Labels, frames, lines and pictures get Qt::NoFocus in BuildScreenWindow, so Tab never stops
    // on them.
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::TextBox:
    case ControlKind::MultiLineText:
    case ControlKind::EditCombo:
    case ControlKind::ListCombo:
    case ControlKind::Option: return true;
    default: return false;
    }
}

}  // namespace

// std::lround rounds halves away from zero.
int UnitsToPixels(int units) { return static_cast<int>(std::lround(units / kUnitsPerPixel)); }

void BuildScreenWindow(QWidget& window, const ScreenLayout& layout)
{
    window.setObjectName(QString::fromStdString(layout.name));
    window.setWindowTitle(QString::fromStdString(layout.caption));
    // The window has a fixed size, so the user cannot resize it.
    window.setFixedSize(UnitsToPixels(layout.clientWidth), UnitsToPixels(layout.clientHeight));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToColor(layout.back));
    if (layout.fore) palette.setColor(QPalette::WindowText, ToColor(*layout.fore));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(MakeFont({}, layout.font));

    for (const ControlSpec& row : layout.controls) {
        QWidget* parent = &window;
        // A row naming a parent must come after that parent in controls. A parent that is not
        // found yet leaves the control on the window itself.
        if (!row.parent.empty()) {
            if (auto* frame = window.findChild<QWidget*>(QString::fromStdString(row.parent))) parent = frame;
        }
        QWidget* control = MakeControl(row, parent);
        control->setObjectName(QString::fromStdString(row.name));
        // The row's font is combined with the layout's font by MakeFont, the same as the window's
        // font above.
        control->setFont(MakeFont(row.font, layout.font));
        control->setGeometry(row.kind == ControlKind::Line ? LineGeometry(row) : ToPixels(row.rect));
        control->setFocusPolicy(TakesFocus(row.kind) ? Qt::StrongFocus : Qt::NoFocus);
        if (ShowsText(row.kind)) KeepTextFitted(*control);
        // Hidden children of a window that is not shown yet stay hidden when it is shown.
        control->setVisible(row.visible);
    }

    QWidget* previous = nullptr;
    // Names that are not found are skipped. Each found control is linked after the previous found
    // one.
    for (const std::string& name : layout.tabOrder) {
        QWidget* control = window.findChild<QWidget*>(QString::fromStdString(name));
        if (!control) continue;
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
    // Names are given last, once every control of the layout exists.
    NameControls(window, layout);
}

}  // namespace tavro
