// The scale input screen Form1 as the user meets it: the story-count choice and its rows,
// Enter moves, the notice on "計 算", the emptiness checks and re-initialisation.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "screen_test_fixture.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kScaleInput;

const ShownMessage kAfterTyping{QStringLiteral("数値の入力方法"), QStringLiteral("数値入力後 [Enter]キー又は[Tab]キーです。"),
                                MessageIcon::Question};
const ShownMessage kJustEnter{QStringLiteral("数値の入力方法"), QStringLiteral("不明なら[Enter]だけでＯＫ"),
                              MessageIcon::Question};
const ShownMessage kCountFirst{QStringLiteral("未入力のデータがあります。"),
                               QStringLiteral("階数からデータを入力して下さい。"), MessageIcon::Question};
const ShownMessage kPressReenter{QStringLiteral("未入力のデータがあります。"),
                                 QStringLiteral("[再入力]ボタンを押して下さい。"), MessageIcon::Question};

// Builds the name of a numbered Text1 box. Items 1 to 7 are the story rows: row i uses item i+1,
// so row 0, the seventh story, is Text1_1 and row 6, the first story, is Text1_7. Items 8 to 10
// stay on view whatever count is chosen, and item 10 is the span count box.
QString Box(int item) { return QStringLiteral("Text1_%1").arg(item); }

class ScaleInputTest : public ScreenTest {
public:
    // Story rows on view, from the top (" ７階" = row 0).
    std::vector<int> RowsOnView()
    {
        std::vector<int> rows;
        for (int i = 0; i <= 6; ++i) {
            const bool label = OnView(kScaleInput, QStringLiteral("Label14_%1").arg(i));
            const bool unit = OnView(kScaleInput, QStringLiteral("Label15_%1").arg(i));
            const bool box = OnView(kScaleInput, Box(i + 1));
            EXPECT_TRUE(label == box && unit == box) << "row " << i << " partly on view";
            if (box) rows.push_back(i);
        }
        return rows;
    }

