// Accessible names, descriptions and roles of the screens.
#include "ui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>

namespace tavro {
namespace {

// RefreshAccessibleNames only renames controls that carry this property.
constexpr char kNameTemplate[] = "tavroAccessibleName";  // property: the row's name, {…} unresolved
constexpr char kDialogRole[] = "tavroDialog";             // property of a window: a dialog

// Any UTF-16 unit at or above 0x3000 counts, including surrogate halves.
bool FullWidth(QChar c) { return c.unicode() >= 0x3000; }

// The text a control shows: a label's, a button's, a frame's title.
QString ShownText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    return {};
}

// Copies the pattern, replacing each {objectName} with the spoken shown text of the window's
// descendant of that name; an unknown name adds nothing. For example, "{Label5_3} 大梁" with that
// label showing "７ 階" becomes "７階 大梁".
QString Resolve(const QWidget& window, const QString& pattern)
{
    static const QRegularExpression reference(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString name;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        name += pattern.mid(from, match.capturedStart() - from);
        if (const auto* other = window.findChild<const QWidget*>(match.captured(1))) name += SpokenText(ShownText(*other));
        from = match.capturedEnd();
    }
    // simplified() also closes up the double blank left where a reference resolved to nothing.
    return (name + pattern.mid(from)).simplified();
}

// A click on the label beside an option chooses the option, as a click on the option would.
class LabelChoosesOption final : public QObject {
public:
    // The filter is a child of the label and is deleted with it; it holds the option by reference,
    // so the option must outlive the label.
    LabelChoosesOption(QLabel& label, QRadioButton& option) : QObject(&label), option_(option)
    {
        label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a left-button release counts, and only while the option can take it: it must be
        // enabled and visible.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            option_.isEnabled() && option_.isVisible()) {
            const auto* label = static_cast<QWidget*>(watched);
            // A press that is dragged off the label before release does not choose the option.
            if (label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                option_.setFocus(Qt::MouseFocusReason);
                option_.click();
                // Returning true consumes the release, so the label does not handle it as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QRadioButton& option_;
};

// A list heard by its name, its chosen value (and the reason of a red mark) as its description;
// it opens with the press action like any combo box.
class ValueListInterface final : public QAccessibleWidget {
public:
    explicit ValueListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const QComboBox& list = *static_cast<const QComboBox*>(widget());
        switch (t) {
        // With no accessible name set, the current value doubles as the name.
        case QAccessible::Name: return list.accessibleName().isEmpty() ? list.currentText() : list.accessibleName();
        case QAccessible::Value: return list.currentText();
        case QAccessible::Description: {
            const QString value = list.currentText().trimmed();
            const QString reason = list.toolTip();
            // The tooltip carries the reason of a red mark and is joined to the value with an
            // ideographic comma.
            return reason.isEmpty() ? value : value + QStringLiteral("、") + reason;
        }
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QComboBox& list = *static_cast<const QComboBox*>(widget());
        s.expandable = true;
        // Expanded tracks whether the popup view is currently shown.
        s.expanded = list.view() != nullptr && list.view()->isVisible();
        s.editable = list.isEditable();
        return s;
    }

    // Both added actions open the popup; the base class's actions follow them.
    QStringList actionNames() const override { return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        auto* list = static_cast<QComboBox*>(widget());
        if (action == showMenuAction() || action == pressAction()) {
            list->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// The screens' windows report themselves as windows or dialogs (a plain widget would be a
// filler to a screen reader), their lists by their names.
QAccessibleInterface* ScreenWindowInterface(const QString& key, QObject* object)
{
    // Qt calls the factory with the object's class name as key; returning null lets Qt's own
    // interfaces be used.
    if (key == QLatin1String("tavro::ValueList")) {
        auto* list = qobject_cast<QComboBox*>(object);
        return list ? new ValueListInterface(list) : nullptr;
    }
    auto* window = qobject_cast<QWidget*>(object);
    // Only top-level windows of the screen class get an interface; child widgets fall back to
    // Qt's.
    if (key != QLatin1String("tavro::Screen") || window == nullptr || !window->isWindow()) return nullptr;
    return new QAccessibleWidget(window, window->property(kDialogRole).toBool() ? QAccessible::Dialog : QAccessible::Window);
}

// The factory is installed once, while this file's statics are initialised.
const bool kScreenInterfaceInstalled = [] {
    QAccessible::installFactory(&ScreenWindowInterface);
    return true;
}();

}  // namespace

QString SpokenText(const QString& text)
{
    const QString simple = text.simplified();
    QString spoken;
    spoken.reserve(simple.size());
    for (qsizetype i = 0; i < simple.size(); ++i) {
        // Blanks at either end are already gone after simplified(), so a blank is dropped only
        // between two full-width characters.
        const bool spacer = simple[i] == QLatin1Char(' ') && i > 0 && i + 1 < simple.size() && FullWidth(simple[i - 1]) &&
                            FullWidth(simple[i + 1]);
        if (!spacer) spoken += simple[i];
    }
    return spoken;
}

void NameControls(QWidget& window, const ScreenLayout& layout)
{
    (void)kScreenInterfaceInstalled;
    window.setProperty(kDialogRole, layout.dialog);
    window.setAccessibleName(SpokenText(QString::fromStdString(layout.caption)));
    for (const ControlSpec& row : layout.controls) {
        const QString name = QString::fromStdString(row.name);
        auto* control = window.findChild<QWidget*>(name);
        if (control == nullptr) continue;
        QString pattern = QString::fromStdString(row.accessibleName);
        // A button with no written name refers to itself, so its name follows its own text on
        // every refresh.
        if (pattern.isEmpty() && row.kind == ControlKind::Button) pattern = QLatin1Char('{') + name + QLatin1Char('}');
        if (row.kind == ControlKind::Option && !row.buddy.empty()) {
            auto* option = qobject_cast<QRadioButton*>(control);
            auto* label = window.findChild<QLabel*>(QString::fromStdString(row.buddy));
            if (option != nullptr && label != nullptr) new LabelChoosesOption(*label, *option);
            // An option with no written name is named after the text of its buddy label.
            if (pattern.isEmpty()) pattern = QStringLiteral("{%1}").arg(QString::fromStdString(row.buddy));
            if (const auto* frame = qobject_cast<const QGroupBox*>(control->parentWidget())) {
                // The frame's title is used only when the option's direct parent is a group box.
                control->setAccessibleDescription(SpokenText(frame->title()));
            }
        }
        if (!pattern.isEmpty()) control->setProperty(kNameTemplate, pattern);
    }
    RefreshAccessibleNames(window);
}

void RefreshAccessibleNames(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QVariant pattern = control->property(kNameTemplate);
        if (!pattern.isValid()) continue;
        const QString name = Resolve(window, pattern.toString());
        // The name is set only when it differs from the current one.
        if (control->accessibleName() != name) control->setAccessibleName(name);
    }
}

}  // namespace tavro
