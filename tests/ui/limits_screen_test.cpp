// The dialog of the design limits opened from the result screen: the values in force filled
// in, each bad field refused by name, "Ｏ Ｋ" judging every mark again and driving the next
// optimum (limits and column tiers), and the limits kept in the building file.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "building_file/calc_request.h"
#include "engine/design_judgement.h"
#include "optimise/optimise_sections.h"
#include "file_screen_test_fixture.h"
#include "ui/limits_screen.h"
#include "ui/result_screen.h"

namespace tavro::test {
namespace {

using screens::kResult;

const QString kFourStoryOffice = QStringLiteral(TAVRO_EXAMPLES_DIR "/four-story-office.json");

// Seven stories of 3 m, STKR400: the optimum with tiers of one story changes the column at
// story 4, so tiers of two stories give another answer.
const char* const kSevenStories =
    R"({"storyCount": 7, "storyHeights": [3, 3, 3, 3, 3, 3, 3], "spanCalcDirection": 6,
        "spanShortDirection": 5, "shortSideSpanCount": 2, "columnGrade": "STKR400"})";

QString Item(const char* base, int item) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(item); }

class LimitsDialogTest : public FileScreenTest {
public:
    QString WriteBuilding(const QString& name, const char* json)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        return file.fileName();
    }

    // The file opened as from the command line, then through the screens to the result screen.
    void ReachResultOf(const QString& file)
    {
        ASSERT_TRUE(OpenBuildingFile(*context, file, nullptr));
        OpenScaleInput();
        PressCalculate();
        ASSERT_TRUE(Shown(screens::kLoadInput));
        Click(screens::kLoadInput, QStringLiteral("Command2"));
        Click(screens::kLoadInput, QStringLiteral("Command5"));
        ASSERT_TRUE(Shown(kResult));
    }

    void OpenDialog()
    {
        Click(kResult, QString::fromLatin1(kLimitsCommand));
        ASSERT_TRUE(Shown(kLimitsScreen));
    }

    QLineEdit* Box(const QString& name) { return Control<QLineEdit>(kLimitsScreen, name); }
    QLineEdit* LimitBox(LimitId id) { return Box(LimitBoxName(id)); }
    QComboBox* Ranks() { return Control<QComboBox>(kLimitsScreen, QString::fromLatin1(kMinRankList)); }
    QLineEdit* Tiers() { return Box(QString::fromLatin1(kColumnTiersBox)); }

    // The dialog open, showing these values.
    void ExpectDialogShows(const QString& drift, const QString& stiffness, const QString& strength,
                           const QString& deflection, const QString& rank, const QString& tiers)
    {
        EXPECT_EQ(LimitBox(LimitId::Drift)->text(), drift);
        EXPECT_EQ(LimitBox(LimitId::Stiffness)->text(), stiffness);
        EXPECT_EQ(LimitBox(LimitId::Strength)->text(), strength);
        EXPECT_EQ(LimitBox(LimitId::Deflection)->text(), deflection);
        EXPECT_EQ(Ranks()->currentText(), rank);
        EXPECT_EQ(Tiers()->text(), tiers);
    }

    // The dialog filled and closed with "Ｏ Ｋ".
    void SetLimits(const std::map<LimitId, QString>& limits, const QString& rank, const QString& tiers)
    {
        OpenDialog();
        for (const auto& [id, text] : limits) LimitBox(id)->setText(text);
        Ranks()->setCurrentText(rank);
        Tiers()->setText(tiers);
        Click(kLimitsScreen, QString::fromLatin1(kLimitsOkCommand));
        ASSERT_FALSE(Shown(kLimitsScreen));
    }

    bool SelectorRed(const QString& name)
    {
        auto* combo = Control<QComboBox>(kResult, name);
        return combo && combo->palette().color(QPalette::ButtonText) == QColor(255, 0, 0) && combo->font().bold();
    }
    bool ValueRed(const QString& name)
    {
        auto* box = Control<QLineEdit>(kResult, name);
        return box && box->palette().color(QPalette::Text) == QColor(255, 0, 0);
    }

    // Every selector on view marked as the engine judges its member by the limits in force.
    void ExpectSelectorMarksFollowTheLimits()
    {
        const DesignState& st = context->state;
        for (int s = 1; s <= st.storyCount; ++s) {
            SCOPED_TRACE("story " + std::to_string(s));
            const MemberVerdict girder = GirderVerdict(st, context->targets, s);
            const MemberVerdict column = ColumnVerdict(st, context->targets, s);
            EXPECT_EQ(SelectorRed(Item("Combo1", 8 - s)), !girder.ok);
            EXPECT_EQ(SelectorRed(Item("Combo2", 8 - s)), !column.ok);
            EXPECT_EQ(Control(kResult, Item("Combo1", 8 - s))->toolTip().toStdString(), girder.reason);
            EXPECT_EQ(Control(kResult, Item("Combo2", 8 - s))->toolTip().toStdString(), column.reason);
        }
    }
};

