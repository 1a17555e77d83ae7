// Building files on the screens: a building typed, saved and opened again is the same
// building (state, sheet, and what the calculator prints from the file); opening fills the
// screens as if typed and survives exactly until the user has seen it; a bad file or a
// failed save is named in a message and changes nothing.
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "cli/hostile_files.h"
#include "cli/state_json.h"
#include "mocks/fixed_report_folder.h"
#include "mocks/recording_message_boxes.h"
#include "platform/file_dialogs.h"
#include "platform/report_folder.h"
#include "report/result_sheet.h"
#include "file_screen_test_fixture.h"
#include "ui/result_screen.h"
#include "ui/scale_input.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kResult;
using screens::kScaleInput;
using screens::kStart;


// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so
// callers cannot tell it apart from an empty file.
std::string ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// Writes the bytes over any earlier content. A failed open ends only this helper through the
// assertion; the calling test still goes on.
void WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The sheet of a state, without touching it (the sheet caps drifts in the state it is given).
std::vector<std::string> SheetOf(DesignState state) { return BuildResultSheet(state); }

// Extends FileScreenTest with helpers that read controls by screen and object name, and that open
// files the way a user would, by button or by drop.
class BuildingFileTest : public FileScreenTest {
public:
    // Gives the shown text of a line edit or the current text of a combo box. Any other widget
    // type gives an empty string.
    QString Text(const QString& screen, const QString& name)
    {
        QWidget* w = Control(screen, name);
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
        return {};
    }

    // The radio button is dereferenced without a check, so the option must exist on the scale
    // input screen.
    bool Checked(const QString& option) { return Control<QRadioButton>(kScaleInput, option)->isChecked(); }

    void OpenWithButton(const QString& path)
    {
        // The path is queued as the scripted dialog's answer before the click, so the dialog
        // raised by the open command returns it.
        dialogs.answers.push_back(path);
        Click(kScaleInput, QString::fromLatin1(kOpenFileCommand));
    }

    // A file dragged onto the widget and dropped; true when the drag was taken.
    static bool DropFile(QWidget* widget, const QString& path)
    {
        // Both events point at this stack MIME data, so it must outlive both sends.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        // The drop is sent even when the enter was refused. The result therefore tells only
        // whether the drag was taken, not whether the file opened.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drop);
        return enter.isAccepted();
    }


    // Three stories typed with pinned bases and BCR295, mixed loads with a special roof
    // load, one girder changed on the result screen and re-checked.
    void TypeAndCalculateBuilding()
    {
        OpenScaleInput();
        // The second height has a leading space. After reopening, the test expects "3.25", so what
        // round-trips is the value, not the typed text.
        FillScaleInput(3, {QStringLiteral("3.6"), QStringLiteral(" 3.25"), QStringLiteral("3")}, QStringLiteral("7.2"),
                       QStringLiteral("6"), QStringLiteral("3"));
        Click(kScaleInput, QStringLiteral("Option1"));
        Click(kScaleInput, QStringLiteral("Option4"));
        PressCalculate();
        Choose(kLoadInput, QStringLiteral("Combo1_4"), QStringLiteral("折版・ルーフデッキ等"));
        // Text5_4 is typed only after this choice. After reopening it is expected on view again
        // with 180 in it.
        Choose(kLoadInput, QStringLiteral("Combo2_4"), QStringLiteral("特殊荷重"));
        Type(kLoadInput, QStringLiteral("Text5_4"), QStringLiteral("180"));
        Choose(kLoadInput, QStringLiteral("Combo2_5"), QStringLiteral("店  舗"));
        Choose(kLoadInput, QStringLiteral("Combo1_6"), QStringLiteral("コンクリートスラブ150mm"));
        Calculate();
        // The assertion guarantees a next entry exists. Story 2's girder then moves one entry down
        // its list, so the saved building carries a section other than the one the calculation
        // picked.
        auto* girder = Control<QComboBox>(kResult, QStringLiteral("Combo1_6"));  // story 2
        ASSERT_GT(girder->count(), girder->currentIndex() + 1);
        Choose(kResult, QStringLiteral("Combo1_6"), girder->itemText(girder->currentIndex() + 1));
        Click(kResult, QStringLiteral("Command1"));
    }
};

