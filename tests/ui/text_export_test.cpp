// The text export screens s_txt and s_txt2 over the result screen: the report file in the
// report folder, cancel, replacement, failing writes, the editor hand-off, the swap of
// "メモ帳起動" and "編　　集", and the report channel count.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "mocks/fixed_clock.h"
#include "mocks/fixed_report_folder.h"
#include "mocks/recording_editor_launcher.h"
#include "mocks/recording_message_boxes.h"
#include "platform/clock.h"
#include "platform/editor_launcher.h"
#include "platform/report_folder.h"
#include "report/result_sheet.h"
#include "report/shift_jis.h"
#include "screen_test_fixture.h"
#include "stand_in_editor.h"
#include "ui/screen.h"
#include "ui/text_export.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kResult;
using screens::kTextExport;
using screens::kTextExportEdit;

// The exact warning caption and text expected when the editor does not start, and the notice
// recorded when the result screen is activated again after the export-edit screen closes; tests
// compare recorded messages to these word for word.
const QString kNoEditorCaption = QStringLiteral("メモ帳は？");
const QString kNoEditor = QStringLiteral("「メモ帳」が見つかりません。(^^)v");
const QString kUseTheMouse = QStringLiteral("マウスでボタンを操作します。");

// Waits of modal screens that let the test act as the user inside the screen: each modal
// show runs the next queued act before the show returns (as the user's work in a modal
// dialog happens before the command that opened it goes on).
class ScriptedModalRunner final : public ModalRunner {
public:
    // The screen name is recorded before anything else, so a show counts even when no act is
    // queued; in that case the wait returns at once.
    void Wait(QWidget&, const QString& screenName) override
    {
        shown.push_back(screenName);
        if (acts.empty()) return;
        // The act is moved out and popped before it runs, so an act that opens another modal
        // screen makes that show take the next act, not this one again.
        const std::function<void()> act = std::move(acts.front());
        acts.pop_front();
        act();
    }

    // Acts run in the order they were queued, one per modal show; shown lists every show,
    // including those that found no act waiting.
    std::deque<std::function<void()>> acts;
    std::vector<QString> shown;
};

// Gives an empty array when the file cannot be opened, so a missing file only shows up as unequal
// bytes; the tests check whether a file exists with FolderFiles.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT in this void helper returns from PutFile only; the failure is recorded and
    // the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class TextExportTest : public ScreenTest {
