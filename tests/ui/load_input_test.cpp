// The load input screen Form2: rows and lists for the story count, reference values,
// special loads, and the calculation it starts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "engine/calculation.h"
#include "engine/load_tables.h"
#include "model/section_catalogue.h"
#include "screen_test_fixture.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kResult;
using screens::kScaleInput;

// Builds the name of one control in a per-row array, for example Row("Label1", 6) gives
// "Label1_6". Row 0 is the top row and row 6 the bottom one, which holds story 1.
QString Row(const char* base, int i) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(i); }

// Adds two readers for the load input screen; every control name they take is looked up on
// kLoadInput.
class LoadInputTest : public ScreenTest {
public:
    // Collects every item text of the named drop-down list in list order, so the whole list can be
    // compared with the engine table it should be filled from.
    QStringList Items(const QString& combo)
    {
        QStringList items;
        auto* c = Control<QComboBox>(kLoadInput, combo);
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        return items;
    }
    // Reads the visible text whatever kind of control the name refers to: a label's text, a line
    // edit's content, or a combo box's current text. Any other widget, or a missing one, gives an
    // empty string, so the comparison fails instead of the test crashing.
    QString Text(const QString& name)
    {
        QWidget* w = Control(kLoadInput, name);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
        return {};
    }
};

// Turns the entries of an engine table into QStrings, decoding each entry's text member as UTF-8,
// so that a table can be compared with Items() of a combo box.
template <typename Item>
QStringList Texts(std::span<const Item> items)
{
    QStringList texts;
    for (const Item& item : items) texts << QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
    return texts;
}

TEST_F(LoadInputTest, RowsNamesAndListsFollowTheStoryCount)
{
    for (int n : {1, 4, 5, 7}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        // Each story count gets its own freshly built screens, and TearDown at the end of the pass
        // closes them, so a layout from one count cannot leak into the next.
        SetUp();
        OpenLoadInput(n);
        ASSERT_TRUE(Shown(kLoadInput));
        EXPECT_EQ(LoadedScreen(kLoadInput)->windowTitle(), QStringLiteral(" TAVRO-K9 荷重データの入力"));
        // Rows are filled from the bottom. For n = 4 the roof is row 3, rows 3 to 6 are used, and
        // their labels are RF, 4F, 3F and 2F, because row i is labelled 8 - i.
        const int roof = 7 - n;
        for (int i = 0; i <= 6; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const bool used = i >= roof;
            for (const char* part : {"Label1", "Text1", "Label2", "Label3", "Combo1", "Label4", "Combo2", "Line1",
                                     "Line2", "Line3"}) {
                // Each of these ten controls is on view exactly in the used rows and hidden in the
                // rows above the roof.
                EXPECT_EQ(OnView(kLoadInput, Row(part, i)), used) << part;
            }
            // The special load caption, box and unit stay hidden in every row, used or not, until
            // a special load is chosen in that row.
            for (const char* part : {"Label11", "Text5", "Label12"}) EXPECT_FALSE(OnView(kLoadInput, Row(part, i)));
            if (!used) continue;
            const bool isRoof = i == roof;
            EXPECT_EQ(Text(Row("Label1", i)), isRoof ? QStringLiteral("RF") : QStringLiteral("%1F").arg(8 - i));
            // The roof caption and the floor caption differ in the blanks before the parenthesis,
            // so both strings are matched exactly as written.
            EXPECT_EQ(Text(Row("Label11", i)), isRoof ? QStringLiteral("特殊荷重　（屋根）")
                                                      : QStringLiteral("特殊荷重  （%1F床）").arg(8 - i));
            // Only the roof row gets the roof tables; every lower used row gets the floor tables.
            EXPECT_EQ(Items(Row("Combo1", i)), isRoof ? Texts(RoofFinishes()) : Texts(FloorFinishes()));
            EXPECT_EQ(Items(Row("Combo2", i)), isRoof ? Texts(RoofUses()) : Texts(FloorUses()));
            EXPECT_EQ(Text(Row("Combo1", i)), QStringLiteral("デッキPL (コンクリート50mm)"));
            // The default use depends on whether the row is the roof row; the default finish and
            // the default value 3.000 are the same in every used row.
            EXPECT_EQ(Text(Row("Combo2", i)), isRoof ? QStringLiteral("歩行用") : QStringLiteral("事務所"));
            EXPECT_EQ(Text(Row("Text1", i)), QStringLiteral("3.000"));
        }
        // Label13 is on view only for four stories or fewer.
        EXPECT_EQ(OnView(kLoadInput, QStringLiteral("Label13")), n <= 4);
        // Text4 and Command5 appear only after data end (Command2) is pressed, which is why the
        // focus starts on Command2.
        EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Text4")));
        EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Command5")));
        EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Command2")));
        EXPECT_EQ(FocusName(kLoadInput), QStringLiteral("Command2"));
        // With nothing typed on the scale screen, the reference spans show 6.000 and 5.000, and
        // the base is shown as fixed.
        EXPECT_EQ(Text(QStringLiteral("Text2_0")), QStringLiteral("6.000"));
        EXPECT_EQ(Text(QStringLiteral("Text2_1")), QStringLiteral("5.000"));
        EXPECT_EQ(Text(QStringLiteral("Text3_0")), QStringLiteral("固定"));
        EXPECT_EQ(Text(QStringLiteral("Text3_1")), QStringLiteral("固定"));
        // The fixed base gives columnBaseType 2; the pinned base in the next test gives 1.
        EXPECT_EQ(context->state.columnBaseType, 2);
        TearDown();
    }
}

