// The start screen and the map of commands between the screens: which screen is shown,
// which is only hidden and which is unloaded after every command and its back paths.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <ostream>

#include "screen_test_fixture.h"
#include "ui/start_screen.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kResult;
using screens::kScaleInput;
using screens::kStart;
using screens::kVersion;

using StartScreenTest = ScreenTest;

TEST_F(StartScreenTest, OpensInTheFirstStartStateAndEnterGoesOnToTheScaleScreen)
{
    // The program opens in the first-start state: OK is on view with the program name padded by 21
    // spaces, and the Text1 message area is hidden.
    Start();
    Screen* start = LoadedScreen(kStart);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->windowTitle(), QStringLiteral(" TAVRO-K9 仮定断面計算"));
    EXPECT_EQ(Control<QPushButton>(kStart, QStringLiteral("OK"))->text(),
              QStringLiteral("  TAVRO-K9") + QString(21, QLatin1Char(' ')) + QStringLiteral("仮定断面計算"));
    EXPECT_TRUE(OnView(kStart, QStringLiteral("OK")));
    EXPECT_FALSE(OnView(kStart, QStringLiteral("Text1")));
    EXPECT_EQ(Control<QPushButton>(kStart, QStringLiteral("Cancel"))->text(), QStringLiteral("終了　[ESC]"));
    EXPECT_EQ(Control<QPushButton>(kStart, QStringLiteral("Help"))->text(), QStringLiteral("バージョン情報"));

    // Enter presses OK, which hides the start screen, opens the scale screen and builds the
    // section catalogue.
    Key(kStart, Qt::Key_Return);
    EXPECT_FALSE(Shown(kStart));
    EXPECT_TRUE(Shown(kScaleInput));
    EXPECT_EQ(context->screens.lastActive(), kScaleInput);
    // The catalogue is built: row 2 of both tables has its designation.
    EXPECT_FALSE(context->state.girderSectionNames[2].empty());
    EXPECT_FALSE(context->state.columnSectionNames[2].empty());
    EXPECT_TRUE(messages.log.empty());
}

TEST_F(StartScreenTest, EscEndsTheProgramFromEveryState)
{
    // Each entry puts the start screen into one of its three states after Start(). The first entry
    // leaves it in the first-start state.
    const std::vector<std::pair<const char*, std::function<void(AppContext&)>>> states = {
        {"first start", [](AppContext&) {}},
        {"return", [](AppContext& c) { SetStartReturnState(c); }},
        {"finished", [](AppContext& c) { SetStartFinishedState(c); }},
    };
    for (const auto& [state, enter] : states) {
        SCOPED_TRACE(state);
        // A new fixture for each state, so the quit count starts from zero and the start screen is
        // loaded again.
        SetUp();
        Start();
        enter(*context);
        Key(kStart, Qt::Key_Escape);
        // Esc ends the program once in every state: quit is asked for, the context is marked ended
        // and the start screen is unloaded.
        EXPECT_EQ(quitCalls, 1);
        EXPECT_TRUE(context->programEnded);
        EXPECT_FALSE(context->screens.IsLoaded(kStart));
        TearDown();
    }
}

// In the finished state OK leaves the view and Text1 shows the closing text, while the end and
// version buttons stay.
TEST_F(StartScreenTest, FinishedStateLeavesOnlyEndAndVersion)
{
    Start();
    SetStartFinishedState(*context);
    EXPECT_FALSE(OnView(kStart, QStringLiteral("OK")));
    EXPECT_TRUE(OnView(kStart, QStringLiteral("Text1")));
    EXPECT_EQ(Control<QPlainTextEdit>(kStart, QStringLiteral("Text1"))->toPlainText(),
              QStringLiteral("\n・お疲れさまでした。\n\n・お役に立ちましたら\n　またご利用下さい。"));
    EXPECT_TRUE(OnView(kStart, QStringLiteral("Cancel")));
    EXPECT_TRUE(OnView(kStart, QStringLiteral("Help")));
    // With OK off the view, Enter presses nothing, so the scale screen is never loaded.
    Key(kStart, Qt::Key_Return);  // OK is gone: Enter never leads to the scale screen again
    EXPECT_FALSE(context->screens.IsLoaded(kScaleInput));
}