    // Checks the state every fresh or re-entered scale screen must have: the selector on view
    // showing "0", all seven story rows back on view, and all ten boxes on view and empty.
    void ExpectEmptyScreen()
    {
        auto* combo = Control<QComboBox>(kScaleInput, QStringLiteral("Combo1"));
        EXPECT_TRUE(OnView(kScaleInput, QStringLiteral("Combo1")));
        // "0" is not among the list items (7 down to 1), so it can only be the selector's edit
        // text, which is the sign that no count has been chosen.
        EXPECT_EQ(combo->currentText(), QStringLiteral("0"));
        EXPECT_EQ(RowsOnView(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        for (int i = 1; i <= 10; ++i) {
            EXPECT_TRUE(OnView(kScaleInput, Box(i))) << i;
            EXPECT_EQ(Control<QLineEdit>(kScaleInput, Box(i))->text(), QString()) << i;
        }
    }

    // The option name is passed as Latin-1 text and must name a radio button on the scale screen,
    // or the returned control is dereferenced as it comes back.
    bool Checked(const char* option)
    {
        return Control<QRadioButton>(kScaleInput, QString::fromLatin1(option))->isChecked();
    }
};

TEST_F(ScaleInputTest, OpensEmptyWithTheCountListLargestFirst)
{
    OpenScaleInput();
    EXPECT_EQ(LoadedScreen(kScaleInput)->windowTitle(), QStringLiteral(" TAVRO-K9 規模入力"));
    ExpectEmptyScreen();
    auto* combo = Control<QComboBox>(kScaleInput, QStringLiteral("Combo1"));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    // The list runs from the largest count down, so the first item is the tallest building.
    EXPECT_EQ(items, (QStringList{"7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(Checked("Option2"));  // 固定
    EXPECT_TRUE(Checked("Option5"));  // 不明
    EXPECT_FALSE(Checked("Option1") || Checked("Option3") || Checked("Option4"));
    // Opening the screen shows no message box; the first notice comes only after a count is
    // chosen.
    EXPECT_TRUE(messages.log.empty());
}

// The open story-count list shows its seven items whole, each row as high as its text, at
// the screen's scale (the suite runs again at twice the scale).
TEST_F(ScaleInputTest, TheOpenCountListShowsEveryItemWhole)
{
    OpenScaleInput();
    auto* combo = Control<QComboBox>(kScaleInput, QStringLiteral("Combo1"));
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    Settle();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    const QRect room = view->viewport()->rect();
    // The height of one line of text in the view's own font, which scales with the screen's scale.
    const int textHeight = view->fontMetrics().height();
    for (int row = 0; row < combo->count(); ++row) {
        SCOPED_TRACE(combo->itemText(row).toStdString());
        const QRect item = view->visualRect(combo->model()->index(row, 0));
        // The item must lie wholly inside the viewport, so no item is cut off or needs scrolling
        // to be seen.
        EXPECT_TRUE(room.contains(item)) << "item at " << item.y() << "+" << item.height() << " in " << room.height();
        // Asks for at least one pixel above and below the text, so a row exactly as high as the
        // font fails.
        EXPECT_GE(item.height(), textHeight + 2) << "the text touches the row's edges";
    }
    combo->hidePopup();
}

// A click on the coloured text beside an option chooses it, as a click on its circle does.
TEST_F(ScaleInputTest, ClickingAnOptionsTextChoosesIt)
{
    OpenScaleInput();
    const struct {
        const char* label;
        const char* option;
    } cases[] = {{"Label20_0", "Option3"}, {"Label20_1", "Option4"}, {"Label20_2", "Option5"},
                 {"Label19_1", "Option1"}, {"Label19_0", "Option2"}};
    // Each label is clicked at its centre. Both the option's checked state and the focus must move
    // to the option, so the option ends up where a click on its circle would have left it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget* label = Control(kScaleInput, QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
        Settle();
        EXPECT_TRUE(Checked(c.option));
        EXPECT_EQ(FocusName(kScaleInput), QString::fromLatin1(c.option));
    }
}

// Row i is story 7-i, so n stories leave rows 7-n through 6 on view. For n = 4 that is rows 3 to
// 6, and the top story's box is Text1_4.
TEST_F(ScaleInputTest, StoryCountChoiceHidesTheRowsAboveTheBuilding)
{
    struct Case {
        int n;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {1, {6}}, {4, {3, 4, 5, 6}}, {5, {2, 3, 4, 5, 6}}, {7, {0, 1, 2, 3, 4, 5, 6}},
    };
    // Each case calls SetUp and TearDown itself so that every count is chosen on a newly opened
    // screen rather than on one whose rows were already hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        SetUp();
        OpenScaleInput();
        Choose(kScaleInput, QStringLiteral("Combo1"), QString::number(c.n));
        EXPECT_EQ(context->state.storyCount, c.n);
        // Once a count is chosen, the selector leaves the view and cannot be changed again until
        // the screen is emptied.
        EXPECT_FALSE(OnView(kScaleInput, QStringLiteral("Combo1")));
        EXPECT_EQ(messages.log, std::vector<ShownMessage>{kAfterTyping});
        // 8 - n picks the top story's box. For n = 1 that is Text1_7, the only story row left.
        EXPECT_EQ(FocusName(kScaleInput), Box(8 - c.n));  // the top story's height box
        EXPECT_EQ(RowsOnView(), c.rows);
        for (int item = 8; item <= 10; ++item) EXPECT_TRUE(OnView(kScaleInput, Box(item))) << item;
        TearDown();
    }
}

// With 3 stories the rows on view are 4 to 6, so focus starts on Text1_5. Enter then walks
// Text1_5, 6, 7 and the always-shown 8, 9, 10 in turn before landing on Command1.
TEST_F(ScaleInputTest, EnterMovesThroughTheBoxesOntoCalculateAndThenCalculates)
{
    OpenScaleInput();
    Choose(kScaleInput, QStringLiteral("Combo1"), QStringLiteral("3"));
    // Clears the notice from choosing the count, so only the notice given on reaching Command1 is
    // counted.
    messages.log.clear();
    for (int item = 5; item <= 10; ++item) {
        SCOPED_TRACE(item);
        ASSERT_EQ(FocusName(kScaleInput), Box(item));
        QTest::keyClicks(Control(kScaleInput, Box(item)), QStringLiteral("3"));
        Key(kScaleInput, Qt::Key_Return);
        EXPECT_EQ(Control<QLineEdit>(kScaleInput, Box(item))->text(), QStringLiteral("3"));  // nothing inserted
    }
    EXPECT_EQ(FocusName(kScaleInput), QStringLiteral("Command1"));
    EXPECT_EQ(messages.log, std::vector<ShownMessage>{kJustEnter});
    // Enter on Command1 calculates. Every box is filled, so no check stops it and Form2 replaces
    // the scale screen without another message.
    Key(kScaleInput, Qt::Key_Return);
    EXPECT_TRUE(Shown(kLoadInput));
    EXPECT_FALSE(Shown(kScaleInput));
    EXPECT_EQ(messages.log.size(), 1u);
}

// With one story only Text1_7 to Text1_10 are on view and all are left empty, so a real
// calculation must end with the re-entry message.
TEST_F(ScaleInputTest, NoticeOnCalculateForEveryFocusMoveButNotOnReturnFromTheBox)
{
    OpenScaleInput();
    Choose(kScaleInput, QStringLiteral("Combo1"), QStringLiteral("1"));
    messages.log.clear();
    // Tab from the span count box.
    Control(kScaleInput, Box(10))->setFocus(Qt::OtherFocusReason);
    Key(kScaleInput, Qt::Key_Tab);
    EXPECT_EQ(FocusName(kScaleInput), QStringLiteral("Command1"));
    EXPECT_EQ(messages.log, std::vector<ShownMessage>{kJustEnter});
    // The window comes back after a message box: no second notice.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(Control(kScaleInput, QStringLiteral("Command1")), &back);
    EXPECT_EQ(messages.log.size(), 1u);
    // A mouse click from another control: the notice only; the screen stays.
    Control(kScaleInput, Box(7))->setFocus(Qt::OtherFocusReason);
    // Command1 did not have the focus before the click, so the click only moves the focus and
    // gives the notice; it does not calculate.
    Click(kScaleInput, QStringLiteral("Command1"));
    EXPECT_EQ(messages.log, (std::vector<ShownMessage>{kJustEnter, kJustEnter}));
    EXPECT_TRUE(Shown(kScaleInput));
    // Clicked again while it has the focus, it calculates (and the empty boxes are found).
    Click(kScaleInput, QStringLiteral("Command1"));
    EXPECT_EQ(messages.log.back(), kPressReenter);
}

// Entries are checked in a fixed order and the first gap gives the only error message. The count
// comes first, so a missing count reports kCountFirst even when every box is filled.
TEST_F(ScaleInputTest, EmptinessChecksStopAtTheFirstMissingEntry)
{
    struct Case {
        const char* name;
        // Zero skips the selector, so all rows stay on view and every listed box is filled.
        int n;                    // 0: no count chosen
        std::vector<int> filled;  // Text1 items typed in
        std::optional<ShownMessage> message;
    };
    const Case cases[] = {
        {"no story count", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kCountFirst},
        {"3 stories, story 2 empty", 3, {5, 7, 8, 9, 10}, kPressReenter},
        {"3 stories, rows above not tested", 3, {5, 6, 7, 8, 9, 10}, std::nullopt},
        {"span count empty", 1, {7, 8, 9}, kPressReenter},
        {"blanks count as an entry", 1, {7, 8, 9, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        OpenScaleInput();
        if (c.n > 0) Choose(kScaleInput, QStringLiteral("Combo1"), QString::number(c.n));
        for (int item : c.filled) {
            // Only boxes on view are typed into. Text1_10 gets a single space, which the last case
            // shows passes the check.
            if (OnView(kScaleInput, Box(item))) Type(kScaleInput, Box(item), item == 10 ? QStringLiteral(" ") : "4");
        }
        messages.log.clear();
        PressCalculate();
        // A successful press shows only the notice; a failed check adds its message after the
        // notice.
        ASSERT_EQ(messages.log.size(), c.message ? 2u : 1u);
        EXPECT_EQ(messages.log.front(), kJustEnter);
        if (c.message) {
            EXPECT_EQ(messages.log.back(), *c.message);
        }
        EXPECT_EQ(Shown(kScaleInput), c.message.has_value());
        EXPECT_EQ(Shown(kLoadInput), !c.message.has_value());
        TearDown();
    }
}

// Each way back to the scale screen must empty the boxes and bring the count selector back, while
// keeping the two option choices and the stored story count.
TEST_F(ScaleInputTest, ReenterAndEveryActivationEmptyTheScreenButKeepTheOptions)
{
    struct Case {
        const char* name;
        std::function<void(ScaleInputTest&)> comeBack;
    };
    const Case cases[] = {
        {"再入力", [](ScaleInputTest& t) { t.Click(kScaleInput, QStringLiteral("Command3")); }},
        {"back from Form2", [](ScaleInputTest& t) {
             t.PressCalculate();
             ASSERT_TRUE(t.Shown(kLoadInput));
             t.Click(kLoadInput, QStringLiteral("Command4"));
         }},
        {"back from the result screen", [](ScaleInputTest& t) {
             t.PressCalculate();
             t.Click(kLoadInput, QStringLiteral("Command2"));
             t.Click(kLoadInput, QStringLiteral("Command5"));
             ASSERT_TRUE(t.Shown(screens::kResult));
             // Hides the result screen and shows the scale screen directly, as the result screen's
             // change-of-scale command does.
             t.context->screens.Hide(screens::kResult);  // what "規模条件の変更" does
             t.context->screens.Show(kScaleInput);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        OpenScaleInput();
        // Picks the non-default options, Option4 and Option1, so that keeping them can be told
        // apart from a reset to Option5 and Option2.
        Click(kScaleInput, QStringLiteral("Option4"));
        Click(kScaleInput, QStringLiteral("Option1"));
        FillScaleInput(2, {QStringLiteral("4"), QStringLiteral("3.5")}, QStringLiteral("7"), QStringLiteral("6"),
                       QStringLiteral("3"));
        c.comeBack(*this);
        ASSERT_TRUE(Shown(kScaleInput));
        ExpectEmptyScreen();
        EXPECT_TRUE(Checked("Option4"));
        EXPECT_TRUE(Checked("Option1"));
        // The stored count stays at 2 even though the selector shows "0" again; it is only
        // replaced by the next choice from the list.
        EXPECT_EQ(context->state.storyCount, 2);  // kept until the next choice
        TearDown();
    }
}

// Only picking an item from the list counts as a choice. Text typed into the editable selector,
// and Enter or Tab after it, leave the count at 0 and all the rows on view.
TEST_F(ScaleInputTest, ACountTypedIntoTheSelectorIsNoChoice)
{
    OpenScaleInput();
    auto* combo = Control<QComboBox>(kScaleInput, QStringLiteral("Combo1"));
    // The window is made active first so that the focus and the typed keys reach the selector.
    MakeActive(combo->window());
    combo->setFocus(Qt::MouseFocusReason);
    // Selects the current "0" so that typing replaces it instead of adding to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("5"));
    Key(kScaleInput, Qt::Key_Return);
    Key(kScaleInput, Qt::Key_Tab);  // leaving the field is no choice either
    EXPECT_EQ(combo->currentText(), QStringLiteral("5"));
    EXPECT_TRUE(OnView(kScaleInput, QStringLiteral("Combo1")));
    EXPECT_EQ(context->state.storyCount, 0);
    EXPECT_EQ(RowsOnView(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(messages.log.empty());
}

}  // namespace
}  // namespace tavro::test
