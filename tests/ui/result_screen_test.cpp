// The result screen Form3: row layout for the story count, selectors and their re-check,
// the activation notice, the ways back and the end, and the example building walked
// through every screen.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "engine/design_judgement.h"
#include "optimise/optimise_sections.h"
#include "model/section_catalogue.h"
#include "ui/result_screen.h"
#include "screen_test_fixture.h"
#include "ui/screen_registry.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kResult;
using screens::kScaleInput;
using screens::kStart;

const QString kUseTheMouse = QStringLiteral("マウスでボタンを操作します。");

// Stands for the print and text-output screens, which open modal over the result screen.
const QString kOverResult = QStringLiteral("OverResult");
class OverResultScreen final : public Screen {
public:
    explicit OverResultScreen(AppContext& context)
        : Screen(context, ScreenLayout{.name = "OverResult", .caption = " over", .clientWidth = 1500, .clientHeight = 900})
    {
    }
};
TAVRO_REGISTER_SCREEN(OverResultScreen, "OverResult", ScreenPriority::Real)

QString Item(const char* base, int item) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(item); }
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString GirderName(int row) { return FromView(GirderCatalogue()[static_cast<std::size_t>(row - 1)].name); }
QString ColumnName(int row) { return FromView(ColumnCatalogue()[static_cast<std::size_t>(row - 1)].name); }
std::string Girder(int row) { return GirderName(row).toStdString(); }
std::string Column(int row) { return ColumnName(row).toStdString(); }

// Parts of row k that follow the row's visibility (selectors are items k + 1).
const char* const kRowParts[] = {"Text1",  "Text2",  "Text3",  "Text4", "Label1", "Label2", "Label3",
                                 "Label4", "Label5", "Label6", "Line1", "Line2",  "Line3"};

// Per story s: girder and column selector, braces, drift, stiffness; per joint: strength.
struct StoryView {
    std::string girder, column, braces, drift, stiffness;
    bool operator==(const StoryView&) const = default;
};

void PrintTo(const StoryView& v, std::ostream* out)
{
    *out << "{[" << v.girder << "] [" << v.column << "] " << v.braces << " 1/" << v.drift << " " << v.stiffness << "}";
}

class ResultScreenTest : public ScreenTest {
public:
    // Through the input screens to the result screen; the load screen keeps its defaults.
    void ReachResult(int n, const std::vector<QString>& heights, const QString& calcSpan = QStringLiteral("6"),
                     const QString& shortSpan = QStringLiteral("5"), const QString& spanCount = QStringLiteral("2"))
    {
        OpenScaleInput();
        FillScaleInput(n, heights, calcSpan, shortSpan, spanCount);
        PressCalculate();
        Calculate();
    }
    void ReachResult(int n) { ReachResult(n, std::vector<QString>(static_cast<std::size_t>(n), QStringLiteral("3"))); }


    // The building of the walk-through: 4 stories, 4.0/3.5/3.2/3.0 m, spans 7.0 and 6.0, 3 spans.
    void ReachExampleBuilding()
    {
        ReachResult(4, {QStringLiteral("4.0"), QStringLiteral("3.5"), QStringLiteral("3.2"), QStringLiteral("3.0")},
                    QStringLiteral("7.0"), QStringLiteral("6.0"), QStringLiteral("3"));
    }

    // What the control shows: a label's or box's text, a selector's displayed entry.
    std::string Text(const QString& name)
    {
        QWidget* w = Control(kResult, name);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
        return {};
    }

    QStringList Items(const QString& combo)
    {
        QStringList items;
        if (auto* c = Control<QComboBox>(kResult, combo)) {
            for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        }
        return items;
    }

    StoryView Story(int s)
    {
        return {Text(Item("Combo1", 8 - s)), Text(Item("Combo2", 8 - s)), Text(Item("Text2", 7 - s)),
                Text(Item("Text3", 7 - s)), Text(Item("Text4", 7 - s))};
    }
    std::string Joint(int s) { return Text(Item("Text5", 6 - s)); }

    int Notices() const
    {
        int count = 0;
        for (const ShownMessage& m : messages.log) count += m.text == kUseTheMouse ? 1 : 0;
        return count;
    }

    // A modal screen opened over the result screen and closed again (as the print and
    // text-output screens will be): the result screen becomes active once more.
    void ModalScreenOverResult()
    {
        context->screens.ShowModal(kOverResult);
        ASSERT_TRUE(Shown(kOverResult));
        context->screens.Unload(kOverResult);
    }
};

