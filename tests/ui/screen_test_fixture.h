// Fixture of the screen tests: a fresh application context per test with recorded message
// boxes and modal shows, and helpers that act as a user would (click what is on view,
// press keys on the focused control) and look at what a user sees.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <memory>
#include <vector>

#include "mocks/recording_message_boxes.h"
#include "ui/app_context.h"
#include "ui/modal_runner.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"

namespace tavro::test {

// Every registered screen's name, for tests run once per layout table.
inline std::vector<std::string> AllScreenNames()
{
    std::vector<std::string> names;
    for (const QString& name : RegisteredScreenNames()) names.push_back(name.toStdString());
    return names;
}

inline std::string ScreenTestName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

class ScreenTest : public ::testing::Test {
public:  // the walks of table-driven cases call the helpers too
    void SetUp() override
    {
        messages.log.clear();
        messages.onShow = nullptr;
        modal.shown.clear();
        quitCalls = 0;
        context = std::make_unique<AppContext>(Platform{.messages = &messages}, modal);
        context->quit = [this] { ++quitCalls; };
    }

    void TearDown() override
    {
        context.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program as main does: the start screen shown.
    void Start() { context->screens.Show(screens::kStart); }

    Screen* LoadedScreen(const QString& name) const { return context->screens.Find(name); }

    bool Shown(const QString& name) const { return context->screens.IsShown(name); }

    // The control of a loaded screen; fails the test when there is none.
    template <typename T = QWidget>
    T* Control(const QString& screen, const QString& name) const
    {
        Screen* s = context->screens.Find(screen);
        T* control = s ? s->Control<T>(name) : nullptr;
        EXPECT_NE(control, nullptr) << "no control " << name.toStdString() << " on " << screen.toStdString();
        return control;
    }

    // On view: the screen is shown and the control is not hidden.
    bool OnView(const QString& screen, const QString& name) const
    {
        QWidget* control = Control(screen, name);
        return control && Shown(screen) && control->isVisible();
    }

    // The screen becomes the window with the keyboard, as when the user works in it.
    static void MakeActive(QWidget* window)
    {
        if (QApplication::activeWindow() == window) return;
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
    }

    // A mouse click on a button the user can see; fails the test when it is not on view.
    void Click(const QString& screen, const QString& name)
    {
        auto* button = Control<QAbstractButton>(screen, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(OnView(screen, name)) << name.toStdString() << " on " << screen.toStdString() << " is not on view";
        MakeActive(button->window());
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    // A key pressed while the screen is the active window: it goes to the focused control.
    void Key(const QString& screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Screen* s = LoadedScreen(screen);
        ASSERT_NE(s, nullptr);
        MakeActive(s);
        QWidget* target = s->focusWidget() ? s->focusWidget() : s;
        QTest::keyClick(target, key, modifiers);
        Settle();
    }

    // Text typed into a box, after putting the focus there.
    void Type(const QString& screen, const QString& name, const QString& text)
    {
        auto* box = Control<QLineEdit>(screen, name);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(OnView(screen, name)) << name.toStdString() << " is not on view";
        MakeActive(box->window());
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, text);
    }

    // A choice of a list item, as with the mouse in the open list.
    void Choose(const QString& screen, const QString& name, const QString& item)
    {
        auto* combo = Control<QComboBox>(screen, name);
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(item, Qt::MatchExactly);
        ASSERT_TRUE(OnView(screen, name)) << name.toStdString() << " is not on view";
        ASSERT_GE(index, 0) << item.toStdString() << " is not in the list of " << name.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        Settle();
    }

    // A close asked through the window frame (close box, system menu, Alt+F4): the
    // window system delivers it as a spontaneous close event.
    void FrameClose(const QString& screen)
    {
        Screen* s = LoadedScreen(screen);
        ASSERT_NE(s, nullptr);
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(s, &close);  // sendEvent would clear the spontaneous mark
        if (close.isAccepted()) s->hide();
        Settle();
    }

    // Lets queued window-system events (activation, focus) arrive.
    static void Settle() { QCoreApplication::processEvents(); }

    QString FocusName(const QString& screen) const
    {
        Screen* s = LoadedScreen(screen);
        return s && s->focusWidget() ? s->focusWidget()->objectName() : QString();
    }

    // Texts of the recorded messages, in order.
    std::vector<QString> MessageTexts() const
    {
        std::vector<QString> texts;
        for (const ShownMessage& m : messages.log) texts.push_back(m.text);
        return texts;
    }

    // --- Walks through the input screens -------------------------------------------------

    // Start screen, OK: the scale input screen is on view.
    void OpenScaleInput()
    {
        Start();
        Click(screens::kStart, QStringLiteral("OK"));
    }

    // Form1 filled for n stories: heights[k - 1] is story k's height; then the two spacings
    // and the span count. Typed box by box with Enter, as the screen guides.
    void FillScaleInput(int n, const std::vector<QString>& heights, const QString& calcSpan,
                        const QString& shortSpan, const QString& spanCount)
    {
        Choose(screens::kScaleInput, QStringLiteral("Combo1"), QString::number(n));
        for (int k = n; k >= 1; --k) {
            Type(screens::kScaleInput, QStringLiteral("Text1_%1").arg(8 - k), heights.at(static_cast<size_t>(k - 1)));
        }
        Type(screens::kScaleInput, QStringLiteral("Text1_8"), calcSpan);
        Type(screens::kScaleInput, QStringLiteral("Text1_9"), shortSpan);
        Type(screens::kScaleInput, QStringLiteral("Text1_10"), spanCount);
    }

    // From start to the load input screen with n stories of 3 m, spans 6 and 5, 2 spans.
    void OpenLoadInput(int n)
    {
        OpenScaleInput();
        FillScaleInput(n, std::vector<QString>(static_cast<size_t>(n), QStringLiteral("3")), QStringLiteral("6"),
                       QStringLiteral("5"), QStringLiteral("2"));
        PressCalculate();
    }

    // "計 算" pressed with Enter after the focus has moved onto it.
    void PressCalculate()
    {
        Control(screens::kScaleInput, QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
        Key(screens::kScaleInput, Qt::Key_Return);
    }

    // On the load screen: "データ入力終了", then "断面算定へ進む".
    void Calculate()
    {
        ASSERT_TRUE(Shown(screens::kLoadInput));
        Click(screens::kLoadInput, QStringLiteral("Command2"));
        Click(screens::kLoadInput, QStringLiteral("Command5"));
        ASSERT_TRUE(Shown(screens::kResult));
    }

    RecordingMessageBoxes messages;
    ImmediateModalRunner modal;
    std::unique_ptr<AppContext> context;
    int quitCalls = 0;
};

}  // namespace tavro::test
