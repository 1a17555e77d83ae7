// "計算書" on the result screen: the preview is asked for the building on screen (the rows
// in the selectors, checked afresh, the screen's limits), in both units; "PDF保存" proposes
// 計算書_N階.pdf in the report folder; the command sits in free space on every story count.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include "mocks/recording_help_viewer.h"
#include "mocks/fixed_report_folder.h"
#include "mocks/recording_document_previews.h"
#include "platform/file_dialogs.h"
#include "platform/report_folder.h"
#include "report/calculation_document_builder.h"
#include "screen_test_fixture.h"
#include "ui/calculation_document_command.h"
#include "ui/result_screen.h"

namespace tavro::test {
namespace {

using screens::kLoadInput;
using screens::kResult;

// Every text of the document, one cell or paragraph a line.
std::string TextOf(const CalculationDocument& document)
{
    std::string text = document.buildingFile + "\n";
    for (const DocBlock& block : document.blocks) {
        if (const auto* heading = std::get_if<DocHeading>(&block)) text += heading->text + "\n";
        if (const auto* paragraph = std::get_if<DocParagraph>(&block)) text += paragraph->text + "\n";
        if (const auto* table = std::get_if<DocTable>(&block)) {
            for (const std::string& title : table->header) text += title + "\n";
            for (const auto& row : table->rows) {
                for (const DocCell& cell : row) text += cell.text + "\n";
            }
        }
        if (const auto* frame = std::get_if<DocFrame>(&block)) {
            for (const std::string& girder : frame->girders) text += "frame girder " + girder + "\n";
        }
    }
    return text;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CalculationDocumentTest : public ScreenTest {
public:
    void SetUp() override
    {
        ScreenTest::SetUp();
        context->platform.documentPreviews = &previews;
        context->platform.fileDialogs = &dialogs;
        context->platform.reportFolder = &folder;
    }

    void CalculateBuilding(int n)
    {
        OpenLoadInput(n);
        Calculate();
    }

    RecordingDocumentPreviews previews;
    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
    FixedReportFolder folder{dir.path()};
};

TEST_F(CalculationDocumentTest, PreviewsTheRowsOnScreenInBothUnitsAndProposesThePdfName)
{
    CalculateBuilding(4);
    // A hand-picked girder for story 2, not re-checked: the document checks it itself.
    auto* girder = Control<QComboBox>(kResult, QStringLiteral("Combo1_6"));
    ASSERT_GT(girder->count(), girder->currentIndex() + 1);
    const QString picked = girder->itemText(girder->currentIndex() + 1);  // padded to the catalogue's width
    Choose(kResult, QStringLiteral("Combo1_6"), picked);
    const std::string pdf = QDir(dir.path()).filePath(QStringLiteral("mine.pdf")).toStdString();
    dialogs.answers.push_back(QString::fromStdString(pdf));

    ASSERT_TRUE(OnView(kResult, QString::fromLatin1(kDocumentCommand)));
    Click(kResult, QString::fromLatin1(kDocumentCommand));
    ASSERT_EQ(previews.jobs.size(), 1u);
    EXPECT_EQ(previews.jobs[0].parent, LoadedScreen(kResult));
    EXPECT_EQ(previews.jobs[0].units, DocumentUnits::Tonne);
    EXPECT_EQ(previews.jobs[0].face, DocumentFace::Gothic);

    const std::string tonne = TextOf(previews.tonne);
    EXPECT_TRUE(Has(tonne, "frame girder " + picked.trimmed().toStdString())) << "the picked girder is not in the figure";
    EXPECT_TRUE(Has(tonne, "結果画面で変更された断面"));
    EXPECT_TRUE(Has(tonne, "1.500 以上"));  // the screen's strength limit
    EXPECT_TRUE(Has(tonne, "Q (t)"));
    EXPECT_EQ(previews.tonne.buildingFile, kUnsavedBuilding);
    for (const std::string& heading : DocumentChapterHeadings()) EXPECT_TRUE(Has(tonne, heading)) << heading;
    const std::string si = TextOf(previews.si);
    EXPECT_TRUE(Has(si, "Q (kN)"));
    EXPECT_FALSE(Has(si, "Q (t)"));

    ASSERT_EQ(dialogs.proposed.size(), 1u);
    EXPECT_EQ(dialogs.proposed[0], QDir(dir.path()).filePath(QStringLiteral("計算書_4階.pdf")));
    EXPECT_EQ(previews.pdfPath, QString::fromStdString(pdf));
    for (const ShownMessage& shown : messages.log) EXPECT_NE(shown.caption, QStringLiteral("計算書"));

    // A PDF written: the result screen names it in its steel-mass line, and the command
    // carries it as its description for a screen reader.
    ASSERT_TRUE(previews.jobs[0].saved);
    previews.jobs[0].saved(QString::fromStdString(pdf));
    const QString note = QStringLiteral("計算書を保存しました：mine.pdf");
    EXPECT_EQ(Control<QLabel>(kResult, QString::fromLatin1(kSteelMassLabel))->text(), note);
    EXPECT_EQ(Control(kResult, QString::fromLatin1(kDocumentCommand))->accessibleDescription(), note);
    // F1 in the preview: the help's page of the document.
    RecordingHelpViewer help;
    context->platform.help = &help;
    ASSERT_TRUE(previews.jobs[0].help);
    previews.jobs[0].help();
    EXPECT_EQ(help.requests, (std::vector<HelpRequest>{{kResult, kHelpFileName, QStringLiteral("document.html")}}));
}

TEST_F(CalculationDocumentTest, HeaderNamesTheBuildingFileOnceSaved)
{
    CalculateBuilding(2);
    dialogs.answers.push_back(QDir(dir.path()).filePath(QStringLiteral("office.k9.json")));
    Click(kResult, QString::fromLatin1(kSaveInputCommand));
    Click(kResult, QString::fromLatin1(kDocumentCommand));
    ASSERT_EQ(previews.jobs.size(), 1u);
    EXPECT_EQ(previews.tonne.buildingFile, "office.k9.json");
    ASSERT_EQ(dialogs.proposed.size(), 2u);  // the building file, then the PDF
    EXPECT_EQ(dialogs.proposed[1], QDir(dir.path()).filePath(QStringLiteral("計算書_2階.pdf")));
}

TEST_F(CalculationDocumentTest, CommandSitsInFreeSpaceOnEveryStoryCount)
{
    for (int n : {1, 4, 7}) {
        SCOPED_TRACE(n);
        SetUp();
        CalculateBuilding(n);
        QWidget* command = Control(kResult, QString::fromLatin1(kDocumentCommand));
        ASSERT_TRUE(command && command->isVisible());
        for (QWidget* other : LoadedScreen(kResult)->findChildren<QWidget*>()) {
            if (other == command || !other->isVisible() || other->parentWidget() != command->parentWidget()) continue;
            EXPECT_FALSE(other->geometry().intersects(command->geometry())) << other->objectName().toStdString();
        }
        TearDown();
    }
    SetUp();
}

}  // namespace
}  // namespace tavro::test