public:
    // Cases that loop call this again themselves, so each call must rebuild everything a case
    // touches: the folder, the clock, the editor record, the runner's queue and the context.
    void SetUp() override
    {
        // Runs first because it clears the message log and quitCalls and builds a context that is
        // replaced below.
        ScreenTest::SetUp();
        // Replacing the pointer deletes the previous QTemporaryDir, which removes its folder and
        // the files an earlier case wrote.
        folder = std::make_unique<QTemporaryDir>();  // a fresh folder for each case
        ASSERT_TRUE(folder->isValid());
        reportFolder.path = folder->path();
        // The default time is 14:05:07, so cases that leave the clock alone expect the desktop
        // export under the seconds 07.
        clock.time = QTime(14, 5, 7);
        editor.opened.clear();
        editor.starts = true;
        runner.acts.clear();
        runner.shown.clear();
        // Reset before the new context is built, so the old context's screens are gone before the
        // new ones exist; make_unique alone would build the new one while the old still lives.
        context.reset();
        context = std::make_unique<AppContext>(
            Platform{.messages = &messages, .editor = &editor, .reportFolder = &reportFolder, .clock = &clock}, runner);
        context->quit = [this] { ++quitCalls; };
    }

    // Two stories of 3 m through the input screens, then the calculation: the result screen.
    void ReachResult()
    {
        // Two stories of 3 m, spans 6 and 5, two spans; then the load screen's Command2 and
        // Command5, which must end on the result screen.
        OpenLoadInput(2);
        Click(kLoadInput, QStringLiteral("Command2"));
        Click(kLoadInput, QStringLiteral("Command5"));
        ASSERT_TRUE(Shown(kResult));
    }

    // The file bytes of the state as it stands, built and encoded by the report library.
    QByteArray ExpectedBytes() const
    {
        // Built from a copy, so whatever the sheet builder does to its argument stays off
        // context->state; the desktop test then sees the cap in the state come from the export
        // alone.
        DesignState copy = context->state;
        const ShiftJisText text = EncodeShiftJis(BuildResultSheet(copy));
        // EXPECT rather than ASSERT because the function returns a value; a failed encoding is
        // reported and its bytes are still returned.
        EXPECT_TRUE(text.ok) << text.reason;
        return QByteArray::fromStdString(text.bytes);
    }

    QString InFolder(const QString& name) const { return QDir(folder->path()).filePath(name); }
    QStringList FolderFiles() const
    {
        // Folders count too, so a folder made in the file's place shows up in the listing.
        return QDir(folder->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // A result screen command that opens a modal export screen, with what the user does there.
    void OpenWith(const QString& command, std::function<void()> inDialog)
    {
        // Queued before the click, because the clicked command runs the modal wait inside the
        // click and the runner takes the act there.
        runner.acts.push_back(std::move(inDialog));
        Click(kResult, command);
    }

    // In s_txt: "出力開始  [Enter]" by Enter (the focus is on it), or "中止  [Esc]" by Esc.
    void Output(const QString& dialog) { Key(dialog, Qt::Key_Return); }
    // Esc is sent to whichever control has the focus, so the cancel path is tested from Command1
    // and, after a failed write, from Command2.
    void Cancel(const QString& dialog) { Key(dialog, Qt::Key_Escape); }

    // Only exclamation messages count: the close refusal and the result screen's notice are logged
    // with other icons and do not appear here.
    std::vector<ShownMessage> Warnings() const
    {
        std::vector<ShownMessage> warnings;
        for (const ShownMessage& m : messages.log) {
            if (m.icon == MessageIcon::Exclamation) warnings.push_back(m);
        }
        return warnings;
    }

    std::unique_ptr<QTemporaryDir> folder;
    // Holds an empty path until SetUp points it at the temporary folder; the failing-write cases
    // point it elsewhere.
    FixedReportFolder reportFolder{QString()};
    // Holds midnight until SetUp sets 14:05:07.
    FixedClock clock{QTime(0, 0)};
    RecordingEditorLauncher editor;
    ScriptedModalRunner runner;
};

TEST_F(TextExportTest, DialogsOpenModalWithTheirTextsAndTheFocusOnOutput)
{
    struct Case {
        QString command, dialog, caption, text;
        std::vector<std::pair<QString, QString>> shownButtons;  // name, caption
    };
    const Case cases[] = {
        {"Command5", kTextExport, " テキストファイルに出力", "デスクトップに出力します。\nファイル名は「仮定断面??.txt」",
         {{"Command1", "出力開始  [Enter]"}, {"Command2", "中止  [Esc]"}}},
        {"Command8", kTextExportEdit, " テキストファイル出力→編集",
         "テキストファイルを出力します。\nファイル名は「仮定断面.txt」\n出力後、編集・印刷が可能。",
         {{"Command1", " 出力開始          [Enter]"}, {"Command2", "   中  止                 [Esc]"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        // Each case calls SetUp and TearDown itself for a fresh context and folder; the framework
        // still runs its own pair once around the test, so the first case's SetUp repeats the
        // framework's.
        SetUp();
        ReachResult();
        // Runs inside the modal wait, so it sees the dialog while shown, and must close it with
        // Cancel before the wait returns.
        OpenWith(c.command, [&] {
            Screen* dialog = LoadedScreen(c.dialog);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(dialog->windowTitle(), c.caption);
            EXPECT_EQ(Control<QPlainTextEdit>(c.dialog, "Text1")->toPlainText(), c.text);
            for (const auto& [name, caption] : c.shownButtons) {
                EXPECT_TRUE(OnView(c.dialog, name)) << name.toStdString();
                EXPECT_EQ(Control<QPushButton>(c.dialog, name)->text(), caption);
            }
            EXPECT_TRUE(Control<QPushButton>(c.dialog, "Command1")->isDefault());
            EXPECT_EQ(FocusName(c.dialog), "Command1");
            // The edit screen holds Command3 hidden until a file has been written.
            if (c.dialog == kTextExportEdit) {
                EXPECT_FALSE(OnView(c.dialog, "Command3"));
                EXPECT_EQ(Control<QPushButton>(c.dialog, "Command3")->text(), "編　集");
            }
            EXPECT_TRUE(FolderFiles().isEmpty()) << "opening the screen wrote a file";
            Cancel(c.dialog);
        });
        // Exactly one modal show: the dialog opened once and no other modal screen opened on the
        // way.
        EXPECT_EQ(runner.shown, std::vector<QString>{c.dialog});
        EXPECT_FALSE(Shown(c.dialog));
        TearDown();
    }
}

TEST_F(TextExportTest, DesktopExportWritesTheSheetUnderTheSecondsOfItsOpening)
{
    struct Case {
        QTime time;
        QString file;
    };
    const Case cases[] = {
        {QTime(14, 5, 7), "仮定断面07.TXT"},
        {QTime(0, 0, 0), "仮定断面00.TXT"},
        {QTime(23, 59, 59), "仮定断面59.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        SetUp();
        ReachResult();
        // Set after ReachResult and before ExpectedBytes, so the expected bytes carry the capped
        // value as well.
        context->state.storyDriftInverse[1] = 1250;  // capped to 999 on the sheet and in the state
        const QByteArray expected = ExpectedBytes();
        clock.time = c.time;
        OpenWith("Command5", [&] {
            // The clock moves on while the dialog is open; opened at 14:05:07 and written at
            // 14:05:08, the file is still named with 07. For 23:59:59 the added second wraps to
            // 00:00:00, and the name must still use 59.
            clock.time = c.time.addSecs(1);  // the name keeps the seconds of the opening
            Output(kTextExport);
        });
        EXPECT_FALSE(Shown(kTextExport));
        // Exactly one file, with the upper-case extension, and nothing else left in the folder.
        EXPECT_EQ(FolderFiles(), QStringList{c.file});
        EXPECT_EQ(FileBytes(InFolder(c.file)), expected);
        EXPECT_EQ(context->state.storyDriftInverse[1], 999);
        EXPECT_TRUE(Warnings().empty());
        TearDown();
    }
}

TEST_F(TextExportTest, CancelWritesNothingAndLeavesAnEarlierFileAsItWas)
{
    struct Case {
        QString command, dialog, file;
        bool earlier;
    };
    const Case cases[] = {
        {"Command5", kTextExport, "仮定断面07.TXT", false},
        {"Command5", kTextExport, "仮定断面07.TXT", true},
        {"Command8", kTextExportEdit, "仮定断面.TXT", false},
        {"Command8", kTextExportEdit, "仮定断面.TXT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString() + (c.earlier ? " over an earlier file" : " in an empty folder"));
        SetUp();
        ReachResult();
        // Distinct bytes, so any rewrite, even with the same sheet, would show.
        if (c.earlier) PutFile(InFolder(c.file), "earlier report\r\n");
        // Cancel here is a mouse click on Command2, not Esc.
        OpenWith(c.command, [&] { Click(c.dialog, "Command2"); });
        EXPECT_FALSE(Shown(c.dialog));
        if (c.earlier) {
            EXPECT_EQ(FileBytes(InFolder(c.file)), "earlier report\r\n");
            EXPECT_EQ(FolderFiles(), QStringList{c.file});
        } else {
            EXPECT_TRUE(FolderFiles().isEmpty());
        }
        EXPECT_TRUE(editor.opened.empty());
        TearDown();
    }
}

TEST_F(TextExportTest, TheSameSecondsAMinuteLaterReplaceTheFile)
{
    ReachResult();
    clock.time = QTime(9, 30, 42);
    OpenWith("Command5", [&] { Output(kTextExport); });
    // The first export is named after the seconds 42.
    const QByteArray first = FileBytes(InFolder("仮定断面42.TXT"));

    // Changes the state so the second sheet differs; the ASSERT below makes sure a replacement can
    // be told from the first file.
    context->state.lateralBraceCount[1] = 12;  // a different sheet
    const QByteArray expected = ExpectedBytes();
    ASSERT_NE(expected, first);
    // A minute later with the same seconds gives the same name, so the one file must be
    // overwritten, not joined by a second.
    clock.time = QTime(9, 31, 42);
    OpenWith("Command5", [&] { Output(kTextExport); });
    EXPECT_EQ(FolderFiles(), QStringList{"仮定断面42.TXT"});
    EXPECT_EQ(FileBytes(InFolder("仮定断面42.TXT")), expected);
}

TEST_F(TextExportTest, ExportThenEditHandsTheFileToTheEditorAndLeavesEditOnTheResultScreen)
{
    ReachResult();
    const QByteArray expected = ExpectedBytes();
    const QString path = InFolder("仮定断面.TXT");
    OpenWith("Command8", [&] {
        // After the write, the edit screen hides Command1, shows Command3 with the focus on it,
        // and has not yet started the editor.
        Output(kTextExportEdit);
        EXPECT_EQ(FileBytes(path), expected);
        EXPECT_FALSE(OnView(kTextExportEdit, "Command1"));
        EXPECT_TRUE(OnView(kTextExportEdit, "Command3"));
        EXPECT_TRUE(OnView(kTextExportEdit, "Command2"));
        EXPECT_EQ(FocusName(kTextExportEdit), "Command3");
        EXPECT_TRUE(editor.opened.empty());
        // Cleared so that only the messages from the hand-off onward are compared after the
        // dialog.
        messages.log.clear();
        Click(kTextExportEdit, "Command3");
        EXPECT_EQ(editor.opened, std::vector<QString>{path});
        EXPECT_FALSE(Shown(kTextExportEdit));
    });
    // The result screen was activated again as the screen closed (its notice), and the
    // swap came after it: "編　　集" is what the user finds.
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kUseTheMouse});
    // On the result screen, Command8 has given way to Command9 with its own caption.
    EXPECT_FALSE(OnView(kResult, "Command8"));
    EXPECT_TRUE(OnView(kResult, "Command9"));
    EXPECT_EQ(Control<QPushButton>(kResult, "Command9")->text(), "編　　集");

    // Command9 hands the same path again and swaps Command8 back; the file is not written again.
    Click(kResult, "Command9");
    EXPECT_EQ(editor.opened, (std::vector<QString>{path, path}));
    EXPECT_TRUE(OnView(kResult, "Command8"));
    EXPECT_FALSE(OnView(kResult, "Command9"));
    EXPECT_EQ(FileBytes(path), expected);
    EXPECT_TRUE(Warnings().empty());
}

// The same with the program's own modal wait (a nested event loop): the result screen's
// activation runs while the closing export screen is hidden, before Command8 goes on.
TEST_F(TextExportTest, InTheProgramsModalLoopEditIsLeftInPlaceOfStartEditor)
{
    // A nested event loop replaces the scripted runner; the context is rebuilt so the screens wait
    // with it.
    EventLoopModalRunner eventLoop;
    context.reset();
    context = std::make_unique<AppContext>(
        Platform{.messages = &messages, .editor = &editor, .reportFolder = &reportFolder, .clock = &clock}, eventLoop);
    ReachResult();
    messages.log.clear();
    // Queued with a zero delay before the click, so the modal loop started by Command8 runs it
    // while the export-edit screen is shown.
    QTimer::singleShot(0, [&] {
        Output(kTextExportEdit);
        Click(kTextExportEdit, "Command3");
    });
    Click(kResult, "Command8");
    EXPECT_FALSE(Shown(kTextExportEdit));
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kUseTheMouse});
    EXPECT_EQ(editor.opened, std::vector<QString>{InFolder("仮定断面.TXT")});
    EXPECT_FALSE(OnView(kResult, "Command8"));
    EXPECT_TRUE(OnView(kResult, "Command9"));
    context.reset();  // before the runner it waits with
}

TEST_F(TextExportTest, WithoutAnEditorBothHandOffsWarnAndOtherwiseGoOnAsOnSuccess)
{
    ReachResult();
    // The launcher now reports failure but still records each path, so both hand-offs are counted
    // in opened.
    editor.starts = false;
    const ShownMessage noEditor{kNoEditorCaption, kNoEditor, MessageIcon::Exclamation};
    OpenWith("Command8", [&] {
        Output(kTextExportEdit);
        Click(kTextExportEdit, "Command3");
        EXPECT_FALSE(Shown(kTextExportEdit));
    });
    EXPECT_EQ(Warnings(), std::vector<ShownMessage>{noEditor});
    // Worked count: 0 after ReachResult, 1 when Command8 opens its screen, 2 at the failed
    // hand-off; Command9 raises it to 3.
    EXPECT_EQ(context->state.reportChannel, 2);
    ASSERT_TRUE(OnView(kResult, "Command9"));

    Click(kResult, "Command9");
    EXPECT_EQ(Warnings(), (std::vector<ShownMessage>{noEditor, noEditor}));
    EXPECT_EQ(context->state.reportChannel, 3);
    EXPECT_TRUE(OnView(kResult, "Command8"));
    EXPECT_EQ(editor.opened.size(), 2U);
}

// Through the desktop's own default for text files: the stand-in editor registered in
// private XDG folders gets the exported file, whose path has a blank and Japanese, as one
// argument; with its desktop entry gone, "編　　集" warns as for a missing editor.
TEST_F(TextExportTest, TheDesktopsTextEditorGetsTheFileAndAMissingOneIsWarnedOf)
{
    StandInEditor standIn(QStringLiteral("mousepad"), QStringLiteral("mousepad %F"));
    standIn.Register();
    DesktopEditorLauncher desktopEditor;
    context.reset();
    context = std::make_unique<AppContext>(
        Platform{.messages = &messages, .editor = &desktopEditor, .reportFolder = &reportFolder, .clock = &clock},
        runner);
    // A folder name with a blank and Japanese, so the path must reach the editor as one argument.
    ASSERT_TRUE(QDir(folder->path()).mkdir("デスクトップ 1"));
    reportFolder.path = InFolder("デスクトップ 1");
    const QString path = QDir(reportFolder.path).filePath("仮定断面.TXT");
    ReachResult();
    OpenWith("Command8", [&] {
        Output(kTextExportEdit);
        Click(kTextExportEdit, "Command3");
    });
    // The encoding option comes first, then the whole path.
    EXPECT_EQ(standIn.Arguments(), (QStringList{"--encoding=SHIFT_JIS", path}));
    EXPECT_TRUE(Warnings().empty());
    ASSERT_TRUE(OnView(kResult, "Command9"));

    // With the entry gone, Command9 must warn as for a missing editor and still swap back and
    // raise the channel.
    standIn.Unregister();
    Click(kResult, "Command9");
    EXPECT_EQ(Warnings(), (std::vector<ShownMessage>{{kNoEditorCaption, kNoEditor, MessageIcon::Exclamation}}));
    EXPECT_TRUE(OnView(kResult, "Command8"));
    EXPECT_EQ(context->state.reportChannel, 3);
    context.reset();
}

TEST_F(TextExportTest, AFailingWriteWarnsWithThePathAndTheReason)
{
    // How the folder or the file is made unwritable, and the path the warning must name.
    struct Case {
        const char* what;
        // Makes the write fail its own way and returns the path the warning must name on its
        // second line.
        std::function<QString(TextExportTest&, const QString& file)> spoil;  // returns the path
        // Set for the one way that relies on permissions.
        bool skipAsRoot = false;
    };
    const Case ways[] = {
        {"folder removed",
         [](TextExportTest& t, const QString& file) {
             // A folder under the temporary one that is never made.
             t.reportFolder.path = t.folder->path() + "/gone";
             return t.reportFolder.path + "/" + file;
         }},
        {"folder is a file",
         [](TextExportTest& t, const QString& file) {
             t.reportFolder.path = t.InFolder("plain");
             // A plain file where the report folder should be.
             PutFile(t.reportFolder.path, "x");
             return t.reportFolder.path + "/" + file;
         }},
        {"a folder of the file's name",
         [](TextExportTest& t, const QString& file) {
             // A folder with the report file's own name takes its place in the folder.
             EXPECT_TRUE(QDir(t.folder->path()).mkdir(file));
             return t.InFolder(file);
         }},
        {"folder not writable",
         [](TextExportTest& t, const QString& file) {
             ::chmod(t.folder->path().toLocal8Bit().constData(), 0500);
             // Reverted to 0700 after each case, so TearDown and the next SetUp can remove the
             // folder.
             return t.InFolder(file);
         },
         true},
        {"a character without Shift-JIS",
         [](TextExportTest& t, const QString& file) {
             // The sheet then holds a character Shift-JIS cannot encode, so the write fails while
             // encoding.
             t.context->state.roofUseLabel = "歩行\U0001F600";
             return t.InFolder(file);
         }},
    };
    struct Dialog {
        QString command, dialog, file;
    };
    const Dialog dialogs[] = {{"Command5", kTextExport, "仮定断面07.TXT"}, {"Command8", kTextExportEdit, "仮定断面.TXT"}};
    for (const Case& way : ways) {
        for (const Dialog& d : dialogs) {
            SCOPED_TRACE(std::string(way.what) + " in " + d.dialog.toStdString());
            // Checked before SetUp, so a skipped case builds no context.
            if (way.skipAsRoot && ::geteuid() == 0) continue;  // root writes anyway
            SetUp();
            ReachResult();
            const QString path = way.spoil(*this, d.file);
            // Cleared after the spoiling and the walk, so only the write's warnings are counted.
            messages.log.clear();
            OpenWith(d.command, [&] {
                Output(d.dialog);
                const std::vector<ShownMessage> warnings = Warnings();
                ASSERT_EQ(warnings.size(), 1U);
                EXPECT_EQ(warnings[0].caption, QStringLiteral("tavro_k9"));
                // Three lines: the second must be the path, the third a reason; the first line is
                // not checked.
                const QStringList lines = warnings[0].text.split('\n');
                ASSERT_EQ(lines.size(), 3) << warnings[0].text.toStdString();
                EXPECT_EQ(lines[1], path);
                EXPECT_FALSE(lines[2].trimmed().isEmpty()) << "no reason given";
                if (d.dialog == kTextExportEdit) {  // nothing to edit: only cancel is left
                    EXPECT_FALSE(OnView(d.dialog, "Command3"));
                    EXPECT_FALSE(OnView(d.dialog, "Command1"));
                    EXPECT_EQ(FocusName(d.dialog), "Command2");
                    Cancel(d.dialog);
                }
                // The desktop screen closes by itself after the warning; the edit screen closes
                // through the Cancel above.
                EXPECT_FALSE(Shown(d.dialog));
            });
            EXPECT_TRUE(editor.opened.empty());
            ::chmod(folder->path().toLocal8Bit().constData(), 0700);
            TearDown();
        }
    }
}

TEST_F(TextExportTest, EachExportAndHandOffRaisesTheReportChannel)
{
    ReachResult();
    ASSERT_EQ(context->state.reportChannel, 0);
    OpenWith("Command5", [&] {
        // Worked sequence: 1 at Command5, 2 at Command8, 3 at its hand-off, 4 at Command9.
        EXPECT_EQ(context->state.reportChannel, 1);  // raised before the screen opens
        Output(kTextExport);
    });
    OpenWith("Command8", [&] {
        EXPECT_EQ(context->state.reportChannel, 2);
        Output(kTextExportEdit);
        Click(kTextExportEdit, "Command3");
        EXPECT_EQ(context->state.reportChannel, 3);
    });
    Click(kResult, "Command9");
    EXPECT_EQ(context->state.reportChannel, 4);
    // Both reports stay side by side: the edit screen's fixed name and the desktop screen's name
    // with seconds 07.
    EXPECT_EQ(FolderFiles(), (QStringList{"仮定断面.TXT", "仮定断面07.TXT"}));
}

TEST_F(TextExportTest, TheCloseBoxIsRefusedOnBothDialogs)
{
    for (const auto& [command, dialog] : {std::pair{"Command5", kTextExport}, std::pair{"Command8", kTextExportEdit}}) {
        SCOPED_TRACE(dialog.toStdString());
        SetUp();
        ReachResult();
        // The dialog name is copied into the lambda by value.
        OpenWith(command, [&, dialog = dialog] {
            messages.log.clear();
            FrameClose(dialog);
            // The refusal is logged with the program title and no icon, so Warnings would not see
            // it.
            EXPECT_EQ(messages.log, (std::vector<ShownMessage>{{kAppTitle, kCloseRefusal, MessageIcon::None}}));
            // The refused close leaves the screen shown with its output button on view.
            EXPECT_TRUE(Shown(dialog));
            EXPECT_TRUE(OnView(dialog, "Command1"));
            Cancel(dialog);
        });
        EXPECT_FALSE(Shown(dialog));
        // Neither the refused close nor the cancel wrote a file.
        EXPECT_TRUE(FolderFiles().isEmpty());
        TearDown();
    }
}

}  // namespace
}  // namespace tavro::test