// Types, saves, reopens in a fresh program and recalculates. It then compares the state JSON and
// the sheet with the typed ones, and compares the external calculator's stdout too.
TEST_F(BuildingFileTest, TypedSavedAndOpenedIsTheSameBuilding)
{
    ASSERT_TRUE(dir.isValid());
    TypeAndCalculateBuilding();
    // Both snapshots are taken before saving, so the save cannot change what they are compared
    // against.
    const std::string typedState = cli::DesignStateJson(context->state);
    const std::vector<std::string> typedSheet = SheetOf(context->state);

    const QString file = Path(QStringLiteral("building.json"));
    dialogs.answers.push_back(file);
    Click(kResult, QString::fromLatin1(kSaveInputCommand));
    ASSERT_EQ(dialogs.proposed.size(), 1u);
    // The proposed name comes from the story count, 3 here, and sits in the report folder. The
    // queued answer still decides where the file goes.
    EXPECT_EQ(dialogs.proposed[0], Path(QStringLiteral("仮定断面_3階.k9.json")));
    ASSERT_TRUE(QFile::exists(file));
    // Exactly one file in the folder shows the save left nothing beside its target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";

    // The next day: a fresh program, the file opened on the scale input screen.
    SetUp();
    OpenScaleInput();
    OpenWithButton(file);
    // The story-count list is expected off view while still holding 3; opening fills controls
    // whether shown or not.
    EXPECT_FALSE(OnView(kScaleInput, QStringLiteral("Combo1")));
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Combo1")), QStringLiteral("3"));
    EXPECT_EQ(context->state.storyCount, 3);
    EXPECT_FALSE(OnView(kScaleInput, QStringLiteral("Text1_4")));
    // Text1_5 to Text1_7 hold the heights in reverse of the order given to FillScaleInput (3,
    // 3.25, 3.6). Text1_4 is off view for three stories.
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_5")), QStringLiteral("3"));
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_6")), QStringLiteral("3.25"));
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_7")), QStringLiteral("3.6"));
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_8")), QStringLiteral("7.2"));
    EXPECT_TRUE(Checked(QStringLiteral("Option1")));
    EXPECT_TRUE(Checked(QStringLiteral("Option4")));
    // After opening, focus is expected on Text1_5, the first height box in view.
    EXPECT_EQ(FocusName(kScaleInput), QStringLiteral("Text1_5"));

    PressCalculate();
    ASSERT_TRUE(Shown(kLoadInput));
    EXPECT_EQ(Text(kLoadInput, QStringLiteral("Combo1_4")), QStringLiteral("折版・ルーフデッキ等"));
    EXPECT_EQ(Text(kLoadInput, QStringLiteral("Combo2_4")), QStringLiteral("特殊荷重"));
    EXPECT_TRUE(OnView(kLoadInput, QStringLiteral("Text5_4")));
    EXPECT_EQ(Text(kLoadInput, QStringLiteral("Text5_4")), QStringLiteral("180"));
    EXPECT_EQ(Text(kLoadInput, QStringLiteral("Combo2_5")), QStringLiteral("店  舗"));
    EXPECT_EQ(Text(kLoadInput, QStringLiteral("Combo1_6")), QStringLiteral("コンクリートスラブ150mm"));
    Calculate();
    // Equal JSON and sheet mean the reopened building calculates to the typed state, including the
    // changed story-2 girder.
    EXPECT_EQ(cli::DesignStateJson(context->state), typedState);
    EXPECT_EQ(SheetOf(context->state), typedSheet);

    // The calculator prints the same sheet from the file.
    QProcess calc;
    // The calculator runs with the saved file as its only argument and gets up to 30 seconds to
    // finish.
    calc.start(QStringLiteral(TAVRO_K9_CALC), {file});
    ASSERT_TRUE(calc.waitForFinished(30000));
    // Its stderr is attached, so a non-zero exit shows the calculator's own reason.
    EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    std::string printed;
    // The expected output is every sheet line followed by a newline, the last one included.
    for (const std::string& line : typedSheet) printed += line + "\n";
    EXPECT_EQ(calc.readAllStandardOutput().toStdString(), printed);
}