// The version screen opens modal from Help. Each of the three ways to close it unloads it and
// returns to the start screen without ending the program.
TEST_F(StartScreenTest, VersionScreenIsModalAndItsOkUnloadsIt)
{
    struct Case {
        const char* how;
        std::function<void(ScreenTest&)> close;
    };
    const Case cases[] = {
        {"click", [](ScreenTest& t) { t.Click(kVersion, QStringLiteral("HClose")); }},
        {"Enter", [](ScreenTest& t) { t.Key(kVersion, Qt::Key_Return); }},
        {"Esc", [](ScreenTest& t) { t.Key(kVersion, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        Start();
        Click(kStart, QStringLiteral("Help"));
        EXPECT_EQ(modal.shown, std::vector<QString>{kVersion});
        ASSERT_TRUE(Shown(kVersion));
        EXPECT_EQ(LoadedScreen(kVersion)->windowModality(), Qt::ApplicationModal);
        c.close(*this);
        EXPECT_FALSE(context->screens.IsLoaded(kVersion));
        EXPECT_TRUE(Shown(kStart));
        EXPECT_EQ(context->screens.lastActive(), kStart);
        EXPECT_EQ(quitCalls, 0);
        TearDown();
    }
}

// After each command: which screens are shown, loaded but hidden, or not loaded.
struct MapCase {
    const char* command;
    std::function<void(ScreenTest&)> reach;  // to the screen that has the command
    std::function<void(ScreenTest&)> act;
    std::vector<QString> shown;
    std::vector<QString> hidden;
    std::vector<QString> unloaded;
    std::vector<QString> modal;  // screens shown modal by the command
    const char* okCaption;       // start screen's OK afterwards (nullptr: not checked)
};

// Lets gtest print a failing case by its command name instead of dumping the struct's bytes.
void PrintTo(const MapCase& c, std::ostream* out) { *out << c.command; }

void ToScale(ScreenTest& t) { t.OpenScaleInput(); }
void ToLoad(ScreenTest& t) { t.OpenLoadInput(2); }
// Command2 on Form2 puts it in the state where Command5, or Enter, moves on to the result screen.
void ToReady(ScreenTest& t)
{
    t.OpenLoadInput(2);
    t.Click(kLoadInput, QStringLiteral("Command2"));
}

// Example: "Form1 終 了" shows the start screen modal, unloads both the scale and the load screens,
// and leaves the start screen's OK captioned "再計算". Esc on Form1 does the same.
const MapCase kMap[] = {
    {"s_k9 OK", [](ScreenTest& t) { t.Start(); }, [](ScreenTest& t) { t.Click(kStart, QStringLiteral("OK")); },
     {kScaleInput}, {kStart}, {kLoadInput}, {}, nullptr},
    {"Form1 終 了", ToScale, [](ScreenTest& t) { t.Click(kScaleInput, QStringLiteral("Command2")); },
     {kStart}, {}, {kScaleInput, kLoadInput}, {kStart}, "再計算"},
    {"Form1 Esc", ToScale, [](ScreenTest& t) { t.Key(kScaleInput, Qt::Key_Escape); },
     {kStart}, {}, {kScaleInput, kLoadInput}, {kStart}, "再計算"},
    {"Form1 計 算", [](ScreenTest& t) {
         t.OpenScaleInput();
         t.FillScaleInput(1, {QStringLiteral("3")}, QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("2"));
     },
     [](ScreenTest& t) { t.PressCalculate(); }, {kLoadInput}, {kStart, kScaleInput}, {kResult}, {}, nullptr},
    {"Form1 再入力", ToScale, [](ScreenTest& t) { t.Click(kScaleInput, QStringLiteral("Command3")); },
     {kScaleInput}, {kStart}, {kLoadInput}, {}, nullptr},
    {"Form2 計算中止", ToLoad, [](ScreenTest& t) { t.Click(kLoadInput, QStringLiteral("Command3")); },
     {kStart}, {kLoadInput}, {kScaleInput, kResult}, {}, "再計算"},
    {"Form2 Esc", ToLoad, [](ScreenTest& t) { t.Key(kLoadInput, Qt::Key_Escape); },
     {kStart}, {kLoadInput}, {kScaleInput, kResult}, {}, "再計算"},
    {"Form2 規模データ変更", ToLoad, [](ScreenTest& t) { t.Click(kLoadInput, QStringLiteral("Command4")); },
     {kScaleInput}, {kStart, kLoadInput}, {kResult}, {}, nullptr},
    {"Form2 データ入力終了", ToLoad, [](ScreenTest& t) { t.Key(kLoadInput, Qt::Key_Return); },
     {kLoadInput}, {kStart, kScaleInput}, {kResult}, {}, nullptr},
    {"Form2 断面算定へ進む", ToReady, [](ScreenTest& t) { t.Click(kLoadInput, QStringLiteral("Command5")); },
     {kResult}, {kStart, kScaleInput, kLoadInput}, {}, {}, nullptr},
    {"Form2 断面算定へ進む by Enter", ToReady, [](ScreenTest& t) { t.Key(kLoadInput, Qt::Key_Return); },
     {kResult}, {kStart, kScaleInput, kLoadInput}, {}, {}, nullptr},
};

class ScreenMap : public ScreenTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ScreenMap, CommandLeavesEachScreenInItsState)
{
    // reach may itself show screens modal, so the record is cleared before act and only the
    // command's own modal showings are compared.
    const MapCase& c = GetParam();
    c.reach(*this);
    modal.shown.clear();
    c.act(*this);
    for (const QString& name : c.shown) EXPECT_TRUE(Shown(name)) << name.toStdString() << " should be shown";
    for (const QString& name : c.hidden) {
        EXPECT_TRUE(context->screens.IsLoaded(name) && !Shown(name)) << name.toStdString() << " should be hidden";
    }
    for (const QString& name : c.unloaded) {
        EXPECT_FALSE(context->screens.IsLoaded(name)) << name.toStdString() << " should not be loaded";
    }
    EXPECT_EQ(modal.shown, c.modal);
    // When a caption is given, the start screen must also be back in its OK state, with OK on view
    // and Text1 hidden.
    if (c.okCaption) {
        EXPECT_EQ(Control<QPushButton>(kStart, QStringLiteral("OK"))->text(), QString::fromUtf8(c.okCaption));
        EXPECT_TRUE(OnView(kStart, QStringLiteral("OK")));
        EXPECT_FALSE(OnView(kStart, QStringLiteral("Text1")));
    }
}

// Cases are named by their index, because the command strings hold spaces and Japanese text, which
// gtest test names may not contain.
INSTANTIATE_TEST_SUITE_P(Commands, ScreenMap, ::testing::ValuesIn(kMap), [](const auto& info) {
    return "case" + std::to_string(info.index);
});

// Ending the scale screen unloads it, so the "再計算" round opens a new scale screen with the default
// options Option5 and Option2 and no count. This differs from 再入力, which keeps the options.
TEST_F(StartScreenTest, RecalculateAfterEndingTheScaleScreenOpensAFreshOne)
{
    OpenScaleInput();
    Click(kScaleInput, QStringLiteral("Option4"));  // BCR295
    Click(kScaleInput, QStringLiteral("Option1"));  // pinned
    Click(kScaleInput, QStringLiteral("Command2"));
    ASSERT_TRUE(Shown(kStart));
    Key(kStart, Qt::Key_Return);  // "再計算"
    ASSERT_TRUE(Shown(kScaleInput));
    EXPECT_TRUE(Control<QRadioButton>(kScaleInput, QStringLiteral("Option5"))->isChecked());  // 不明
    EXPECT_TRUE(Control<QRadioButton>(kScaleInput, QStringLiteral("Option2"))->isChecked());  // 固定
    EXPECT_EQ(Control<QComboBox>(kScaleInput, QStringLiteral("Combo1"))->currentText(), QStringLiteral("0"));
}

// Abort only hides Form2. On the next round its special-load row comes back showing "事務所" with the
// box hidden, and choosing 特殊荷重 again brings back the 500 typed before.
TEST_F(StartScreenTest, LoadScreenAbortKeepsItsSpecialLoadsForTheNextRound)
{
    OpenLoadInput(2);
    Choose(kLoadInput, QStringLiteral("Combo2_6"), QStringLiteral("特殊荷重"));
    Type(kLoadInput, QStringLiteral("Text5_6"), QStringLiteral("500"));
    Click(kLoadInput, QStringLiteral("Command3"));  // 計算中止: Form2 only hidden
    Key(kStart, Qt::Key_Return);
    FillScaleInput(2, {QStringLiteral("3"), QStringLiteral("3")}, QStringLiteral("6"), QStringLiteral("5"),
                   QStringLiteral("2"));
    PressCalculate();
    ASSERT_TRUE(Shown(kLoadInput));
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Text5_6")));
    EXPECT_EQ(Control<QComboBox>(kLoadInput, QStringLiteral("Combo2_6"))->currentText(), QStringLiteral("事務所"));
    Choose(kLoadInput, QStringLiteral("Combo2_6"), QStringLiteral("特殊荷重"));
    EXPECT_EQ(Control<QLineEdit>(kLoadInput, QStringLiteral("Text5_6"))->text(), QStringLiteral("500"));
}

// Every screen, including the modal version screen and the result screen, refuses a frame close
// with the same message and stays shown. The last active screen is left unchanged and no quit is
// asked for.
TEST_F(StartScreenTest, EveryScreenRefusesACloseByItsWindowFrame)
{
    struct Case {
        QString screen;
        std::function<void(ScreenTest&)> reach;
    };
    const Case cases[] = {
        {kStart, [](ScreenTest& t) { t.Start(); }},
        {kScaleInput, ToScale},
        {kLoadInput, ToLoad},
        {kVersion, [](ScreenTest& t) {
             t.Start();
             t.Click(kStart, QStringLiteral("Help"));
         }},
        {kResult, [](ScreenTest& t) {
             ToReady(t);
             t.Click(kLoadInput, QStringLiteral("Command5"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.toStdString());
        SetUp();
        c.reach(*this);
        ASSERT_TRUE(Shown(c.screen));
        // Remembered before the close attempt, so the check shows the refused close did not move
        // the activation.
        const QString activeBefore = context->screens.lastActive();
        messages.log.clear();
        FrameClose(c.screen);
        ASSERT_EQ(messages.log.size(), 1u);
        EXPECT_EQ(messages.log[0], (ShownMessage{QStringLiteral("tavro_k9"),
                                                 QStringLiteral("どの画面でも[終了]で閉じます"), MessageIcon::None}));
        EXPECT_TRUE(Shown(c.screen));
        EXPECT_EQ(context->screens.lastActive(), activeBefore);
        EXPECT_EQ(quitCalls, 0);
        TearDown();
    }
}

}  // namespace
}  // namespace tavro::test