TEST_F(LimitsDialogTest, OpensWithTheValuesInForceAndTheProgramsDialogRules)
{
    ReachResultOf(kFourStoryOffice);
    context->targets = {.drift = 250, .stiffness = 0.75, .strength = 1.25, .deflection = 360,
                        .minRank = WidthThicknessRank::FB};
    context->columnTiers = 3;
    OpenDialog();
    EXPECT_EQ(modal.shown.back(), kLimitsScreen);
    ExpectDialogShows(QStringLiteral("250"), QStringLiteral("0.75"), QStringLiteral("1.25"), QStringLiteral("360"),
                      QStringLiteral("FB"), QStringLiteral("3"));
    EXPECT_TRUE(Control<QAbstractButton>(kLimitsScreen, QString::fromLatin1(kLimitsOkCommand))->text().contains("[Enter]"));
    EXPECT_TRUE(Control<QAbstractButton>(kLimitsScreen, QString::fromLatin1(kLimitsCancelCommand))->text().contains("[Esc]"));

    // Esc: nothing changes, the result screen comes back.
    LimitBox(LimitId::Drift)->setText(QStringLiteral("300"));
    const DesignTargets before = context->targets;
    Key(kLimitsScreen, Qt::Key_Escape);
    EXPECT_FALSE(Shown(kLimitsScreen));
    EXPECT_EQ(context->targets, before);
    EXPECT_EQ(context->columnTiers, 3);
    EXPECT_EQ(context->screens.lastActive(), kResult);
}

// Each bad field refused with a message naming it; the dialog stays with the focus on the
// field and nothing takes effect. The fields are checked from the top.
TEST_F(LimitsDialogTest, BadValuesAreRefusedByName)
{
    const struct Case {
        QString box;
        QString text;
        QString field;
    } cases[] = {
        {LimitBoxName(LimitId::Drift), QStringLiteral("abc"), QStringLiteral("層間変形角")},
        {LimitBoxName(LimitId::Drift), QStringLiteral("0"), QStringLiteral("層間変形角")},
        {LimitBoxName(LimitId::Drift), QStringLiteral("200x"), QStringLiteral("層間変形角")},
        {LimitBoxName(LimitId::Drift), QStringLiteral("2/250"), QStringLiteral("層間変形角")},
        {LimitBoxName(LimitId::Stiffness), QStringLiteral("-0.1"), QStringLiteral("剛性率")},
        {LimitBoxName(LimitId::Strength), QString(), QStringLiteral("柱梁耐力比")},
        {LimitBoxName(LimitId::Strength), QStringLiteral("inf"), QStringLiteral("柱梁耐力比")},
        {LimitBoxName(LimitId::Deflection), QStringLiteral("0"), QStringLiteral("大梁たわみ")},
        {QString::fromLatin1(kColumnTiersBox), QStringLiteral("0"), QStringLiteral("柱の段の階数")},
        {QString::fromLatin1(kColumnTiersBox), QStringLiteral("8"), QStringLiteral("柱の段の階数")},
        {QString::fromLatin1(kColumnTiersBox), QStringLiteral("2.5"), QStringLiteral("柱の段の階数")},
    };
    ReachResultOf(kFourStoryOffice);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString() + " = '" + c.text.toStdString() + "'");
        OpenDialog();
        Box(c.box)->setText(c.text);
        messages.log.clear();
        Click(kLimitsScreen, QString::fromLatin1(kLimitsOkCommand));
        ASSERT_EQ(messages.log.size(), 1u);
        EXPECT_EQ(messages.log[0].caption, kLimitsMessageCaption);
        EXPECT_EQ(messages.log[0].icon, MessageIcon::Exclamation);
        EXPECT_TRUE(messages.log[0].text.startsWith("「" + c.field + "」")) << messages.log[0].text.toStdString();
        EXPECT_TRUE(Shown(kLimitsScreen));
        EXPECT_EQ(FocusName(kLimitsScreen), c.box);
        EXPECT_EQ(context->targets, DesignTargets{});
        EXPECT_EQ(context->columnTiers, 1);
        Click(kLimitsScreen, QString::fromLatin1(kLimitsCancelCommand));
    }
    // The message says what the field takes: the drift also as a reciprocal.
    OpenDialog();
    LimitBox(LimitId::Drift)->setText(QStringLiteral("abc"));
    messages.log.clear();
    Click(kLimitsScreen, QString::fromLatin1(kLimitsOkCommand));
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_TRUE(messages.log[0].text.contains(QStringLiteral("「1/200」"))) << messages.log[0].text.toStdString();
    Click(kLimitsScreen, QString::fromLatin1(kLimitsCancelCommand));

    // Zero is a stiffness or strength limit one may ask for; full-width digits read as typed;
    // the drift and the deflection as engineers write them.
    SetLimits({{LimitId::Stiffness, QStringLiteral("0")}, {LimitId::Drift, QStringLiteral("２５０")}},
              QStringLiteral("指定なし"), QStringLiteral(" ２ "));
    EXPECT_EQ(context->targets, (DesignTargets{.drift = 250, .stiffness = 0}));
    EXPECT_EQ(context->columnTiers, 2);
    SetLimits({{LimitId::Drift, QStringLiteral("1/300")}, {LimitId::Deflection, QStringLiteral("L/360")}},
              QStringLiteral("指定なし"), QStringLiteral("2"));
    EXPECT_EQ(context->targets, (DesignTargets{.drift = 300, .stiffness = 0, .deflection = 360}));
    SetLimits({{LimitId::Drift, QStringLiteral("１／２５０")}, {LimitId::Deflection, QStringLiteral("1/250")}},
              QStringLiteral("指定なし"), QStringLiteral("2"));
    EXPECT_EQ(context->targets, (DesignTargets{.drift = 250, .stiffness = 0, .deflection = 250}));
}