TEST_F(LoadInputTest, ReferenceValuesAndPinnedBase)
{
    OpenScaleInput();
    Click(kScaleInput, QStringLiteral("Option1"));  // ピン
    // Three stories with a non-number as the third height, a span of 7.25, and a span with blanks
    // around it.
    FillScaleInput(3, {QStringLiteral("3.5"), QStringLiteral("4"), QStringLiteral("abc")}, QStringLiteral("7.25"),
                   QStringLiteral(" 6 "), QStringLiteral("3"));
    PressCalculate();
    ASSERT_TRUE(Shown(kLoadInput));
    // Values are shown with three decimals, and story k lands in row 7 - k.
    EXPECT_EQ(Text(QStringLiteral("Text1_6")), QStringLiteral("3.500"));  // story 1
    EXPECT_EQ(Text(QStringLiteral("Text1_5")), QStringLiteral("4.000"));  // story 2
    EXPECT_EQ(Text(QStringLiteral("Text1_4")), QString());                // not a number: left as it was
    EXPECT_EQ(Text(QStringLiteral("Text2_0")), QStringLiteral("7.250"));
    // The blanks around " 6 " do not keep it from being read as 6.
    EXPECT_EQ(Text(QStringLiteral("Text2_1")), QStringLiteral("6.000"));
    EXPECT_EQ(Text(QStringLiteral("Text3_0")), QStringLiteral("ピン"));
    EXPECT_EQ(context->state.columnBaseType, 1);
}

// Choosing a special load reopens the data input, so data end has to be pressed again before the
// calculation can run.
TEST_F(LoadInputTest, SpecialLoadOpensItsBoxAndNeedsDataEndAgain)
{
    OpenLoadInput(4);
    // Data end swaps Command2 for Command5 and moves the focus to it.
    Click(kLoadInput, QStringLiteral("Command2"));
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Command5")));
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Command2")));
    EXPECT_EQ(FocusName(kLoadInput), QStringLiteral("Command5"));

    // The value is put into the box while the box is still hidden; the box must later show it
    // selected.
    Control<QLineEdit>(kLoadInput, QStringLiteral("Text5_5"))->setText(QStringLiteral("300"));
    // For four stories, row 5 is labelled 8 - 5 = 3F.
    Choose(kLoadInput, QStringLiteral("Combo2_5"), QStringLiteral("特殊荷重"));  // floor 3F
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Text4")));
    EXPECT_EQ(Text(QStringLiteral("Label11_5")), QStringLiteral("特殊荷重  （3F床）"));
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Label11_5")));
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Label12_5")));
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Text5_5")));
    EXPECT_EQ(FocusName(kLoadInput), QStringLiteral("Text5_5"));
    // The whole earlier content is selected, so typing replaces it.
    EXPECT_EQ(Control<QLineEdit>(kLoadInput, QStringLiteral("Text5_5"))->selectedText(), QStringLiteral("300"));
    // Choosing a special load takes data end back: Command5 goes and Command2 returns.
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Command5")));
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Command2")));
    // Only the row whose use was changed shows its special load box.
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Text5_4")));

    // Another use leaves the box on view; Enter in the box ends the data input.
    Choose(kLoadInput, QStringLiteral("Combo2_5"), QStringLiteral("店  舗"));
    // The box stays on view after another use is chosen; it is not hidden again here.
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Text5_5")));
    Control(kLoadInput, QStringLiteral("Text5_5"))->setFocus();
    // Enter in the special load box acts like data end: Text4 goes and Command5 returns.
    Key(kLoadInput, Qt::Key_Return);
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Text4")));
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Command5")));

    // Back from the result screen the lists start over; the typed load stays in its box.
    Click(kLoadInput, QStringLiteral("Command5"));
    // Command5 runs the calculation and, when it succeeds, shows the result screen.
    ASSERT_TRUE(Shown(kResult));
    context->screens.Hide(kResult);  // what "荷重条件の変更" does
    context->screens.Show(kLoadInput);
    // When the screen is shown again, the uses go back to their defaults and the box is hidden,
    // but the box keeps its typed text.
    EXPECT_EQ(Text(QStringLiteral("Combo2_5")), QStringLiteral("事務所"));
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Text5_5")));
    EXPECT_EQ(Text(QStringLiteral("Text5_5")), QStringLiteral("300"));
}

