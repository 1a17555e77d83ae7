// What a screen reader finds on every screen the program registers: each control that takes
// or shows a value (text boxes, lists, options, buttons, multi-line texts) has a name without
// layout blanks, no two controls on view in one window share a name, options say their group,
// and each window is reported as a window or a dialog. The check itself is shown to catch a
// control without a name and two with one name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "ui/accessible_names.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/screen_test_fixture.h"

namespace tavro {
namespace {

// A control a screen reader must be able to name: one of the layout's (the toolkit's own
// parts inside a list have no object name) that takes or shows a value.
bool NeedsName(const QWidget& control)
{
    if (control.objectName().isEmpty() || qobject_cast<const QComboBox*>(control.parentWidget())) return false;
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QComboBox*>(&control) ||
           qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QPlainTextEdit*>(&control);
}

// The faults of one window, each in words; empty when a screen reader finds every control.
std::vector<std::string> Faults(QWidget& window)
{
    std::vector<std::string> faults;
    const std::string windowName = window.objectName().toStdString();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    if (face == nullptr || (face->role() != QAccessible::Window && face->role() != QAccessible::Dialog)) {
        faults.push_back(windowName + " is not reported as a window or a dialog");
    }
    std::map<QString, QString> named;  // name -> control, of the controls on view
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!NeedsName(*control)) continue;
        const std::string what = windowName + " " + control->objectName().toStdString();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty()) {
            faults.push_back(what + " has no name");
            continue;
        }
        if (name != name.simplified()) faults.push_back(what + " has layout blanks in its name \"" + name.toStdString() + "\"");
        if (qobject_cast<QRadioButton*>(control) && iface->text(QAccessible::Description).isEmpty()) {
            faults.push_back(what + " does not say its group");
        }
        if (!control->isVisibleTo(&window)) continue;
        const auto [at, fresh] = named.emplace(name, control->objectName());
        if (!fresh) faults.push_back(what + " has the name \"" + name.toStdString() + "\" of " + at->second.toStdString());
    }
    return faults;
}

class Accessibility : public test::ScreenTest {};

// Every registered screen and dialog, as it first comes up, and the screens again after they
// prepared themselves for a building of four stories (their level labels changed).
TEST_F(Accessibility, EveryControlOfEveryScreenHasItsOwnName)
{
    const QStringList names = RegisteredScreenNames();
    ASSERT_GE(names.size(), 10);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Screen* screen = context->screens.Get(name);
        ASSERT_NE(screen, nullptr);
        screen->show();
        for (const std::string& fault : Faults(*screen)) ADD_FAILURE() << fault;
        screen->hide();
    }
    OpenLoadInput(4);
    Calculate();
    for (const QString& name : {screens::kLoadInput, screens::kResult}) {
        SCOPED_TRACE(name.toStdString() + " of four stories");
        Screen* screen = context->screens.Get(name);
        ASSERT_NE(screen, nullptr);
        screen->show();
        RefreshAccessibleNames(*screen);
        for (const std::string& fault : Faults(*screen)) ADD_FAILURE() << fault;
    }
}

// The names a user would check first, as the labels beside the controls read.
TEST_F(Accessibility, ControlsAreNamedByTheirLabels)
{
    const struct {
        const char* screen;
        const char* control;
        const char* name;
        const char* description;
    } cases[] = {
        {"Form1", "Combo1", "階数（７階まで）", "0"},
        {"Form1", "Text1_1", "７階 階高", ""},
        {"Form1", "Text1_8", "柱間隔 長辺方向", ""},
        {"Form1", "Option3", "STKR400", "柱の鋼材種別"},
        {"Form1", "Option5", "不明", "柱の鋼材種別"},
        {"Form1", "Option1", "ピン", "柱脚形式"},
        {"Form3", "Text6_1", "計算方向スパン", ""},
        {"Form3", "Combo1_1", "RＦ 大梁", ""},
        {"Form3", "Combo2_7", "1階 柱", ""},
        {"Form3", "Text3_6", "1階 層間変形角", ""},
        {"s_limits", "Text1_0", "層間変形角の限界（1/x 以下）", ""},
        {"s_k9", "OK", "TAVRO-K9 仮定断面計算", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.control);
        Screen* screen = context->screens.Get(QString::fromLatin1(c.screen));
        ASSERT_NE(screen, nullptr);
        QWidget* control = screen->Control(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(context->screens.Get(QStringLiteral("s_limits")))->role(),
              QAccessible::Dialog);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(context->screens.Get(screens::kScaleInput))->role(), QAccessible::Window);
}

// A window with a text box without a name and two lists of one name fails the check.
TEST_F(Accessibility, TheCheckCatchesMissingAndSharedNames)
{
    ScreenLayout layout{.name = "Check", .caption = " 確認", .clientWidth = 3000, .clientHeight = 3000};
    layout.controls = {
        {.name = "Text1", .kind = ControlKind::TextBox, .rect = {0, 0, 600, 300}},
        {.name = "Combo1", .kind = ControlKind::ListCombo, .rect = {0, 600, 600, 300}, .accessibleName = "  階数 "},
        {.name = "Combo2", .kind = ControlKind::ListCombo, .rect = {0, 1200, 600, 300}, .accessibleName = "階数"},
        {.name = "Text2", .kind = ControlKind::TextBox, .rect = {0, 1800, 600, 300}, .visible = false,
         .accessibleName = "階数"},
    };
    Screen window(*context, layout);
    window.show();
    EXPECT_EQ(Faults(window), (std::vector<std::string>{"Check Text1 has no name",
                                                        "Check Combo2 has the name \"階数\" of Combo1"}));
}

}  // namespace
}  // namespace tavro
