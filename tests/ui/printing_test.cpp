// Printing: the printer screen s_prt (printer list, the default-printer change by exact
// name, the hidden print button, cancel and close refusal), the result screen's two print
// commands and their typefaces, and the sheet on paper (the same lines as the sheet
// builder, the drift cap, columns that line up in both faces on an A4 page).
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cmath>
#include <string>
#include <vector>

#include "../report/report_fixtures.h"
#include "mocks/recording_message_boxes.h"
#include "mocks/recording_print_surfaces.h"
#include "mocks/recording_printer_services.h"
#include "platform/painter_print_surface.h"
#include "platform/print_surface.h"
#include "platform/printer_services.h"
#include "report/display_width.h"
#include "report/result_sheet.h"
#include "screen_test_fixture.h"
#include "ui/printer_screen.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kResult;

// The notice shown when no installed printer has the typed name; several tests compare against it.
const QString kNoSuchPrinter = QStringLiteral("該当するプリンタがありません");

// Each test printer has a device name, a driver and a port. Office is the printer chosen by name,
// and Lab is the default that is installed at the start.
const PrinterEntry kOffice{QStringLiteral("Office"), QStringLiteral("Laser 5000"), QStringLiteral("ipp://office/ipp")};
// This name has a blank inside it, which exact matching must keep.
const PrinterEntry kLab{QStringLiteral("Lab Printer"), QStringLiteral("Ink 20"), QStringLiteral("usb://lab")};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Building the sheet writes the drift cap back into the state it is given. Working on a copy keeps
// the expected lines from capping context->state, so a test can check that the print itself does
// the capping.
std::vector<QString> SheetLines(DesignState state)  // a copy: building caps the drifts
{
    std::vector<QString> lines;
    for (const std::string& line : BuildResultSheet(state)) lines.push_back(Q(line));
    return lines;
}

class PrintingTest : public ScreenTest {
public:
    // Tests that loop call this once for each case, so both recording doubles are reset here and
    // attached to the platform again.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Replacing the whole object also drops the defaults recorded by the previous case.
        printers = RecordingPrinterServices{};
        printers.printers = {kOffice, kLab};
        printers.defaultName = kLab.deviceName;
        // The surfaces object is cleared field by field, dropping both the documents and any
        // failure injected by an earlier case.
        surfaces.documents.clear();
        surfaces.beginFailure.reset();
        surfaces.endFailure.reset();
        // The context only holds pointers to these members, so they must outlive every screen that
        // prints.
        context->platform.printers = &printers;
        context->platform.printSurfaces = &surfaces;
    }

    // Opens the printer screen modally, and the opening is recorded in modal.shown.
    void OpenPrinterScreen() { context->screens.ShowModal(kPrinterScreen); }

    QComboBox* PrinterChoice() { return Control<QComboBox>(kPrinterScreen, QStringLiteral("Combo1")); }

    // The field of Combo1 emptied and the name typed, as the user would.
    void TypePrinter(const QString& name)
    {
        // The window is made active and the combo box focused before typing, so the key clicks
        // reach its line edit. Clearing first replaces the preset default name rather than adding
        // to it.
        QComboBox* combo = PrinterChoice();
        ASSERT_NE(combo, nullptr);
        MakeActive(combo->window());
        combo->setFocus(Qt::MouseFocusReason);
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), name);
    }

    // From the start screen through both input screens to the result screen, two stories.
    void ReachResult()
    {
        // Data end and then the calculation, so that the result screen is loaded with a two-story
        // state.
        OpenLoadInput(2);
        Click(kLoadInput, QStringLiteral("Command2"));
        Click(kLoadInput, QStringLiteral("Command5"));
        ASSERT_TRUE(Shown(kResult));
    }

    // "Ｏ Ｋ" then " 印刷開始": the print as the user starts it.
    void ConfirmAndPrint()
    {
        // OK must come first, since the print button stays hidden until it is pressed.
        Click(kPrinterScreen, QStringLiteral("Command3"));
        Click(kPrinterScreen, QStringLiteral("Command1"));
    }

    RecordingPrinterServices printers;
    RecordingPrintSurfaces surfaces;
};

