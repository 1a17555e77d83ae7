// The version screen h_text, the input-example screen Form4 and Form1's "ヘルプ": how they
// open and close, what they show, and what Form1 looks like after the example.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "mocks/recording_help_viewer.h"
#include "mocks/recording_message_boxes.h"
#include "platform/help_viewer.h"
#include "screen_test_fixture.h"
#include "ui/program_icon.h"
#include "ui/screen.h"

namespace tavro::test {
namespace {

// The object name of the version screen's close button, shared by two tests.
const QString kHClose = QStringLiteral("HClose");

class HelpScreensTest : public ScreenTest {
public:
    // Tests that loop call SetUp again. The clear gives each pass an empty request log, and the
    // recorder is put in place after the base SetUp has run.
    void SetUp() override
    {
        ScreenTest::SetUp();
        help.requests.clear();
        context->platform.help = &help;
    }

    // Starts the program and presses "Help" on the start screen, which opens h_text.
    void OpenVersion()
    {
        Start();
        Click(screens::kStart, QStringLiteral("Help"));
    }

    // Gives an empty string when the control is missing or is not a QLabel, so an absent label
    // fails the comparison instead of crashing.
    QString Text(const QString& screen, const QString& name) const
    {
        if (auto* label = Control<QLabel>(screen, name)) return label->text();
        return {};
    }

