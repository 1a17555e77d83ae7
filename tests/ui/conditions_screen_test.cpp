// The dialog of the design conditions opened from the scale input screen: every field named
// for a screen reader, bad values refused by name, the conditions used by the next calculation,
// kept in the building file and brought back on opening it, and named on the result screen.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "engine/design_conditions.h"
#include "file_screen_test_fixture.h"
#include "ui/conditions_screen.h"
#include "ui/result_screen.h"

namespace tavro::test {
namespace {

using screens::kResult;

const QString kFourStoryOffice = QStringLiteral(TAVRO_EXAMPLES_DIR "/four-story-office.json");

class ConditionsDialogTest : public FileScreenTest {
public:
    void OpenDialog()
    {
        Click(screens::kScaleInput, QString::fromLatin1(kConditionsCommand));
        ASSERT_TRUE(Shown(kConditionsScreen));
    }

    QLineEdit* Box(const char* name) { return Control<QLineEdit>(kConditionsScreen, QString::fromLatin1(name)); }
    QComboBox* List(const char* name) { return Control<QComboBox>(kConditionsScreen, QString::fromLatin1(name)); }

    void PressOk() { Click(kConditionsScreen, QString::fromLatin1(kConditionsOkCommand)); }

    // From the scale input screen, with the building on it, to the result screen.
    void CalculateToResult()
    {
        PressCalculate();
        ASSERT_TRUE(Shown(screens::kLoadInput));
        Click(screens::kLoadInput, QStringLiteral("Command2"));
        Click(screens::kLoadInput, QStringLiteral("Command5"));
        ASSERT_TRUE(Shown(kResult));
    }

    QString ConditionsLine() { return Control<QLabel>(kResult, QString::fromLatin1(kConditionsLabel))->toolTip(); }
};

TEST_F(ConditionsDialogTest, EveryFieldIsNamedAndTheDefaultsAreShown)
{
    ASSERT_TRUE(OpenBuildingFile(*context, kFourStoryOffice, nullptr));
    OpenScaleInput();
    OpenDialog();
    for (QWidget* field : Control(kConditionsScreen, QString::fromLatin1(kZoneBox))->parentWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field)) {
            EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
        }
    }
    EXPECT_EQ(Box(kZoneBox)->accessibleName(), QStringLiteral("地震地域係数 Z"));
    EXPECT_EQ(Box(kZoneBox)->text(), QStringLiteral("1"));
    EXPECT_EQ(Box(kC0Box)->text(), QString());
    EXPECT_EQ(Box(kWindSpeedBox)->text(), QString());
    EXPECT_EQ(List(kRouteList)->currentText(), QStringLiteral("2"));
    EXPECT_EQ(List(kGirderGradeList)->currentText(), QStringLiteral("SN400B"));

    // Esc: nothing changes.
    Box(kZoneBox)->setText(QStringLiteral("0.8"));
    Key(kConditionsScreen, Qt::Key_Escape);
    EXPECT_FALSE(Shown(kConditionsScreen));
    EXPECT_TRUE(context->state.conditions == DesignConditions{});
}

// Each bad field refused with a message naming it; the dialog stays with the focus on the field.
TEST_F(ConditionsDialogTest, BadValuesAreRefusedByName)
{
    const struct Case {
        const char* box;
        QString text;
        QString field;
    } cases[] = {
        {kZoneBox, QStringLiteral("0.6"), QStringLiteral("地震地域係数 Z")},
        {kZoneBox, QStringLiteral("abc"), QStringLiteral("地震地域係数 Z")},
        {kC0Box, QStringLiteral("0.1"), QStringLiteral("標準せん断力係数 C0")},
        {kSnowDepthBox, QStringLiteral("-5"), QStringLiteral("垂直積雪量")},
        {kSnowWeightBox, QStringLiteral("0"), QStringLiteral("積雪の単位荷重")},
        {kWindSpeedBox, QStringLiteral("50"), QStringLiteral("基準風速 V0")},
    };
    ASSERT_TRUE(OpenBuildingFile(*context, kFourStoryOffice, nullptr));
    OpenScaleInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.text.toStdString() + "'");
        OpenDialog();
        Box(c.box)->setText(c.text);
        messages.log.clear();
        PressOk();
        ASSERT_EQ(messages.log.size(), 1u);
        EXPECT_EQ(messages.log[0].caption, kConditionsMessageCaption);
        EXPECT_TRUE(messages.log[0].text.startsWith("「" + c.field + "」")) << messages.log[0].text.toStdString();
        EXPECT_TRUE(Shown(kConditionsScreen));
        EXPECT_EQ(FocusName(kConditionsScreen), QString::fromLatin1(c.box));
        EXPECT_TRUE(context->state.conditions == DesignConditions{});
        Click(kConditionsScreen, QString::fromLatin1(kConditionsCancelCommand));
    }
}