TEST_F(ResultScreenTest, RowsLevelLabelsAndTitleFollowTheStoryCount)
{
    struct Case {
        int n;
        std::vector<std::string> labels;  // level labels of the shown rows 7 - n .. 6
        bool title;
    };
    const Case cases[] = {
        {1, {"RF"}, true},
        {4, {"RF", "4Ｆ", "3Ｆ", "2Ｆ"}, true},
        {5, {"RF", "5Ｆ", "4Ｆ", "3Ｆ", "2Ｆ"}, false},
        {7, {"RＦ", "7Ｆ", "6Ｆ", "5Ｆ", "4Ｆ", "3Ｆ", "2Ｆ"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        SetUp();
        ReachResult(c.n);
        EXPECT_EQ(LoadedScreen(kResult)->windowTitle(), QStringLiteral(" TAVRO-K9 仮定断面算定"));
        EXPECT_EQ(LoadedScreen(kResult)->size(), QSize(669, 520));  // 501.75 x 390 pt
        const int roof = 7 - c.n;
        for (int k = 0; k <= 6; ++k) {
            SCOPED_TRACE("row " + std::to_string(k));
            const bool used = k >= roof;
            for (const char* part : kRowParts) EXPECT_EQ(OnView(kResult, Item(part, k)), used) << part;
            EXPECT_EQ(OnView(kResult, Item("Combo1", k + 1)), used);
            EXPECT_EQ(OnView(kResult, Item("Combo2", k + 1)), used);
            // Text5 item k lies on the girder line under row k: the roof line has none.
            if (k <= 5) {
                EXPECT_EQ(OnView(kResult, Item("Text5", k)), used);
            }
            if (used) {
                EXPECT_EQ(Text(Item("Label5", k)), c.labels[static_cast<std::size_t>(k - roof)]);
                EXPECT_EQ(Text(Item("Text1", k)), "3.000");
            }
        }
        EXPECT_EQ(OnView(kResult, QStringLiteral("Label12")), c.title);
        EXPECT_FALSE(OnView(kResult, QStringLiteral("Text8")));
        EXPECT_TRUE(OnView(kResult, QStringLiteral("Command8")));
        EXPECT_FALSE(OnView(kResult, QStringLiteral("Command9")));
        EXPECT_EQ(Text(QStringLiteral("Text6_1")), "6.000");
        EXPECT_EQ(Text(QStringLiteral("Text6_2")), "5.000");
        TearDown();
    }
}

TEST_F(ResultScreenTest, HeightsAndSpansAsEnteredAndThePinnedBase)
{
    OpenScaleInput();
    Click(kScaleInput, QStringLiteral("Option1"));  // ピン
    FillScaleInput(3, {QStringLiteral("3.5"), QStringLiteral(" 4 "), QStringLiteral("3.2m")}, QStringLiteral("7.25"),
                   QStringLiteral("abc"), QStringLiteral("2"));
    PressCalculate();
    Calculate();
    EXPECT_EQ(Text(QStringLiteral("Text1_6")), "3.500");  // story 1
    EXPECT_EQ(Text(QStringLiteral("Text1_5")), "4.000");
    EXPECT_EQ(Text(QStringLiteral("Text1_4")), "3.2m");  // not a number: shown as it is
    EXPECT_EQ(Text(QStringLiteral("Text6_1")), "7.250");
    EXPECT_EQ(Text(QStringLiteral("Text6_2")), "abc");
    EXPECT_EQ(Text(QStringLiteral("Text7_1")), "ピン");
    EXPECT_EQ(Text(QStringLiteral("Text7_2")), "ピン");
    EXPECT_EQ(context->state.columnBaseType, 1);
}

TEST_F(ResultScreenTest, ThreeStoriesThenFiveThroughTheScaleScreen)
{
    ReachResult(3);
    ASSERT_EQ(Text(QStringLiteral("Label5_4")), "RF");
    ASSERT_TRUE(OnView(kResult, QStringLiteral("Label12")));

    Click(kResult, QStringLiteral("Command7"));  // 規模条件の変更
    ASSERT_TRUE(Shown(kScaleInput));
    FillScaleInput(5, std::vector<QString>(5, QStringLiteral("3.5")), QStringLiteral("6"), QStringLiteral("5"),
                   QStringLiteral("2"));
    PressCalculate();
    Calculate();
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(OnView(kResult, Item("Combo1", k + 1)), k >= 2) << "row " << k;
    EXPECT_EQ(Text(QStringLiteral("Label5_2")), "RF");
    EXPECT_EQ(Text(QStringLiteral("Label5_4")), "4Ｆ");
    EXPECT_FALSE(OnView(kResult, QStringLiteral("Label12")));
    EXPECT_TRUE(OnView(kResult, QStringLiteral("Text5_2")));  // joint on top of story 4
    EXPECT_FALSE(OnView(kResult, QStringLiteral("Text5_1")));  // the roof's
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(Text(Item("Text1", 7 - s)), "3.500") << "story " << s;
}

TEST_F(ResultScreenTest, SelectorsOfferTheRowsAroundTheChosenOne)
{
    struct Case {
        int chosen;
        std::vector<int> rows;
        bool selected;  // the chosen row is in the list and shown
    };
    const Case cases[] = {
        {1, {1, 2, 3}, true},      {2, {1, 2, 3, 4}, true}, {41, {40, 41, 42}, true},
        {42, {41, 42}, true},      {20, {19, 20, 21, 22}, true},
        {0, {1, 2}, false},  // a row outside the catalogue: nothing shown as chosen
    };
    ReachResult(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.chosen));
        context->state.girderSectionIndex[1] = static_cast<std::int16_t>(c.chosen);
        context->state.columnSectionIndex[1] = static_cast<std::int16_t>(c.chosen);
        Click(kResult, QStringLiteral("Command1"));
        QStringList girders, columns;
        for (int r : c.rows) {
            girders << GirderName(r);
            columns << ColumnName(r);
        }
        EXPECT_EQ(Items(QStringLiteral("Combo1_7")), girders);
        EXPECT_EQ(Items(QStringLiteral("Combo2_7")), columns);
        EXPECT_EQ(Text(QStringLiteral("Combo1_7")), c.selected ? Girder(c.chosen) : "");
        EXPECT_EQ(Text(QStringLiteral("Combo2_7")), c.selected ? Column(c.chosen) : "");
        // Filling the lists is no choice of the user's: the chosen rows stay.
        EXPECT_EQ(context->state.girderSectionIndex[1], c.chosen);
        EXPECT_EQ(context->state.columnSectionIndex[1], c.chosen);
    }
    for (int item = 1; item <= 6; ++item) EXPECT_TRUE(Items(Item("Combo1", item)).isEmpty()) << item;
}