// Named on the command line before the start screen's OK: shown when the scale screen
// first appears; its sections re-checked on the result screen as the calculator does.
TEST_F(BuildingFileTest, CommandLineFileShowsItsSectionsRechecked)
{
    const QString file = QStringLiteral(TAVRO_EXAMPLES_DIR "/four-story-office-chosen-sections.json");
    // The path is still found with an option before it. The program name alone gives no file.
    EXPECT_EQ(BuildingFileArgument({QStringLiteral("tavro_k9"), QStringLiteral("--x"), file}), file);
    EXPECT_EQ(BuildingFileArgument({QStringLiteral("tavro_k9")}), std::nullopt);
    // The file is opened before any scale screen exists, with no parent for messages. The next
    // OpenScaleInput shows it: this four-story file puts 3 in Text1_4.
    ASSERT_TRUE(OpenBuildingFile(*context, file, nullptr));
    OpenScaleInput();
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_4")), QStringLiteral("3"));
    PressCalculate();
    Calculate();

    // The expected state is computed as the calculator does it: the same bytes are parsed and
    // passed to CalculateDesign, and the screens must match exactly.
    const ParsedRequest parsed = ParseCalcRequest(ReadAll(file));
    ASSERT_TRUE(parsed.ok);
    DesignState expected;
    ASSERT_TRUE(cli::CalculateDesign(parsed.request, expected));
    EXPECT_EQ(cli::DesignStateJson(context->state), cli::DesignStateJson(expected));
    // The result screen's Combo1_4 must show the name at index girderSections[3] of the calculated
    // section names.
    EXPECT_EQ(Text(kResult, QStringLiteral("Combo1_4")),
              QString::fromStdString(expected.girderSectionNames[parsed.request.girderSections[3]]));
}

// Once seen, the building is the user's: every later activation follows the screens' rules.
TEST_F(BuildingFileTest, ScreenRulesApplyUnchangedOnceTheBuildingWasShown)
{
    const QString file = QStringLiteral(TAVRO_EXAMPLES_DIR "/seven-story-mixed-uses.json");
    OpenScaleInput();
    OpenWithButton(file);
    PressCalculate();
    const QString fileUse = Text(kLoadInput, QStringLiteral("Combo2_1"));
    Calculate();
    // Going back to load input resets the lists to their first choices, whatever the file held.
    // The file's use is printed only when the check fails.
    Click(kResult, QStringLiteral("Command6"));  // 荷重条件の変更: the lists at their first choices
    EXPECT_EQ(Text(kLoadInput, QStringLiteral("Combo1_0")), QStringLiteral("デッキPL (コンクリート50mm)"));
    EXPECT_EQ(Text(kLoadInput, QStringLiteral("Combo2_1")), QStringLiteral("事務所")) << "file had " << fileUse.toStdString();
    // Going back to scale input empties the scale screen, and the opened building is dropped with
    // it.
    Click(kLoadInput, QStringLiteral("Command4"));  // 規模データ変更: an empty scale screen
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Combo1")), QStringLiteral("0"));
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_8")), QString());
    EXPECT_FALSE(context->openedBuilding.has_value());

    // Opened, then "再入力" before going on: the file's loads do not come back either.
    OpenWithButton(file);
    // "再入力" straight after opening, before calculating, must also drop the building.
    Click(kScaleInput, QStringLiteral("Command3"));
    EXPECT_FALSE(context->openedBuilding.has_value());
}

TEST_F(BuildingFileTest, FileDroppedOnTheScaleScreenOpens)
{
    OpenScaleInput();
    QLineEdit* box = Control<QLineEdit>(kScaleInput, QStringLiteral("Text1_8"));
    // The drop lands on a line edit and still opens the one-story file. That file shows 1 story,
    // hides Text1_6 and fills the span box.
    EXPECT_TRUE(DropFile(box, QStringLiteral(TAVRO_EXAMPLES_DIR "/one-story-workshop.json")));
    EXPECT_EQ(Text(kScaleInput, QStringLiteral("Combo1")), QStringLiteral("1"));
    EXPECT_FALSE(OnView(kScaleInput, QStringLiteral("Text1_6")));
    EXPECT_FALSE(box->text().isEmpty());
}

// One failing case: a label that is also the trace text and the file name, and the bytes to write.
struct BadFile {
    const char* name;
    const char* content;  // nullptr: no file at all
};