TEST_F(LoadInputTest, ATallerBuildingLeavesNothingOfTheEarlierLayout)
{
    OpenLoadInput(3);
    // Command4 leads back to the scale input, where the new story count is entered.
    Click(kLoadInput, QStringLiteral("Command4"));
    FillScaleInput(6, std::vector<QString>(6, QStringLiteral("3")), QStringLiteral("6"), QStringLiteral("5"),
                   QStringLiteral("2"));
    PressCalculate();
    ASSERT_TRUE(Shown(kLoadInput));
    // For six stories the roof is row 1, so row 0 is hidden.
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Label1_0")));
    EXPECT_EQ(Text(QStringLiteral("Label1_1")), QStringLiteral("RF"));
    EXPECT_EQ(Text(QStringLiteral("Label1_4")), QStringLiteral("4F"));
    // With three stories row 4 was the roof and held the roof finishes; it must now hold the floor
    // list, and none of the old list may remain.
    EXPECT_EQ(Items(QStringLiteral("Combo1_4")), Texts(FloorFinishes()));
    // Label13 goes, since six stories is more than four.
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Label13")));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(OnView(kLoadInput, Row("Combo2", i))) << i;
}

TEST_F(LoadInputTest, ExampleBuildingRunsTheCalculationFromTheScreens)
{
    OpenScaleInput();
    Click(kScaleInput, QStringLiteral("Option3"));  // STKR400
    FillScaleInput(4, {QStringLiteral("4.0"), QStringLiteral("3.5"), QStringLiteral("3.2"), QStringLiteral("3.0")},
                   QStringLiteral("7.0"), QStringLiteral("6.0"), QStringLiteral("3"));
    PressCalculate();
    ASSERT_TRUE(Shown(kLoadInput));
    // For four stories, row 3 is the roof, and row 6 (2F) corresponds to level 1 in the entries
    // below.
    Choose(kLoadInput, QStringLiteral("Combo1_3"), QStringLiteral("折版・ルーフデッキ等"));
    Choose(kLoadInput, QStringLiteral("Combo2_3"), QStringLiteral("非歩行"));
    Choose(kLoadInput, QStringLiteral("Combo2_6"), QStringLiteral("特殊荷重"));
    // The box is typed into only after choosing the special load has put it on view.
    QTest::keyClicks(Control(kLoadInput, QStringLiteral("Text5_6")), QStringLiteral("500"));
    Click(kLoadInput, QStringLiteral("Command2"));
    // After data end the focus is on Command5, so Enter starts the calculation.
    Key(kLoadInput, Qt::Key_Return);  // 断面算定へ進む has the focus
    ASSERT_TRUE(Shown(kResult));
    EXPECT_FALSE(Shown(kLoadInput));

    // The same entries given to the calculation directly.
    DesignState expected;
    // The expected state is built from scratch in the same way the calculation needs it, so it can
    // be compared with the whole state the screens produced.
    BuildSectionCatalogue(expected);
    ScreenEntries entries;
    entries.storyCount = "4";
    // The heights are indexed from 1 to 7, and stories above the fourth are given as empty
    // entries, as the empty rows would be.
    const char* heights[] = {"4.0", "3.5", "3.2", "3.0", "", "", ""};
    for (int k = 1; k <= 7; ++k) entries.storyHeights[k] = heights[k - 1];
    entries.spanCalcDirection = "7.0";
    entries.spanShortDirection = "6.0";
    entries.shortSideSpanCount = "3";
    entries.gradeChoice = 0;
    // Row i of the screen becomes levels[7 - i]: row 3 is level 4 and row 6 is level 1.
    entries.levels[4] = {"折版・ルーフデッキ等", "非歩行", ""};
    entries.levels[3] = {"デッキPL (コンクリート50mm)", "事務所", ""};
    entries.levels[2] = {"デッキPL (コンクリート50mm)", "事務所", ""};
    entries.levels[1] = {"デッキPL (コンクリート50mm)", "特殊荷重", "500"};
    expected.columnBaseType = 2;  // the load screen sets it from Form1's base options
    // The same entries must also pass the calculation when no screen is involved.
    ASSERT_TRUE(RunCalculation(expected, entries));
    // The screens must give exactly the state that the direct calculation gives, field for field.
    EXPECT_TRUE(context->state == expected);
    EXPECT_EQ(context->state.columnGradeChoice, 0);
    EXPECT_EQ(context->state.roofUseLabel, "非歩行");
    EXPECT_EQ(context->state.storyCount, 4);
    EXPECT_DOUBLE_EQ(context->state.storyHeights[1], 4.0);
    EXPECT_DOUBLE_EQ(context->state.spanCalcDirection, 7.0);
    // The 500 typed as a special load on level 1 shows up as 0.5 in that level's seismic live
    // load.
    EXPECT_DOUBLE_EQ(context->state.floorSeismicLiveLoads[1], 0.5);
    for (int k = 1; k <= 4; ++k) {
        // Each of the four stories was given a girder section and a column section, that is, an
        // index of 1 or more.
        EXPECT_GE(context->state.girderSectionIndex[k], 1) << k;
        EXPECT_GE(context->state.columnSectionIndex[k], 1) << k;
    }
    EXPECT_TRUE(messages.log.size() >= 2);  // the guidance notices only
    // Any message that did appear must be a guidance notice; nothing else may be shown.
    for (const ShownMessage& m : messages.log) EXPECT_EQ(m.caption, QStringLiteral("数値の入力方法"));
}