TEST_F(ResultScreenTest, AChosenGirderIsStoredAtOnceAndItsValuesFollowTheRecheck)
{
    ReachExampleBuilding();
    std::map<int, StoryView> before;
    for (int s = 1; s <= 4; ++s) before[s] = Story(s);
    const std::string jointsBefore[] = {Joint(1), Joint(2), Joint(3)};
    const int story = 2;
    ASSERT_EQ(context->state.girderSectionIndex[story], 21);

    // Row 23 has a smaller radius of gyration: one brace more on the girder of story 2.
    Choose(kResult, Item("Combo1", 8 - story), GirderName(23));
    EXPECT_EQ(context->state.girderSectionIndex[story], 23);
    for (int s = 1; s <= 4; ++s) {
        StoryView expected = before[s];
        if (s == story) expected.girder = Girder(23);
        EXPECT_EQ(Story(s), expected) << "story " << s << " before the re-check";
    }
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(Joint(s), jointsBefore[s - 1]) << "joint " << s;

    Click(kResult, QStringLiteral("Command1"));
    EXPECT_EQ(Items(Item("Combo1", 8 - story)), (QStringList{GirderName(22), GirderName(23), GirderName(24),
                                                             GirderName(25)}));
    EXPECT_EQ(Story(story).girder, Girder(23));
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE("story " + std::to_string(s));
        const StoryView now = Story(s);
        EXPECT_EQ(now.drift != before[s].drift, s == story || s == story + 1);
        EXPECT_NE(now.stiffness, before[s].stiffness);
        EXPECT_EQ(now.braces != before[s].braces, s == story);
        EXPECT_EQ(now.column, before[s].column);
    }
    EXPECT_EQ(Story(story).braces, "1");
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(Joint(s) != jointsBefore[s - 1], s == story) << "joint " << s;

    // The re-check does not lay the screen out again: it does not read the scale screen.
    Control<QLineEdit>(kScaleInput, QStringLiteral("Text1_7"))->setText(QStringLiteral("9"));
    Click(kResult, QStringLiteral("Command1"));
    EXPECT_EQ(Text(QStringLiteral("Text1_6")), "4.000");

    // Nothing changed: a re-check reproduces every value; so does picking the chosen entry.
    std::map<int, StoryView> after;
    for (int s = 1; s <= 4; ++s) after[s] = Story(s);
    const DesignState checked = context->state;
    Choose(kResult, Item("Combo1", 8 - story), GirderName(23));
    Click(kResult, QStringLiteral("Command1"));
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Story(s), after[s]) << "story " << s;
    EXPECT_TRUE(context->state == checked);
}