// Each entry fails differently: truncated JSON, an extra key, a story count out of range, a roof
// finish missing from the lists, and no file at all.
const BadFile kBadFiles[] = {
    {"malformed JSON", R"({"storyCount": 2, "storyHeights": [3.5, )"},
    {"unknown key", R"({"storyCount": 1, "storyHeights": [3], "spanCalcDirection": 6, "spanShortDirection": 6,
                        "shortSideSpanCount": 2, "colour": "red"})"},
    {"value out of range", R"({"storyCount": 8})"},
    {"finish not in the lists", R"({"storyCount": 1, "storyHeights": [3], "spanCalcDirection": 6,
                                    "spanShortDirection": 6, "shortSideSpanCount": 2,
                                    "roof": {"finish": "瓦屋根"}})"},
    {"not there", nullptr},
};

TEST_F(BuildingFileTest, BadFileOpensNothingAndNamesFileAndField)
{
    for (const BadFile& c : kBadFiles) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The case name becomes the file name, so the message can be checked for the full path.
        const QString file = Path(QString::fromUtf8(c.name) + QStringLiteral(".json"));
        if (c.content) WriteFile(file, c.content);
        OpenScaleInput();
        // These typed values must survive the failed open unchanged.
        Choose(kScaleInput, QStringLiteral("Combo1"), QStringLiteral("2"));
        Type(kScaleInput, QStringLiteral("Text1_6"), QStringLiteral("4.5"));
        // Cleared so that only messages raised by the open are counted.
        messages.log.clear();

        OpenWithButton(file);
        ASSERT_EQ(messages.log.size(), 1u);
        const ShownMessage& shown = messages.log.front();
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("ファイルを開けません。\n"))) << shown.text.toStdString();
        if (c.content) {
            // The calculator's own wording: "FILE: where: message".
            const ParsedRequest parsed = ParseCalcRequest(c.content);
            ASSERT_FALSE(parsed.ok);
            // The expected tail comes from the same parser: the path, then "where: " only when the
            // parser names a place, then its message.
            const std::string where = parsed.error.where.empty() ? "" : parsed.error.where + ": ";
            EXPECT_TRUE(shown.text.endsWith(file + ": " + QString::fromStdString(where + parsed.error.message)))
                << shown.text.toStdString();
        } else {
            // With no file there is no parser wording to compare, so only the path is checked.
            EXPECT_TRUE(shown.text.contains(file)) << shown.text.toStdString();
        }
        // The screen and state keep the typed 2 stories and 4.5, the span box stays blank, and no
        // building is opened.
        EXPECT_EQ(Text(kScaleInput, QStringLiteral("Combo1")), QStringLiteral("2"));
        EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_6")), QStringLiteral("4.5"));
        EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_8")), QString());
        EXPECT_EQ(context->state.storyCount, 2);
        EXPECT_FALSE(context->openedBuilding.has_value());
    }
}

// Files no one writes by hand, from the command line, the open button and a drop: one
// message naming the file and the reason, nothing opened, the screen as it was.
TEST_F(BuildingFileTest, HostileFileOpensNothingHoweverItComes)
{
    enum class Way { CommandLine, Button, Drop };
    for (const test::HostileFile& hostile : test::HostileFiles()) {
        for (const Way way : {Way::CommandLine, Way::Button, Way::Drop}) {
            // The way's number appears in the trace: 0 command line, 1 button, 2 drop.
            SCOPED_TRACE(std::string(hostile.name) + ", way " + std::to_string(static_cast<int>(way)));
            SetUp();
            const QString file = Path(QStringLiteral("hostile.k9.json"));
            ASSERT_TRUE(test::MakeHostileFile(hostile, file.toStdString()));
            if (way == Way::CommandLine) {
                // The open fails with the start screen as parent. Nothing is typed on this way, so
                // the scale screen is expected empty: 0 stories and blank boxes.
                EXPECT_FALSE(OpenBuildingFile(*context, file, context->screens.Get(kStart)));
                OpenScaleInput();
            } else {
                OpenScaleInput();
                Choose(kScaleInput, QStringLiteral("Combo1"), QStringLiteral("2"));
                Type(kScaleInput, QStringLiteral("Text1_6"), QStringLiteral("4.5"));
                messages.log.clear();
                if (way == Way::Button) OpenWithButton(file);
                else DropFile(Control(kScaleInput, QStringLiteral("Text1_8")), file);
            }
            // The file is removed before the checks, so an assertion that ends the test still
            // leaves the folder clean.
            QFile::remove(file);
            ASSERT_EQ(messages.log.size(), 1u);
            // Only the start of the message is compared: the fixed line, the path, ": ", then the
            // hostile file's own text. More may follow.
            const QString expected = QStringLiteral("ファイルを開けません。\n") + file + ": " + QString::fromStdString(hostile.says);
            EXPECT_TRUE(messages.log.front().text.startsWith(expected)) << messages.log.front().text.toStdString();
            EXPECT_EQ(messages.log.front().icon, MessageIcon::Exclamation);
            EXPECT_FALSE(context->openedBuilding.has_value());
            // Values are typed only on the button and drop ways, so only those keep 2 and 4.5.
            const bool typed = way != Way::CommandLine;
            EXPECT_EQ(Text(kScaleInput, QStringLiteral("Combo1")), typed ? QStringLiteral("2") : QStringLiteral("0"));
            EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_6")), typed ? QStringLiteral("4.5") : QString());
            EXPECT_EQ(Text(kScaleInput, QStringLiteral("Text1_8")), QString());
            EXPECT_EQ(context->state.storyCount, typed ? 2 : 0);
        }
    }
}