// "Ｏ Ｋ" judges every mark again at once: the values against the new limits and the
// selectors against the member checks with the new deflection limit and rank.
TEST_F(LimitsDialogTest, OkJudgesEveryMarkAgain)
{
    ReachResultOf(kFourStoryOffice);
    const DesignState& st = context->state;
    ASSERT_GE(st.storyDriftInverse[3], 200);
    ASSERT_LT(st.storyDriftInverse[3], 250);
    EXPECT_FALSE(ValueRed(Item("Text3", 7 - 3)));
    ExpectSelectorMarksFollowTheLimits();
    EXPECT_FALSE(SelectorRed(Item("Combo1", 8 - 4))) << "the roof girder passes the usual limits";

    SetLimits({{LimitId::Drift, QStringLiteral("250")}, {LimitId::Deflection, QStringLiteral("100000")}},
              QStringLiteral("FA"), QStringLiteral("1"));
    EXPECT_EQ(context->targets, (DesignTargets{.drift = 250, .deflection = 100000, .minRank = WidthThicknessRank::FA}));
    EXPECT_TRUE(ValueRed(Item("Text3", 7 - 3)));
    ExpectSelectorMarksFollowTheLimits();
    EXPECT_TRUE(SelectorRed(Item("Combo1", 8 - 4)));
    EXPECT_TRUE(Control(kResult, Item("Combo1", 8 - 4))->toolTip().contains(QStringLiteral("たわみ")));

    // Back to the usual limits: the marks follow again.
    SetLimits({{LimitId::Drift, QStringLiteral("200")}, {LimitId::Deflection, QStringLiteral("300")}},
              QStringLiteral("指定なし"), QStringLiteral("1"));
    EXPECT_FALSE(ValueRed(Item("Text3", 7 - 3)));
    EXPECT_FALSE(SelectorRed(Item("Combo1", 8 - 4)));
    ExpectSelectorMarksFollowTheLimits();
}