TEST_F(ResultScreenTest, TheNoticeComesOncePerActivationBeforeTheScreenIsFilled)
{
    bool filledWhenNoticed = true;
    messages.onShow = [&](const ShownMessage& m) {
        if (m.text != kUseTheMouse) return;
        filledWhenNoticed = Control<QComboBox>(kResult, QStringLiteral("Combo1_6"))->count() > 0;
    };
    ReachResult(2);
    ASSERT_EQ(Notices(), 1);
    const ShownMessage& notice = messages.log.back();
    EXPECT_EQ(notice, (ShownMessage{QStringLiteral("数値の入力方法"), kUseTheMouse, MessageIcon::Question}));
    EXPECT_FALSE(filledWhenNoticed);
    EXPECT_EQ(FocusName(kResult), QStringLiteral("Command8"));

    // The window comes back active when the box closes: that is no activation.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(LoadedScreen(kResult), &activate);
    Click(kResult, QStringLiteral("Command1"));
    Choose(kResult, QStringLiteral("Combo2_6"), QString::fromStdString(Text(QStringLiteral("Combo2_6"))));
    EXPECT_EQ(Notices(), 1);

    // Back from a modal screen over it: notice, editor button reset, values refilled (a
    // report writer may have capped a drift in the meantime).
    Control(kResult, QStringLiteral("Command8"))->hide();
    Control(kResult, QStringLiteral("Command9"))->show();
    context->state.storyDriftInverse[1] = 999;
    ModalScreenOverResult();
    EXPECT_EQ(Notices(), 2);
    EXPECT_TRUE(OnView(kResult, QStringLiteral("Command8")));
    EXPECT_FALSE(OnView(kResult, QStringLiteral("Command9")));
    EXPECT_EQ(FocusName(kResult), QStringLiteral("Command8"));
    EXPECT_EQ(Story(1).drift, "999");
}

TEST_F(ResultScreenTest, ValuesThatAreNotFiniteLeaveTheirBoxesEmpty)
{
    ReachResult(3);
    const double inf = std::numeric_limits<double>::infinity();
    DesignState& st = context->state;
    st.lateralBraceCount[1] = std::numeric_limits<double>::quiet_NaN();
    st.storyDriftInverse[2] = inf;
    st.stiffnessRatio[3] = -inf;
    st.columnGirderStrengthRatio[1] = std::numeric_limits<double>::quiet_NaN();
    st.storyDriftInverse[3] = 85.6;
    st.stiffnessRatio[1] = 1.0523;
    st.stiffnessRatio[2] = 0.9;
    ModalScreenOverResult();  // refills from the state as it stands
    EXPECT_EQ(Story(1).braces, "");
    EXPECT_EQ(Story(2).drift, "");
    EXPECT_EQ(Story(3).stiffness, "");
    EXPECT_EQ(Joint(1), "");
    EXPECT_EQ(Story(3).drift, "85");
    EXPECT_EQ(Story(1).stiffness, "1.052");
    EXPECT_EQ(Story(2).stiffness, "0.900");
    EXPECT_FALSE(Joint(2).empty());

    // Absurd entries reach the screen too, whatever the checks make of them.
    TearDown();
    SetUp();
    ReachResult(2, {QStringLiteral("1e999"), QStringLiteral("0")}, QStringLiteral("0"), QStringLiteral("-1e308"),
                QStringLiteral("0"));
    EXPECT_TRUE(Shown(kResult));
    Click(kResult, QStringLiteral("Command1"));
    EXPECT_TRUE(Shown(kResult));
}