TEST_F(BuildingFileTest, FailedSaveWritesNothingAndSaysWhy)
{
    struct Case {
        const char* name;
        const char* span;               // typed long-side spacing
        // No answer stands for the user cancelling the dialog.
        std::optional<QString> answer;  // of the save dialog
        QString says;                   // the message holds it; empty = no message
        bool asked;                     // the dialog came up
    };
    // The folder does not exist, so the write fails and the system's reason ends up in the
    // message.
    const QString missingFolder = Path(QStringLiteral("gone/b.json"));
    const Case cases[] = {
        {"cancelled", "6", std::nullopt, {}, true},
        {"folder missing", "6", missingFolder, missingFolder + ": No such file or directory", true},
        {"span the calculator refuses", "0", Path(QStringLiteral("b.json")),
         QStringLiteral("入力保存できません。\nspanCalcDirection: must be a number greater than 0 (m), got 0"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        OpenScaleInput();
        FillScaleInput(1, {QStringLiteral("3")}, QString::fromLatin1(c.span), QStringLiteral("5"), QStringLiteral("2"));
        PressCalculate();
        Calculate();
        messages.log.clear();
        dialogs.answers.push_back(c.answer);
        Click(kResult, QString::fromLatin1(kSaveInputCommand));
        // The refused span fails before the dialog, so nothing is proposed.
        EXPECT_EQ(dialogs.proposed.size(), c.asked ? 1u : 0u);
        if (c.says.isEmpty()) {
            EXPECT_TRUE(messages.log.empty());
        } else {
            ASSERT_EQ(messages.log.size(), 1u);
            EXPECT_TRUE(messages.log[0].text.contains(c.says)) << messages.log[0].text.toStdString();
        }
        // After every case the folder holds neither file nor subfolder, so the missing folder is
        // not created either.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
}

// A second start while the program runs ends without a word, but a building file it was
// asked to open is named in a message rather than dropped in silence.
TEST(SecondCopy, TellsOfAFileItWasAskedToOpenAndOfNothingElse)
{
    // A second copy speaks only when an argument names a building file; options alone keep it
    // silent.
    const struct {
        const char* name;
        QStringList arguments;
        bool tells;
    } cases[] = {
        {"no arguments", {QStringLiteral("tavro_k9")}, false},
        {"options only", {QStringLiteral("tavro_k9"), QStringLiteral("--reverse")}, false},
        {"a building file", {QStringLiteral("tavro_k9"), QStringLiteral("/home/a/仮定断面_4階.k9.json")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBoxes messages;
        // The return value says whether it told, and exactly one message must exist when it did.
        EXPECT_EQ(TellFileNotOpenedInSecondCopy(messages, c.arguments), c.tells);
        ASSERT_EQ(messages.log.size(), c.tells ? 1u : 0u);
        if (c.tells) {
            // The message quotes the full path as it was given.
            EXPECT_TRUE(messages.log[0].text.contains(QStringLiteral("「/home/a/仮定断面_4階.k9.json」は開いていません")))
                << messages.log[0].text.toStdString();
            EXPECT_EQ(messages.log[0].icon, MessageIcon::Exclamation);
        }
    }
}

}  // namespace
}  // namespace tavro::test