TEST_F(PrintingTest, OpensWithThePrinterListAndTheDefaultNameAndThePrintButtonHidden)
{
    OpenPrinterScreen();
    ASSERT_TRUE(Shown(kPrinterScreen));
    // Exactly one modal screen was opened, and it was the printer screen.
    EXPECT_EQ(modal.shown, std::vector<QString>{kPrinterScreen});
    EXPECT_EQ(LoadedScreen(kPrinterScreen)->windowTitle(), QStringLiteral(" プリンターの準備"));
    auto* note = Control(kPrinterScreen, QStringLiteral("Text1"));
    QString noteText;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(note)) noteText = plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(note)) noteText = rich->toPlainText();
    EXPECT_EQ(noteText, QStringLiteral("プリンターを選び [OK]ボタン\nプリンターにＡ４用紙をセット\n印刷ボタンが出るまで待つ"));

    QComboBox* combo = PrinterChoice();
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    // The list holds the device names in the order the services report them.
    EXPECT_EQ(items, (QStringList{kOffice.deviceName, kLab.deviceName}));
    // The field starts with the current default printer's name.
    EXPECT_EQ(combo->currentText(), kLab.deviceName);

    // The print button stays hidden, and Enter prints nothing, until "Ｏ Ｋ" has been pressed.
    EXPECT_FALSE(OnView(kPrinterScreen, QStringLiteral("Command1")));
    // Enter before OK has no print to trigger: nothing is printed and the screen stays open.
    Key(kPrinterScreen, Qt::Key_Return);
    EXPECT_TRUE(surfaces.documents.empty());
    EXPECT_TRUE(Shown(kPrinterScreen));
    Click(kPrinterScreen, QStringLiteral("Command3"));
    EXPECT_TRUE(OnView(kPrinterScreen, QStringLiteral("Command1")));
    // Lab is installed, so pressing OK with its name shows no notice.
    EXPECT_TRUE(messages.log.empty());

    // Enter is now the print, which closes the screen.
    Control(kPrinterScreen, QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
    Key(kPrinterScreen, Qt::Key_Return);
    EXPECT_EQ(surfaces.documents.size(), 1u);
    // A finished print also unloads the printer screen.
    EXPECT_FALSE(context->screens.IsLoaded(kPrinterScreen));
}

TEST_F(PrintingTest, OkMakesOnlyTheExactlyNamedPrinterTheDefault)
{
    struct Case {
        const char* label;
        std::vector<PrinterEntry> installed;
        QString typed;
        bool found;
    };
    // Matching is exact: the case must match, blanks are not trimmed, and with no printers
    // installed nothing can match, not even an empty name.
    const Case cases[] = {
        {"exact name", {kOffice, kLab}, QStringLiteral("Office"), true},
        {"exact name with a blank inside", {kOffice, kLab}, QStringLiteral("Lab Printer"), true},
        {"other case", {kOffice, kLab}, QStringLiteral("office"), false},
        {"trailing blank", {kOffice, kLab}, QStringLiteral("Office "), false},
        {"leading blank", {kOffice, kLab}, QStringLiteral(" Office"), false},
        {"no printers", {}, QStringLiteral("Office"), false},
        {"no printers, empty name", {}, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        printers.printers = c.installed;
        // With nothing installed there is also no default name.
        printers.defaultName = c.installed.empty() ? QString() : kLab.deviceName;
        const QString defaultBefore = printers.defaultName;
        OpenPrinterScreen();
        TypePrinter(c.typed);
        Click(kPrinterScreen, QStringLiteral("Command3"));

        // The print button appears whether or not the name was found.
        EXPECT_TRUE(OnView(kPrinterScreen, QStringLiteral("Command1")));  // shown whether found or not
        if (c.found) {
            EXPECT_TRUE(messages.log.empty());
            const PrinterEntry& chosen = c.typed == kOffice.deviceName ? kOffice : kLab;
            // The whole entry, with driver and port, is passed when the default is set.
            EXPECT_EQ(printers.defaultsSet, std::vector<PrinterEntry>{chosen});  // name, driver and port
            EXPECT_EQ(printers.defaultName, chosen.deviceName);
        } else {
            // A wrong name gives one notice with the program title and an exclamation icon, and
            // the default is left as it was.
            EXPECT_EQ(messages.log, (std::vector<ShownMessage>{{kAppTitle, kNoSuchPrinter, MessageIcon::Exclamation}}));
            EXPECT_TRUE(printers.defaultsSet.empty());
            EXPECT_EQ(printers.defaultName, defaultBefore);
        }
        EXPECT_TRUE(surfaces.documents.empty());  // nothing printed by "Ｏ Ｋ"
        TearDown();
    }
}

TEST_F(PrintingTest, AfterAWrongNameTheUserMayChooseAgainAndPrintGoesToTheNewDefault)
{
    OpenPrinterScreen();
    TypePrinter(QStringLiteral("OFFICE"));
    Click(kPrinterScreen, QStringLiteral("Command3"));
    // The first, wrongly cased name gives the notice once.
    ASSERT_EQ(MessageTexts(), std::vector<QString>{kNoSuchPrinter});
    TypePrinter(QStringLiteral("Office"));
    ConfirmAndPrint();
    // The second, correct try adds no further notice.
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kNoSuchPrinter});
    ASSERT_EQ(surfaces.documents.size(), 1u);
    // The print goes to the printer that OK has just made the default.
    EXPECT_EQ(surfaces.documents[0].printerName, kOffice.deviceName);
}