TEST_F(ResultScreenTest, CommandsLeadBackToTheInputScreensOrToTheEnd)
{
    struct Case {
        const char* command;
        QString shown;
        std::vector<QString> hidden;
        std::vector<QString> unloaded;
        std::vector<QString> modal;
    };
    const Case cases[] = {
        {"Command6", kLoadInput, {kStart, kScaleInput, kResult}, {}, {}},
        {"Command7", kScaleInput, {kStart, kLoadInput, kResult}, {}, {}},
        {"Command3", kStart, {}, {kScaleInput, kLoadInput, kResult}, {kStart}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SetUp();
        ReachResult(2);
        modal.shown.clear();
        Click(kResult, QString::fromLatin1(c.command));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Shown(c.shown));
        EXPECT_EQ(context->screens.lastActive(), c.shown);
        for (const QString& name : c.hidden) {
            EXPECT_TRUE(context->screens.IsLoaded(name) && !Shown(name)) << name.toStdString() << " should be hidden";
        }
        for (const QString& name : c.unloaded) {
            EXPECT_FALSE(context->screens.IsLoaded(name)) << name.toStdString() << " should not be loaded";
        }
        EXPECT_EQ(modal.shown, c.modal);
        EXPECT_EQ(quitCalls, 0);
        TearDown();
    }
}

TEST_F(ResultScreenTest, TheInputScreensPrepareThemselvesAfreshOnTheWayBack)
{
    ReachResult(2);
    Click(kResult, QStringLiteral("Command6"));  // 荷重条件の変更
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Command2")));
    EXPECT_FALSE(OnView(kLoadInput, QStringLiteral("Command5")));
    Calculate();
    EXPECT_EQ(Notices(), 2);

    Click(kResult, QStringLiteral("Command7"));  // 規模条件の変更
    EXPECT_EQ(Control<QComboBox>(kScaleInput, QStringLiteral("Combo1"))->currentText(), QStringLiteral("0"));
    EXPECT_EQ(Control<QLineEdit>(kScaleInput, QStringLiteral("Text1_8"))->text(), QString());
}

TEST_F(ResultScreenTest, EndLeavesTheStartScreenFinished)
{
    ReachResult(2);
    Click(kResult, QStringLiteral("Command3"));  // 終了
    ASSERT_TRUE(Shown(kStart));
    EXPECT_FALSE(OnView(kStart, QStringLiteral("OK")));
    EXPECT_TRUE(OnView(kStart, QStringLiteral("Text1")));
    EXPECT_TRUE(OnView(kStart, QStringLiteral("Cancel")));
    EXPECT_TRUE(OnView(kStart, QStringLiteral("Help")));
    EXPECT_EQ(LoadedScreen(kStart)->windowModality(), Qt::ApplicationModal);
}

TEST_F(ResultScreenTest, CloseByTheWindowFrameIsRefusedAndTheScreenStaysAsItWas)
{
    ReachResult(3);
    const StoryView before = Story(2);
    messages.log.clear();
    FrameClose(kResult);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0], (ShownMessage{QStringLiteral("tavro_k9"), QStringLiteral("どの画面でも[終了]で閉じます"),
                                             MessageIcon::None}));
    EXPECT_TRUE(Shown(kResult));
    EXPECT_EQ(Story(2), before);
}

// The whole program on the example building, against the reviewed calculator figures.
TEST_F(ResultScreenTest, ExampleBuildingFromOkToARecheck)
{
    ReachExampleBuilding();
    EXPECT_EQ(context->state.storyCount, 4);
    const char* const heights[] = {"4.000", "3.500", "3.200", "3.000"};
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Text(Item("Text1", 7 - s)), heights[s - 1]) << "story " << s;
    EXPECT_EQ(Text(QStringLiteral("Text6_1")), "7.000");
    EXPECT_EQ(Text(QStringLiteral("Text6_2")), "6.000");
    EXPECT_EQ(Text(QStringLiteral("Text7_1")), "固定");

    const StoryView calculated[] = {
        {Girder(22), Column(11), "0", "186", "0.781"},
        {Girder(21), Column(10), "0", "191", "0.800"},
        {Girder(17), Column(10), "0", "248", "1.040"},
        {Girder(14), Column(10), "1", "329", "1.378"},
    };
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Story(s), calculated[s - 1]) << "story " << s;
    EXPECT_EQ(Joint(1), "0.457");
    EXPECT_EQ(Joint(2), "0.468");
    EXPECT_EQ(Joint(3), "0.697");

    Choose(kResult, QStringLiteral("Combo1_7"), GirderName(24));
    Choose(kResult, QStringLiteral("Combo2_7"), ColumnName(12));
    Choose(kResult, QStringLiteral("Combo1_6"), GirderName(22));
    Choose(kResult, QStringLiteral("Combo2_6"), ColumnName(12));
    Click(kResult, QStringLiteral("Command1"));
    const StoryView rechecked[] = {
        {Girder(24), Column(12), "0", "220", "0.833"},
        {Girder(22), Column(12), "0", "250", "0.945"},
        {Girder(17), Column(10), "0", "259", "0.980"},
        {Girder(14), Column(10), "1", "329", "1.242"},
    };
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Story(s), rechecked[s - 1]) << "story " << s;
    EXPECT_EQ(Joint(1), "0.586");
    EXPECT_EQ(Joint(2), "0.511");
    EXPECT_EQ(Joint(3), "0.697");
    EXPECT_EQ(Notices(), 1);
}