// Set in the dialog, the conditions drive the calculation, are named on the result screen,
// survive "入力保存" and come back when a fresh program opens the file.
TEST_F(ConditionsDialogTest, ConditionsRoundTripThroughTheFile)
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(OpenBuildingFile(*context, kFourStoryOffice, nullptr));
    OpenScaleInput();
    CalculateToResult();
    EXPECT_EQ(ConditionsLine(), QString()) << "the defaults name nothing";
    const double defaultShear = context->state.storyShears[1];

    // Again, with the conditions set before the calculation.
    SetUp();
    ASSERT_TRUE(OpenBuildingFile(*context, kFourStoryOffice, nullptr));
    OpenScaleInput();
    OpenDialog();
    Box(kZoneBox)->setText(QStringLiteral("０．８"));  // full-width digits read as typed
    List(kSoilList)->setCurrentIndex(2);
    List(kRouteList)->setCurrentText(QStringLiteral("1-1"));
    Box(kSnowDepthBox)->setText(QStringLiteral("60"));
    Box(kWindSpeedBox)->setText(QStringLiteral("34"));
    List(kRoughnessList)->setCurrentText(QStringLiteral("II"));
    List(kGirderGradeList)->setCurrentText(QStringLiteral("SN490B"));
    List(kColumnGradeList)->setCurrentText(QStringLiteral("BCP325"));
    PressOk();
    ASSERT_FALSE(Shown(kConditionsScreen));
    DesignConditions set;
    set.seismicZone = 0.8;
    set.soilType = 2;
    set.route = DesignRoute::Route11;
    set.snow.depthCm = 60;
    set.wind = WindConditions{34, 2};
    set.girderGrade = GirderGrade::SN490B;
    EXPECT_TRUE(context->state.conditions == set);

    CalculateToResult();
    EXPECT_EQ(context->state.columnSteelGrade, "BCP325");
    EXPECT_NE(context->state.storyShears[1], defaultShear);
    EXPECT_TRUE(ConditionsLine().startsWith(QStringLiteral("設計条件: Z = 0.8、第2種地盤"))) << ConditionsLine().toStdString();
    EXPECT_TRUE(ConditionsLine().contains(QStringLiteral("大梁 SN490B")));

    const QString file = Path(QStringLiteral("conditions.k9.json"));
    dialogs.answers.push_back(file);
    Click(kResult, QString::fromLatin1(kSaveInputCommand));
    ASSERT_TRUE(QFile::exists(file));

    // The next day: a fresh program opens the file.
    SetUp();
    ASSERT_TRUE(OpenBuildingFile(*context, file, nullptr));
    EXPECT_TRUE(context->state.conditions == set);
    OpenScaleInput();
    OpenDialog();
    EXPECT_EQ(Box(kZoneBox)->text(), QStringLiteral("0.8"));
    EXPECT_EQ(List(kRouteList)->currentText(), QStringLiteral("1-1"));
    EXPECT_EQ(Box(kWindSpeedBox)->text(), QStringLiteral("34"));
    EXPECT_EQ(List(kColumnGradeList)->currentText(), QStringLiteral("BCP325"));
    Click(kConditionsScreen, QString::fromLatin1(kConditionsCancelCommand));
    CalculateToResult();
    EXPECT_EQ(context->state.columnSteelGrade, "BCP325");
}

}  // namespace
}  // namespace tavro::test