TEST_F(PrintingTest, WithAWrongNameThePrintGoesToTheUnchangedDefault)
{
    OpenPrinterScreen();
    TypePrinter(QStringLiteral("Nowhere"));
    ConfirmAndPrint();
    ASSERT_EQ(surfaces.documents.size(), 1u);
    // After a failed match the print still runs, and it uses the unchanged default Lab.
    EXPECT_EQ(surfaces.documents[0].printerName, kLab.deviceName);
    EXPECT_TRUE(surfaces.documents[0].ended);
}

TEST_F(PrintingTest, TheResultScreensPrintCommandsChooseTheTypeface)
{
    struct Case {
        const char* label;
        QString command;  // result screen command; empty = Text8 set by hand, s_prt opened
        QString text8;
        QString family;
    };
    // Only an upper-case "G" in Text8 selects the Gothic face; a lower-case letter or an empty
    // field gives Mincho.
    const Case cases[] = {
        {"Command2, Gothic", QStringLiteral("Command2"), QStringLiteral("G"), QStringLiteral("IPAGothic")},
        {"Command4, Mincho", QStringLiteral("Command4"), QStringLiteral("M"), QStringLiteral("IPAMincho")},
        {"another letter", QString(), QStringLiteral("g"), QStringLiteral("IPAMincho")},
        {"empty", QString(), QString(), QStringLiteral("IPAMincho")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        ReachResult();
        if (c.command.isEmpty()) {
            // With no command, Text8 is filled directly and the printer screen is opened, to reach
            // letters the commands never write.
            Control<QLineEdit>(kResult, QStringLiteral("Text8"))->setText(c.text8);
            OpenPrinterScreen();
        } else {
            Click(kResult, c.command);
            // Each command writes its letter into Text8 before it opens the printer screen.
            EXPECT_EQ(Control<QLineEdit>(kResult, QStringLiteral("Text8"))->text(), c.text8);
        }
        ASSERT_TRUE(Shown(kPrinterScreen));
        EXPECT_EQ(modal.shown.back(), kPrinterScreen);
        ConfirmAndPrint();
        ASSERT_EQ(surfaces.documents.size(), 1u);
        const auto& document = surfaces.documents[0];
        // The face depends on Text8, while the size is 12 points in every case.
        EXPECT_EQ(document.settings, (PrintSettings{.family = c.family, .points = 12}));
        EXPECT_EQ(document.printerName, kLab.deviceName);
        EXPECT_FALSE(context->screens.IsLoaded(kPrinterScreen));
        TearDown();
    }
}

TEST_F(PrintingTest, ThePrintedLinesAreTheSheetsAndTheDriftStaysCapped)
{
    context->state = TwoStoryState();
    // Computed before the print, from a copy, and compared with what was actually printed.
    const std::vector<QString> expected = SheetLines(context->state);
    OpenPrinterScreen();
    ConfirmAndPrint();

    ASSERT_EQ(surfaces.documents.size(), 1u);
    EXPECT_EQ(surfaces.documents[0].lines, expected);
    EXPECT_EQ(surfaces.documents[0].lines.size(), 29u);
    // The first story's drift prints as 1/999, the cap.
    EXPECT_EQ(surfaces.documents[0].lines.back(), Q(std::string(19, ' ') + "      1     3ヶ所   1/999   0.92    1.667"));
    EXPECT_TRUE(surfaces.documents[0].ended);
    EXPECT_EQ(context->state.storyDriftInverse[1], 999);   // 1250 capped in the state itself
    // A value below the cap is kept unchanged, with its fraction.
    EXPECT_EQ(context->state.storyDriftInverse[2], 312.4);  // below the cap: untouched
    EXPECT_TRUE(messages.log.empty());
}

TEST_F(PrintingTest, EveryStoryCountPrintsTheWholeSheetInItsBlocks)
{
    for (int n : {1, 3, 7, 0, 9}) {  // 0 and 9: no floor blocks, no table rows
        SCOPED_TRACE("n = " + std::to_string(n));
        // Every count starts from fresh doubles and screens; the printed lines must equal the
        // builder's lines even for counts outside 1 to 7.
        SetUp();
        context->state = StoryState(n);
        const std::vector<QString> expected = SheetLines(context->state);
        OpenPrinterScreen();
        ConfirmAndPrint();
        ASSERT_EQ(surfaces.documents.size(), 1u);
        EXPECT_EQ(surfaces.documents[0].lines, expected);
        TearDown();
    }
}

TEST_F(PrintingTest, WithoutPrintersThePrintProducesNothingAndSaysNothing)
{
    // No printers are installed and there is no default name.
    printers.printers.clear();
    printers.defaultName.clear();
    OpenPrinterScreen();
    EXPECT_EQ(PrinterChoice()->count(), 0);
    EXPECT_EQ(PrinterChoice()->currentText(), QString());
    Click(kPrinterScreen, QStringLiteral("Command3"));
    // OK finds no printer and shows the notice.
    ASSERT_EQ(MessageTexts(), std::vector<QString>{kNoSuchPrinter});
    // The print button, shown even after the failed OK, then prints nothing and shows no second
    // notice, yet still closes the screen.
    Click(kPrinterScreen, QStringLiteral("Command1"));
    EXPECT_TRUE(surfaces.documents.empty());
    EXPECT_EQ(messages.log.size(), 1u);
    EXPECT_FALSE(context->screens.IsLoaded(kPrinterScreen));
}

TEST_F(PrintingTest, AStartedPrintThatFailsIsReported)
{
    struct Case {
        const char* label;
        bool atBegin;
    };
    for (const Case c : {Case{"cannot start", true}, Case{"job failed", false}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        const QString reason = QStringLiteral("プリンター「Lab Printer」への印刷が失敗しました。");
        (c.atBegin ? surfaces.beginFailure : surfaces.endFailure) = reason;
        OpenPrinterScreen();
        ConfirmAndPrint();
        // The failure is reported once, with the program title, the reason given by the surface,
        // and an exclamation icon.
        EXPECT_EQ(messages.log, (std::vector<ShownMessage>{{kAppTitle, reason, MessageIcon::Exclamation}}));
        ASSERT_EQ(surfaces.documents.size(), 1u);
        // A print that failed at the start has no lines drawn; one that failed at the end has all
        // of them drawn.
        EXPECT_EQ(surfaces.documents[0].lines.empty(), c.atBegin);  // nothing drawn after a failed start
        // The screen closes whether or not the print failed.
        EXPECT_FALSE(context->screens.IsLoaded(kPrinterScreen));
        TearDown();
    }
}

TEST_F(PrintingTest, CancelClosesWithoutPrintingOrChangingTheDefault)
{
    for (const bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "click");
        SetUp();
        OpenPrinterScreen();
        // A valid name is typed first, to show that cancelling throws it away without making it
        // the default.
        TypePrinter(kOffice.deviceName);
        if (byEsc) {
            Key(kPrinterScreen, Qt::Key_Escape);
        } else {
            Click(kPrinterScreen, QStringLiteral("Command2"));
        }
        EXPECT_FALSE(context->screens.IsLoaded(kPrinterScreen));
        EXPECT_TRUE(surfaces.documents.empty());
        EXPECT_TRUE(printers.defaultsSet.empty());
        EXPECT_TRUE(messages.log.empty());
        TearDown();
    }
}

// As in every drop-down list, the first Esc closes the open printer list; only an Esc with
// the list closed cancels the dialog.
TEST_F(PrintingTest, EscClosesTheOpenListFirstThenTheDialog)
{
    OpenPrinterScreen();
    QComboBox* combo = PrinterChoice();
    ASSERT_NE(combo, nullptr);
    MakeActive(combo->window());
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
    // Settle lets the popup actually open before it is looked for.
    Settle();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr) << "the printer list did not open";
    // The key is sent to the popup's focused child if it has one, so that the list, not the
    // dialog, receives the Esc.
    QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list is still open";
    ASSERT_TRUE(Shown(kPrinterScreen)) << "the first Esc closed the dialog";
    // Closing the list with Esc does not change the chosen printer.
    EXPECT_EQ(combo->currentText(), kLab.deviceName);

    // With the list closed, the same key cancels the dialog.
    Key(kPrinterScreen, Qt::Key_Escape);
    EXPECT_FALSE(context->screens.IsLoaded(kPrinterScreen));
    EXPECT_TRUE(surfaces.documents.empty());
    EXPECT_TRUE(printers.defaultsSet.empty());
}