// The frame as drawn: coloured girder and column lines, the ground line, the rules, the
// selectors on the girder lines; the hidden top rows leave the screen colour. With
// TAVRO_RESULT_SCREENSHOT set to a path, the picture is also saved there as PNG.
TEST_F(ResultScreenTest, ExampleBuildingIsDrawnInItsColours)
{
    ReachExampleBuilding();
    Screen* screen = LoadedScreen(kResult);
    screen->setFocus();
    Settle();
    const QImage picture = screen->grab().toImage();
    ASSERT_EQ(picture.size(), QSize(669, 520));
    // Points to pixels: 4/3.
    auto at = [&](double xPt, double yPt) {
        return QColor(picture.pixel(static_cast<int>(xPt * 4 / 3), static_cast<int>(yPt * 4 / 3))).toRgb();
    };
    struct Probe {
        const char* what;
        double x, y;
        QColor colour;
        bool shaded;  // drawn with the style's shading: only the hue is the designed one
    };
    const Probe probes[] = {
        {"roof girder line, row 3", 90, 150, QColor(255, 0, 255), false},
        {"floor girder line, row 6", 250, 276, QColor(255, 0, 255), false},
        {"left column, row 4", 60, 205, QColor(255, 128, 0), false},
        {"right column, row 6", 258, 300, QColor(255, 128, 0), false},
        {"ground line", 150, 330, QColor(0, 0, 0), false},
        {"green rule", 276, 200, QColor(0, 192, 0), false},
        {"grey rule", 100, 354, QColor(128, 128, 128), false},
        {"screen, hidden row 0", 200, 24, QColor(192, 255, 192), false},
        {"title panel", 60, 60, QColor(128, 128, 255), false},
        {"girder selector, row 5", 225, 225, QColor(255, 255, 128), false},
        {"column selector, row 6", 168.75, 290.25, QColor(255, 128, 255), false},
    };
    for (const Probe& p : probes) {
        const QColor seen = at(p.x, p.y);
        if (p.shaded) {
            EXPECT_EQ(seen.hue(), p.colour.hue()) << p.what;
        } else {
            EXPECT_EQ(seen, p.colour) << p.what << ": " << seen.name().toStdString();
        }
    }

    if (const char* path = std::getenv("TAVRO_RESULT_SCREENSHOT")) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(path), "PNG")) << path;
    }
}

// Values that miss their limits (drift 1/200, stiffness ratio 0.6, strength ratio 1.5) in red,
// the rest in the boxes' own ink, the boxes' colours unchanged; the steel of one bay beside
// the checks, following every choice.
class ResultScreenLimits : public ResultScreenTest {
public:
    bool Red(const QString& box)
    {
        auto* edit = Control<QLineEdit>(kResult, box);
        return edit && edit->palette().color(QPalette::Text) == QColor(255, 0, 0);
    }
    QColor Back(const QString& box) { return Control<QLineEdit>(kResult, box)->palette().color(QPalette::Base); }

