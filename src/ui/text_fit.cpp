// Fitting of control texts: the measure of each kind of control, the step-down, and the
// watcher that refits a control whenever its text may have changed.
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "ui/whole_text_box.h"
#include "ui/wrap_button.h"

namespace tavro {
namespace {

constexpr const char* kDesignedFont = "tavroDesignedFont";
constexpr const char* kFittedFor = "tavroFittedFor";

// Half-width characters that belong to a run a line must not be broken in: ASCII letters,
// digits and signs, and half-width katakana.
bool IsHalfWidthInk(QChar c)
{
    const char16_t u = c.unicode();
    return (u > 0x20 && u < 0x7F) || (u >= 0xFF61 && u <= 0xFF9F);
}

QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

// Wrapped as a label or a button draws it (word wrap), within area.
bool WrappedFits(const QFont& font, const QString& text, const QRectF& area)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool fits = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        if (line.naturalTextWidth() > area.width()) fits = false;
        const int start = line.textStart();
        if (start > 0 && IsHalfWidthInk(text.at(start - 1)) && IsHalfWidthInk(text.at(start))) fits = false;
    }
    layout.endLayout();
    if (!fits) return false;
    const QRectF drawn =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, area.width(), 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
    return drawn.height() <= area.height();
}

// One line in a line edit: the box scrolls its text (hiding the first characters) unless
// the text, the bearings of the face and the cursor all fit inside its margins. A whole-text
// box draws its text itself when it is not being typed in: the text within its text area.
bool LineEditFits(const QLineEdit& edit, const QFont& font, const QString& text)
{
    if (auto* box = qobject_cast<const WholeTextBox*>(&edit)) {
        const QRect area = box->TextArea();
        return QFontMetricsF(font).horizontalAdvance(text) <= area.width() && QFontMetrics(font).height() <= area.height();
    }
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
    constexpr int kInnerMargin = 2;  // the line edit's own margin on either side of its text
    const QFontMetrics whole(font);
    const int leftBearing = std::max(0, -whole.minLeftBearing());
    const int rightBearing = std::max(0, -whole.minRightBearing());
    const int used = leftBearing + static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(text))) + 1 +
                     rightBearing;
    return used <= contents.width() - 2 * kInnerMargin && whole.height() <= contents.height();
}

bool ComboFits(const QComboBox& combo, const QFont& font, const QString& text)
{
    if (combo.isEditable() && combo.lineEdit()) return LineEditFits(*combo.lineEdit(), font, text);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    option.currentText = text;
    // The style draws the chosen text one pixel inside the edit field.
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).adjusted(1, 0, -1, 0);
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(WithoutTrailingBlanks(text)) <= field.width() && metrics.height() <= field.height();
}

bool FrameTitleFits(const QGroupBox& frame, const QFont& font, const QString& title)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.fontMetrics = QFontMetrics(font);
    option.text = title;
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const QFontMetricsF metrics(font);
    return frame.rect().contains(label) && metrics.horizontalAdvance(title) <= label.width();
}

// Every line whole and on view; the width is that without a vertical scroll bar, which
// does not come up when every line is on view.
bool NoteFits(const QPlainTextEdit& note, const QFont& font, const QString& text)
{
    const double margin = note.document()->documentMargin();
    const QRectF area = QRectF(note.contentsRect()).adjusted(margin, margin, -margin, -margin - 1);
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(WithoutTrailingBlanks(line)) > area.width()) return false;
    }
    return lines.size() * std::ceil(metrics.lineSpacing()) <= area.height();
}

QString ShownText(const QWidget& control)
{
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    if (auto* note = qobject_cast<const QPlainTextEdit*>(&control)) return note->toPlainText();
    return {};
}

void Refit(QWidget& control)
{
    const QVariant designed = control.property(kDesignedFont);
    if (!designed.isValid()) return;
    const QString text = ShownText(control);
    const QString key = text + QLatin1Char('\x1f') + QString::number(control.width()) + QLatin1Char('x') +
                        QString::number(control.height());
    if (control.property(kFittedFor).toString() == key) return;
    control.setProperty(kFittedFor, key);
    const QFont fitted = FittedFont(control, designed.value<QFont>(), text);
    if (fitted != control.font()) control.setFont(fitted);
}

// Refits a label, button or frame before it is drawn: they tell of no text change.
class FitBeforePaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Resize) {
            if (auto* control = qobject_cast<QWidget*>(watched)) Refit(*control);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

bool TextFits(const QWidget& control, const QFont& font, const QString& text)
{
    if (auto* button = qobject_cast<const WrapButton*>(&control)) return WrappedFits(font, text, button->CaptionArea());
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->wordWrap() ? WrappedFits(font, text, label->contentsRect())
                                 : QFontMetricsF(font).horizontalAdvance(text) <= label->contentsRect().width();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return LineEditFits(*edit, font, text);
    if (auto* combo = qobject_cast<const QComboBox*>(&control)) return ComboFits(*combo, font, text);
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return FrameTitleFits(*frame, font, text);
    if (auto* note = qobject_cast<const QPlainTextEdit*>(&control)) return NoteFits(*note, font, text);
    return true;
}

QFont FittedFont(const QWidget& control, const QFont& designed, const QString& text)
{
    QFont font = designed;
    if (text.isEmpty() || designed.pointSizeF() <= 0) return font;
    const double smallest = designed.pointSizeF() * kSmallestFitShare;
    for (double points = designed.pointSizeF(); points >= smallest; points -= kFitStepPoints) {
        font.setPointSizeF(points);
        if (TextFits(control, font, text)) return font;
    }
    font.setPointSizeF(smallest);
    return font;
}

void KeepTextFitted(QWidget& control)
{
    control.setProperty(kDesignedFont, control.font());
    static FitBeforePaint* const watcher = new FitBeforePaint(QCoreApplication::instance());
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { Refit(*edit); });
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, [combo] { Refit(*combo); });
        if (combo->lineEdit()) {
            QObject::connect(combo->lineEdit(), &QLineEdit::textChanged, combo, [combo] { Refit(*combo); });
        }
    } else if (auto* note = qobject_cast<QPlainTextEdit*>(&control)) {
        QObject::connect(note, &QPlainTextEdit::textChanged, note, [note] { Refit(*note); });
    } else {
        control.installEventFilter(watcher);
    }
    Refit(control);
}

}  // namespace tavro