// The dialog is the result screen's own: it opens centred over the screen, and closing it
// (Ｏ Ｋ or 中 止) brings no notice and no fresh preparation; the marks follow the new
// limits at once and the focus stays where it was. No rank asked for reads "指定なし".
TEST_F(LimitsDialogTest, ClosingLeavesTheResultScreenAsItWas)
{
    ReachResultOf(kFourStoryOffice);
    Screen* result = LoadedScreen(kResult);
    ASSERT_NE(result, nullptr);
    const QString girderChoice = Control<QComboBox>(kResult, Item("Combo1", 8 - 2))->currentText();
    for (const char* close : {kLimitsCancelCommand, kLimitsOkCommand}) {
        SCOPED_TRACE(close);
        messages.log.clear();
        OpenDialog();
        Screen* dialog = LoadedScreen(kLimitsScreen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_LE((dialog->frameGeometry().center() - result->frameGeometry().center()).manhattanLength(), 4);
        EXPECT_EQ(Ranks()->currentText(), QStringLiteral("指定なし"));
        LimitBox(LimitId::Drift)->setText(QStringLiteral("1/250"));
        Click(kLimitsScreen, QString::fromLatin1(close));
        EXPECT_FALSE(Shown(kLimitsScreen));
        EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front().toStdString();
        EXPECT_EQ(FocusName(kResult), QString::fromLatin1(kLimitsCommand)) << "the command clicked keeps the focus";
        EXPECT_EQ(context->screens.lastActive(), kResult);
        EXPECT_EQ(Control<QComboBox>(kResult, Item("Combo1", 8 - 2))->currentText(), girderChoice);
    }
    EXPECT_EQ(context->targets.drift, 250);
    EXPECT_TRUE(ValueRed(Item("Text3", 7 - 3))) << "the story's drift misses 1/250 at once";
}

// The next optimum uses the tiers set: columns change only at stories 1, 3, 5 and 7.
TEST_F(LimitsDialogTest, OptimumUsesTheColumnTiersSet)
{
    ReachResultOf(WriteBuilding(QStringLiteral("seven.json"), kSevenStories));
    const OptimiseOutcome single = OptimiseSections(context->state, {}, 1);
    const OptimiseOutcome paired = OptimiseSections(context->state, {}, 2);
    ASSERT_TRUE(single.found);
    ASSERT_TRUE(paired.found);
    ASSERT_NE(single.columnRows, paired.columnRows) << "the fixture shows the tiers";

    SetLimits({}, QStringLiteral("指定なし"), QStringLiteral("2"));
    Click(kResult, QString::fromLatin1(kOptimiseCommand));
    const DesignState& st = context->state;
    for (int s = 1; s <= 7; ++s) {
        SCOPED_TRACE("story " + std::to_string(s));
        EXPECT_EQ(st.girderSectionIndex[s], paired.girderRows[s]);
        EXPECT_EQ(st.columnSectionIndex[s], paired.columnRows[s]);
        if (s % 2 == 0) {
            EXPECT_EQ(st.columnSectionIndex[s], st.columnSectionIndex[s - 1]);
        }
    }
    ExpectSelectorMarksFollowTheLimits();
}

// "入力保存" keeps the limits and tiers on screen; opening the file brings them back, and a
// file without them brings back the defaults.
TEST_F(LimitsDialogTest, SavedLimitsAndTiersComeBackWithTheFile)
{
    ASSERT_TRUE(dir.isValid());
    ReachResultOf(kFourStoryOffice);
    SetLimits({{LimitId::Drift, QStringLiteral("250")},
               {LimitId::Stiffness, QStringLiteral("0.7")},
               {LimitId::Strength, QStringLiteral("1.3")},
               {LimitId::Deflection, QStringLiteral("250")}},
              QStringLiteral("FB"), QStringLiteral("3"));
    const DesignTargets set{.drift = 250, .stiffness = 0.7, .strength = 1.3, .deflection = 250,
                            .minRank = WidthThicknessRank::FB};
    const QString file = Path(QStringLiteral("limits.k9.json"));
    dialogs.answers.push_back(file);
    Click(kResult, QString::fromLatin1(kSaveInputCommand));
    ASSERT_TRUE(QFile::exists(file));

    // The next day: a fresh program opens the file.
    SetUp();
    ReachResultOf(file);
    EXPECT_EQ(context->targets, set);
    EXPECT_EQ(context->columnTiers, 3);
    OpenDialog();
    ExpectDialogShows(QStringLiteral("250"), QStringLiteral("0.7"), QStringLiteral("1.3"), QStringLiteral("250"),
                      QStringLiteral("FB"), QStringLiteral("3"));
    Click(kLimitsScreen, QString::fromLatin1(kLimitsCancelCommand));

    // A file without limits: the defaults, whatever was in force before.
    ASSERT_TRUE(OpenBuildingFile(*context, kFourStoryOffice, nullptr));
    EXPECT_EQ(context->targets, DesignTargets{});
    EXPECT_EQ(context->columnTiers, 1);
}

}  // namespace
}  // namespace tavro::test