    // Red exactly where the state's values miss a limit, for every story and joint on view.
    void ExpectMarksFollowTheState(const char* when, bool massShown = true)
    {
        SCOPED_TRACE(when);
        const DesignState& st = context->state;
        for (int s = 1; s <= st.storyCount; ++s) {
            SCOPED_TRACE("story " + std::to_string(s));
            EXPECT_EQ(Red(Item("Text3", 7 - s)), !(st.storyDriftInverse[s] >= 200));
            EXPECT_EQ(Red(Item("Text4", 7 - s)), !(st.stiffnessRatio[s] >= 0.6));
            if (s < st.storyCount) {
                EXPECT_EQ(Red(Item("Text5", 6 - s)), !(st.columnGirderStrengthRatio[s] >= 1.5));
            }
        }
        if (massShown) {
            EXPECT_EQ(Text(QString::fromLatin1(kSteelMassLabel)),
                      QStringLiteral("鋼材量 %1 kg/スパン").arg(FrameSteelMassKg(st), 0, 'f', 1).toStdString());
        }
    }
};

TEST_F(ResultScreenLimits, MissedLimitsInRedAfterTheCalculationAndEveryRecheck)
{
    ReachExampleBuilding();
    ExpectMarksFollowTheState("after the calculation");
    // The example misses 1/200 at stories 1 and 2 and 1.5 at every joint: some red, some not.
    EXPECT_TRUE(Red(QStringLiteral("Text3_6")));
    EXPECT_FALSE(Red(QStringLiteral("Text3_3")));
    EXPECT_TRUE(Red(QStringLiteral("Text5_5")));
    EXPECT_EQ(Back(QStringLiteral("Text3_6")), QColor(128, 255, 255));
    EXPECT_EQ(Back(QStringLiteral("Text5_5")), QColor(255, 128, 255));

    // Other sections for story 1: the mass follows the choice at once, the marks and values
    // only the re-check.
    const std::string massBefore = Text(QString::fromLatin1(kSteelMassLabel));
    const std::string columnBefore = Text(QStringLiteral("Combo2_7"));
    Choose(kResult, QStringLiteral("Combo2_7"), Items(QStringLiteral("Combo2_7")).last());
    Choose(kResult, QStringLiteral("Combo1_7"), Items(QStringLiteral("Combo1_7")).last());
    EXPECT_NE(Text(QString::fromLatin1(kSteelMassLabel)), massBefore);
    EXPECT_TRUE(Red(QStringLiteral("Text3_6"))) << "marks change only with the values";
    Click(kResult, QStringLiteral("Command1"));
    ExpectMarksFollowTheState("after the re-check");
}

// A selector whose chosen section fails a member check is red and bold, its box keeps its
// colour, and pointing at it says why; the marks follow each choice at once.
TEST_F(ResultScreenLimits, SelectorOfAFailingSectionInRedWithTheReason)
{
    ReachExampleBuilding();
    auto selectorRed = [&](const QString& name) {
        auto* combo = Control<QComboBox>(kResult, name);
        return combo->palette().color(QPalette::ButtonText) == QColor(255, 0, 0) && combo->font().bold();
    };
    auto expectMarks = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int s = 1; s <= kMaxStories; ++s) {
            SCOPED_TRACE("story " + std::to_string(s));
            const bool built = s <= context->state.storyCount;
            const MemberVerdict girder = built ? GirderVerdict(context->state, {}, s) : MemberVerdict{true, ""};
            const MemberVerdict column = built ? ColumnVerdict(context->state, {}, s) : MemberVerdict{true, ""};
            EXPECT_EQ(selectorRed(Item("Combo1", 8 - s)), !girder.ok);
            EXPECT_EQ(selectorRed(Item("Combo2", 8 - s)), !column.ok);
            EXPECT_EQ(Control(kResult, Item("Combo1", 8 - s))->toolTip().toStdString(), girder.reason);
            EXPECT_EQ(Control(kResult, Item("Combo2", 8 - s))->toolTip().toStdString(), column.reason);
        }
    };
    expectMarks("after the calculation");
    const QString girder2 = QStringLiteral("Combo1_6");
    EXPECT_FALSE(selectorRed(girder2)) << "the first selection carries its moment";

    // One row smaller than the first selection for the girder of level 2.
    const QString chosen = QString::fromStdString(Text(girder2));
    Choose(kResult, girder2, Items(girder2).first());
    EXPECT_TRUE(selectorRed(girder2));
    const QString why = Control(kResult, girder2)->toolTip();
    EXPECT_TRUE(why.startsWith(QStringLiteral("必要 ")) && why.contains(QStringLiteral(" cm³ に対し "))) << why.toStdString();
    EXPECT_EQ(Control<QComboBox>(kResult, girder2)->palette().color(QPalette::Button), QColor(255, 255, 128));
    expectMarks("after the choice");
    Click(kResult, QStringLiteral("Command1"));
    expectMarks("after the re-check");

    Choose(kResult, girder2, chosen);
    EXPECT_FALSE(selectorRed(girder2));
    EXPECT_TRUE(Control(kResult, girder2)->toolTip().isEmpty());
}