    RecordingHelpViewer help;
};

TEST_F(HelpScreensTest, VersionScreenIsModalOverTheStartScreenAndShowsNameVersionAndIcon)
{
    OpenVersion();
    ASSERT_TRUE(Shown(screens::kVersion));
    // Exactly one modal screen is expected, and it must be the version screen.
    EXPECT_EQ(modal.shown, std::vector<QString>{screens::kVersion});
    Screen* version = LoadedScreen(screens::kVersion);
    EXPECT_EQ(version->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(version->windowTitle(), QStringLiteral(" TAVRO-K9 ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(version->size(), QSize(276, 187));  // 4140 x 2805 units
    EXPECT_EQ(version->palette().color(QPalette::Window), QColor(192, 192, 255));

    auto* comment = Control<QPlainTextEdit>(screens::kVersion, QStringLiteral("Comment"));
    ASSERT_NE(comment, nullptr);
    EXPECT_TRUE(comment->isReadOnly());
    const QStringList lines = comment->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("           ■ ＴＡＶＲＯ-Ｋ９    Ver.4.0　■"));
    // The subtitle is matched after trimming, so its leading spaces do not matter; the search
    // starts after the title line.
    const auto subtitle = std::find_if(lines.begin() + 1, lines.end(), [](const QString& line) {
        return line.trimmed() == QStringLiteral("小規模Ｓ造仮定断面算定プログラム");
    });
    EXPECT_NE(subtitle, lines.end()) << comment->toPlainText().toStdString();
    // The rule is only searched from the subtitle onward, so a rule before it does not count. If
    // the subtitle is missing, both this check and the one above fail.
    EXPECT_TRUE(std::find(subtitle, lines.end(), QString(37, QLatin1Char('-'))) != lines.end())
        << "no rule of 37 hyphens after the subtitle";

    auto* picture = Control<QLabel>(screens::kVersion, QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(kProgramIconSize, kProgramIconSize));
    EXPECT_EQ(Control<QAbstractButton>(screens::kVersion, kHClose)->text(), QStringLiteral("ＯＫ"));
}

TEST_F(HelpScreensTest, VersionScreenClosesByItsButtonEnterAndEsc)
{
    struct Case {
        const char* how;
        std::function<void(HelpScreensTest&)> act;
    };
    const Case cases[] = {
        {"click ＯＫ", [](HelpScreensTest& t) { t.Click(screens::kVersion, kHClose); }},
        {"Enter", [](HelpScreensTest& t) { t.Key(screens::kVersion, Qt::Key_Return); }},
        {"Esc", [](HelpScreensTest& t) { t.Key(screens::kVersion, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each pass runs its own SetUp and TearDown, so every way of closing starts from a freshly
        // started program.
        SetUp();
        OpenVersion();
        ASSERT_TRUE(Shown(screens::kVersion));
        c.act(*this);
        // Closing must unload the screen, not just hide it.
        EXPECT_FALSE(context->screens.IsLoaded(screens::kVersion)) << "h_text is still loaded";
        EXPECT_TRUE(Shown(screens::kStart));
        // No message box may appear on the way out.
        EXPECT_TRUE(messages.log.empty());
        TearDown();
    }
}

TEST_F(HelpScreensTest, InputExampleShowsItsLabelsAndDrawing)
{
    OpenScaleInput();
    Click(screens::kScaleInput, QStringLiteral("Command4"));
    ASSERT_TRUE(Shown(screens::kExample));
    // modal.shown stays empty because Form4 is not opened modally.
    EXPECT_TRUE(modal.shown.empty()) << "Form4 is modeless";
    EXPECT_TRUE(Shown(screens::kScaleInput)) << "Form1 stays on view behind Form4";
    Screen* example = LoadedScreen(screens::kExample);
    EXPECT_EQ(example->windowTitle(), QStringLiteral(" ■入力例■"));
    EXPECT_EQ(example->size(), QSize(312, 434));  // 4680 x 6510 units
    EXPECT_EQ(example->palette().color(QPalette::Window), QColor(128, 128, 128));

    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "各欄の入力項目は下図と数値を参照。"},
        {"Label5", " 階数＝４  柱脚＝固定"},
        {"Label6", "  階高  ４階＝３．０ｍ"},
        {"Label7", "  ３階＝３．２ｍ    ２階＝３．５ｍ    １階＝４．０ｍ"},
        {"Label8", " 柱間隔 長辺方向＝７．０ｍ 　　　        　　短辺方向＝６．０ｍ"},
        {"Label9", " 短辺方向とした方向の スパン数＝３"},
    };
    // A missing label yields an empty text through Text, so it fails here under its own name.
    for (const auto& [name, text] : labels) {
        EXPECT_EQ(Text(screens::kExample, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    }
    auto* frame = Control<QGroupBox>(screens::kExample, QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("入力例"));
    auto* close = Control<QAbstractButton>(screens::kExample, QStringLiteral("Command1"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
    // The close button must be a child of the frame, not of the window.
    EXPECT_EQ(close->parentWidget(), frame);

    // The drawing: grey ground, blue members, green ground line.
    auto* picture = Control<QLabel>(screens::kExample, QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    const QImage drawing = picture->pixmap().toImage();
    EXPECT_EQ(drawing.size(), QSize(300, 280));
    // The flags turn true once any pixel exactly matches the colour; the colours must be exact, so
    // changed shades fail.
    bool blue = false, green = false;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QColor c = drawing.pixelColor(x, y);
            blue = blue || c == QColor(0, 0, 255);
            green = green || c == QColor(0, 160, 0);
        }
    }
    // (299, 0) is the top-right pixel of the 300 × 280 drawing, where only the grey ground is
    // expected.
    EXPECT_EQ(drawing.pixelColor(299, 0), QColor(192, 192, 192));
    EXPECT_TRUE(blue) << "no blue member line";
    EXPECT_TRUE(green) << "no green ground line";
}

// Form1 after a return from the example: count "0", selector back, every box empty, the
// option choices as the user left them.
void ExpectClearedScaleInputKeepingOptions(HelpScreensTest& t)
{
    auto* combo = t.Control<QComboBox>(screens::kScaleInput, QStringLiteral("Combo1"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("0"));
    EXPECT_TRUE(t.OnView(screens::kScaleInput, QStringLiteral("Combo1")));
    // Checks Text1_1 to Text1_10; each must be empty and on view.
    for (int item = 1; item <= 10; ++item) {
        const QString name = QStringLiteral("Text1_%1").arg(item);
        auto* box = t.Control<QLineEdit>(screens::kScaleInput, name);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().isEmpty()) << name.toStdString() << " holds " << box->text().toStdString();
        EXPECT_TRUE(t.OnView(screens::kScaleInput, name)) << name.toStdString();
    }
    // The option buttons are dereferenced unchecked, so a missing Option1 or Option4 crashes
    // rather than fails.
    EXPECT_TRUE(t.Control<QRadioButton>(screens::kScaleInput, QStringLiteral("Option1"))->isChecked()) << "ピン lost";
    EXPECT_TRUE(t.Control<QRadioButton>(screens::kScaleInput, QStringLiteral("Option4"))->isChecked()) << "BCR295 lost";
}

TEST_F(HelpScreensTest, LeavingTheInputExampleEmptiesForm1AndKeepsItsOptions)
{
    struct Case {
        const char* how;
        // Closing with 閉じる unloads Form4, while clicking into Form1 leaves it loaded and shown;
        // both must still clear Form1.
        bool exampleStaysOpen;
        std::function<void(HelpScreensTest&)> back;
    };
    const Case cases[] = {
        {"閉じる", false, [](HelpScreensTest& t) { t.Click(screens::kExample, QStringLiteral("Command1")); }},
        {"click into Form1", true,
         [](HelpScreensTest& t) { MakeActive(t.LoadedScreen(screens::kScaleInput)); Settle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        OpenScaleInput();
        // Form1 is filled and two options are chosen first, so the check afterwards can tell
        // cleared boxes from kept options.
        FillScaleInput(2, {QStringLiteral("4"), QStringLiteral("3.5")}, QStringLiteral("7"), QStringLiteral("6"),
                       QStringLiteral("3"));
        Control<QAbstractButton>(screens::kScaleInput, QStringLiteral("Option1"))->click();
        Control<QAbstractButton>(screens::kScaleInput, QStringLiteral("Option4"))->click();
        Click(screens::kScaleInput, QStringLiteral("Command4"));
        ASSERT_TRUE(Shown(screens::kExample));
        // Form4 is made active first, so that going back is a real change of the active screen.
        MakeActive(LoadedScreen(screens::kExample));
        Settle();

        c.back(*this);
        EXPECT_EQ(context->screens.IsLoaded(screens::kExample), c.exampleStaysOpen);
        EXPECT_EQ(Shown(screens::kExample), c.exampleStaysOpen);
        // Whichever way the user leaves the example, Form1 must end up as the last active screen.
        EXPECT_EQ(context->screens.lastActive(), screens::kScaleInput);
        ExpectClearedScaleInputKeepingOptions(*this);
        TearDown();
    }
}

TEST_F(HelpScreensTest, HelpAsksTheViewerForTheDefaultTopicOnEveryPress)
{
    OpenScaleInput();
    const size_t messagesBefore = messages.log.size();
    Click(screens::kScaleInput, QStringLiteral("Command5"));
    Click(screens::kScaleInput, QStringLiteral("Command5"));
    // Command5 sends no page, so both requests carry an empty topic; two presses must give two
    // identical requests, not one.
    const HelpRequest expected{screens::kScaleInput, QStringLiteral("説明です.chm"), QString()};
    EXPECT_EQ(help.requests, (std::vector<HelpRequest>{expected, expected}));
    EXPECT_EQ(messages.log.size(), messagesBefore) << "the program says nothing of its own about help";
    EXPECT_TRUE(Shown(screens::kScaleInput));

    // Without a viewer the press is passed over.
    context->platform.help = nullptr;
    Click(screens::kScaleInput, QStringLiteral("Command5"));
    EXPECT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(messages.log.size(), messagesBefore);
}

// F1 opens the help at the screen's own page, whichever control has the focus; the result
// screen's "ヘルプ" does the same there.
TEST_F(HelpScreensTest, F1OpensTheHelpAtTheScreensPage)
{
    const struct Case {
        const char* screen;
        const char* page;
        // A null focus leaves the focus on the window, so F1 is tried both with a control focused
        // and without.
        const char* focus;  // the control with the focus, none: the window
    } cases[] = {
        {"s_k9", "start.html", "OK"},
        {"Form1", "scale_input.html", "Text1_3"},
        {"Form1", "scale_input.html", "Combo1"},
        {"Form2", "load_input.html", nullptr},
        {"Form3", "result.html", "Combo2_4"},
        {"s_limits", "optimise.html", "Text1_0"},
        {"s_prt", "sheet.html", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.focus ? std::string(" ") + c.focus : std::string()));
        // Cleared for each case, so exactly one request is expected per F1 press.
        help.requests.clear();
        Screen* screen = context->screens.Get(QString::fromLatin1(c.screen));
        ASSERT_NE(screen, nullptr);
        screen->show();
        MakeActive(screen);
        // The focus is moved to the named control before F1 is sent to the screen, showing that
        // the page depends on the screen, not on the control.
        if (c.focus) Control(QString::fromLatin1(c.screen), QString::fromLatin1(c.focus))->setFocus(Qt::TabFocusReason);
        Key(QString::fromLatin1(c.screen), Qt::Key_F1);
        const HelpRequest expected{QString::fromLatin1(c.screen), kHelpFileName, QString::fromLatin1(c.page)};
        EXPECT_EQ(help.requests, std::vector<HelpRequest>{expected});
        // Hiding the screen leaves the next case's screen as the only one on view.
        screen->hide();
    }

    help.requests.clear();
    Screen* result = context->screens.Get(screens::kResult);
    result->show();
    // The result screen's own help button must give the same request as F1 there, with no key
    // pressed.
    Click(screens::kResult, QStringLiteral("CommandHelp"));
    EXPECT_EQ(help.requests, (std::vector<HelpRequest>{{screens::kResult, kHelpFileName, QStringLiteral("result.html")}}));
}

TEST_F(HelpScreensTest, VersionAndExampleScreensRefuseACloseByTheWindowFrame)
{
    struct Case {
        QString screen;
        std::function<void(HelpScreensTest&)> open;
    };
    const Case cases[] = {
        {screens::kVersion, [](HelpScreensTest& t) { t.OpenVersion(); }},
        {screens::kExample,
         [](HelpScreensTest& t) {
             t.OpenScaleInput();
             t.Click(screens::kScaleInput, QStringLiteral("Command4"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.toStdString());
        SetUp();
        c.open(*this);
        ASSERT_TRUE(Shown(c.screen));
        // Messages from opening are dropped, so only the refusal is counted.
        messages.log.clear();
        FrameClose(c.screen);
        // The frame close must bring exactly one message, the refusal with no icon, and the screen
        // must stay shown.
        EXPECT_EQ(messages.log, (std::vector<ShownMessage>{{kAppTitle, kCloseRefusal, MessageIcon::None}}));
        EXPECT_TRUE(Shown(c.screen));
        TearDown();
    }
}

}  // namespace
}  // namespace tavro::test