TEST_F(PrintingTest, TheCloseBoxIsRefused)
{
    OpenPrinterScreen();
    // A name that is not in the list, to show that the refusal leaves even an unmatched typed name
    // in place.
    TypePrinter(QStringLiteral("Lab"));
    FrameClose(kPrinterScreen);
    // The close box shows the refusal notice with no icon, and the screen stays open.
    EXPECT_EQ(messages.log, (std::vector<ShownMessage>{{kAppTitle, kCloseRefusal, MessageIcon::None}}));
    EXPECT_TRUE(Shown(kPrinterScreen));
    EXPECT_EQ(PrinterChoice()->currentText(), QStringLiteral("Lab"));
    EXPECT_TRUE(surfaces.documents.empty());
}

// On a PDF page through the painter surface: every line starts at the left edge of the
// printable area, one 12-point character cell below the one before, and advances by its
// display columns times the face's half-width advance; the 64 lines of a seven-story sheet
// fit on A4.
TEST_F(PrintingTest, OnPaperTheColumnsLineUpInBothFaces)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        QString letter;
        QString family;
        DesignState state;
    };
    // Both faces on the two-story sheet, and the Gothic face on the seven-story sheet, whose 64
    // lines test the page's height.
    const Case cases[] = {
        {kGothicLetter, QStringLiteral("IPAGothic"), TwoStoryState()},
        {kMinchoLetter, QStringLiteral("IPAMincho"), TwoStoryState()},
        {kGothicLetter, QStringLiteral("IPAGothic"), StoryState(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family.toStdString() + ", " + std::to_string(c.state.storyCount) + " stories");
        SetUp();
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        // Writes a real PDF file at the given path and records each drawn line's text, origin and
        // advance.
        PdfPrintSurfaces pdf(path);
        context->platform.printSurfaces = &pdf;
        context->state = c.state;
        const std::vector<QString> expected = SheetLines(c.state);
        context->screens.Control<QLineEdit>(kResult, QStringLiteral("Text8"))->setText(c.letter);  // loads Form3
        OpenPrinterScreen();
        ConfirmAndPrint();
        // front() is reached only when the log is not empty, because Google Test streams the
        // message only on failure.
        EXPECT_TRUE(messages.log.empty()) << messages.log.front().text.toStdString();

        // The face's metrics on a device of the same kind and resolution.
        QPdfWriter reference(folder.filePath(QStringLiteral("reference.pdf")));
        reference.setPageSize(QPageSize(QPageSize::A4));
        QFont font(c.family);
        font.setPointSizeF(12);
        // The face must really be installed; a substituted family would give metrics that say
        // nothing about the print.
        ASSERT_EQ(QFontInfo(font).family(), c.family);
        const QFontMetricsF metrics(font, &reference);
        // Half-width cell: the advance of a digit. The printed columns are counted in these cells.
        const double half = metrics.horizontalAdvance(QLatin1Char('0'));
        // One line pitch is 12 points in device units; at 1200 dpi that is 12 × 1200 / 72 = 200
        // units.
        const double pitch = 12.0 * reference.resolution() / 72;  // the 12-point character cell
        // A full-width character must take exactly two half-width cells, or lines that mix scripts
        // would not line up.
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("柱")), 2 * half);

        // There is one draw for each sheet line, in order.
        ASSERT_EQ(pdf.drawn.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const DrawnLine& line = pdf.drawn[i];
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line.text.toStdString());
            EXPECT_EQ(line.text, expected[i]);
            EXPECT_EQ(line.origin.x(), 0.0);
            if (i > 0) {
                EXPECT_NEAR(line.origin.y() - pdf.drawn[i - 1].origin.y(), pitch, 1e-6);
            }
            // A line of 10 display columns must advance 10 × half. The tolerance is relative to
            // half, so it holds at any resolution.
            EXPECT_NEAR(line.advance, DisplayWidth(line.text.toStdString()) * half, 1e-6 * half);
        }
        const QRectF page = reference.pageLayout().paintRectPixels(reference.resolution());
        // The last line's baseline plus the descent must stay inside the printable height, so the
        // whole sheet fits on one A4 page.
        EXPECT_LE(pdf.drawn.back().origin.y() + metrics.descent(), page.height());

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // The family name appears in the file's bytes, which is taken as proof that the face was
        // written into the PDF.
        EXPECT_TRUE(bytes.contains(c.family.toLatin1())) << "the face is not embedded";
        TearDown();
    }
}

}  // namespace
}  // namespace tavro::test