TEST_F(ResultScreenLimits, OptimumIntoTheSelectorsEveryValueMeetsItsLimit)
{
    ReachExampleBuilding();
    const OptimiseOutcome expected = OptimiseSections(context->state, {});
    ASSERT_TRUE(expected.found);
    const DesignState before = context->state;
    Control(kResult, QString::fromLatin1(kOptimiseCommand))->setFocus(Qt::TabFocusReason);
    Click(kResult, QString::fromLatin1(kOptimiseCommand));
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE("story " + std::to_string(s));
        EXPECT_EQ(context->state.girderSectionIndex[s], expected.girderRows[s]);
        EXPECT_EQ(context->state.columnSectionIndex[s], expected.columnRows[s]);
        EXPECT_EQ(Text(Item("Combo1", 8 - s)), Girder(expected.girderRows[s]));
        EXPECT_EQ(Text(Item("Combo2", 8 - s)), Column(expected.columnRows[s]));
        EXPECT_FALSE(Red(Item("Text3", 7 - s)));
        EXPECT_FALSE(Red(Item("Text4", 7 - s)));
    }
    for (int s = 1; s <= 3; ++s) EXPECT_FALSE(Red(Item("Text5", 6 - s))) << "joint " << s;
    ExpectMarksFollowTheState("after the optimum", false);
    // What changed, in the steel-mass line and as the command's description for a screen
    // reader, the focus staying on the command; the next change brings back the plain mass.
    const QString note = QStringLiteral("鋼材量 %1 → %2 kg/スパン、%3 部材を変更")
                             .arg(FrameSteelMassKg(before), 0, 'f', 1)
                             .arg(expected.steelMassKg, 0, 'f', 1)
                             .arg(ChangedMemberCount(before, context->state));
    EXPECT_GT(ChangedMemberCount(before, context->state), 0);
    EXPECT_EQ(Text(QString::fromLatin1(kSteelMassLabel)), note.toStdString());
    EXPECT_EQ(Control(kResult, QString::fromLatin1(kOptimiseCommand))->accessibleDescription(), note);
    EXPECT_EQ(FocusName(kResult), QString::fromLatin1(kOptimiseCommand));
    EXPECT_EQ(Notices(), 1) << "the optimum is shown without a new activation";
    Click(kResult, QStringLiteral("Command1"));
    ExpectMarksFollowTheState("after a re-check");
    EXPECT_TRUE(Control(kResult, QString::fromLatin1(kOptimiseCommand))->accessibleDescription().isEmpty());
}

TEST_F(ResultScreenLimits, NothingMeetsTheLimitsSaysWhyAndLeavesTheSelectors)
{
    // Seven stories of 5 m, 12 m spans, STKR400 columns: no column reaches 1.5 at the 2F joint.
    OpenScaleInput();
    Click(kScaleInput, QStringLiteral("Option3"));
    FillScaleInput(7, std::vector<QString>(7, QStringLiteral("5")), QStringLiteral("12"), QStringLiteral("6"),
                   QStringLiteral("2"));
    PressCalculate();
    Calculate();
    const DesignState before = context->state;
    std::vector<std::string> selectors;
    for (int item = 1; item <= 7; ++item) selectors.push_back(Text(Item("Combo1", item)) + Text(Item("Combo2", item)));
    messages.log.clear();

    Click(kResult, QString::fromLatin1(kOptimiseCommand));
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].caption, QStringLiteral("最適断面"));
    EXPECT_EQ(messages.log[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(messages.log[0].text.startsWith(QStringLiteral("2階床の柱梁耐力比は最大の柱でも "))) << messages.log[0].text.toStdString();
    EXPECT_TRUE(messages.log[0].text.contains(QStringLiteral("BCR295")));
    EXPECT_TRUE(context->state == before);
    for (int item = 1; item <= 7; ++item) {
        EXPECT_EQ(Text(Item("Combo1", item)) + Text(Item("Combo2", item)), selectors[static_cast<std::size_t>(item - 1)]);
    }
}

}  // namespace
}  // namespace tavro::test