TEST_F(LoadInputTest, ATypedStoryCountOutsideOneToSevenIsRefusedAtTheCalculation)
{
    // Integers out of range, fractions that round to 0 or 8, text, negative numbers and very large
    // numbers.
    for (const char* typed : {"9", "0.4", "abc", "-1", "7.6", "99999"}) {
        SCOPED_TRACE(typed);
        SetUp();
        OpenScaleInput();
        auto* combo = Control<QComboBox>(kScaleInput, QStringLiteral("Combo1"));
        // The count is typed into the combo box's edit field rather than chosen from the list.
        combo->setEditText(QString::fromUtf8(typed));
        // Every one of these three fields gets 5, so the story count is the only entry that can be
        // refused.
        for (int item = 8; item <= 10; ++item) Type(kScaleInput, QStringLiteral("Text1_%1").arg(item), "5");
        PressCalculate();
        // The load screen still opens with the bad count; the refusal comes only at the
        // calculation.
        ASSERT_TRUE(Shown(kLoadInput));
        Click(kLoadInput, QStringLiteral("Command2"));
        // A snapshot taken after data end; a refused calculation must leave the state exactly as
        // it was.
        const DesignState before = context->state;
        // Clearing the log first means the size check below counts only what the calculation
        // shows.
        messages.log.clear();
        Click(kLoadInput, QStringLiteral("Command5"));
        ASSERT_EQ(messages.log.size(), 1u);
        EXPECT_EQ(messages.log[0].caption, QStringLiteral("数値の入力方法"));
        // The notice names the allowed range 1 to 7, written in full-width digits.
        EXPECT_TRUE(messages.log[0].text.contains(QStringLiteral("１～７"))) << messages.log[0].text.toStdString();
        EXPECT_TRUE(context->state == before);
        EXPECT_TRUE(Shown(kLoadInput));
        // The result screen is never even loaded for a refused count.
        EXPECT_FALSE(context->screens.IsLoaded(kResult));
        TearDown();
    }
}

}  // namespace
}  // namespace tavro::test
