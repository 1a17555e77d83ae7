// The calculator's --document: the calculation document read back from the PDF with
// poppler's tools: every chapter, every level's story shear and every story's 1/R as the
// record gives them, the header and "n / N" on every page, vector figures with the values
// that miss in red, SI units converted, and failures that leave nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "building_file/input_text.h"
#include "cli_test_support.h"
#include "engine/calculation_record.h"
#include "os_files/process.h"
#include "report/calculation_document_builder.h"
#include "run_process.h"

namespace tavro::test {
namespace {

const std::string kCalc = TAVRO_K9_CALC;
// The paths of poppler's tools come from the build; Skip takes an empty one to mean the tool is
// not there and skips every PDF test that needs it.
const std::string kPdfToText = TAVRO_PDFTOTEXT;
const std::string kPdfInfo = TAVRO_PDFINFO;
const std::string kPdfFonts = TAVRO_PDFFONTS;
const std::string kPdfToCairo = TAVRO_PDFTOCAIRO;

// Rounds as printf does, with exactly that many decimals: Fixed(193.456, 2) gives "193.46". The
// tests search the PDF's text for numbers in this form, so the document must print each value the
// same way.
std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Today in local time, in the document's own date form; strftime's %m and %d pad the month and day
// to two digits, so the string matches the date printed in each page's header.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    const std::tm local = os::LocalTime(now);
    char text[64];
    std::strftime(text, sizeof text, "%Y年%m月%d日", &local);
    return text;
}

// The record of an example as the calculator takes it (rows of the first selection).
CalculationRecord RecordOf(const std::string& example)
{
    // Reads, parses and calculates the example as the calculator does. A failure is only an
    // EXPECT, so the record is still built, from whatever state the calculation left.
    const InputText input = ReadInputText(Example(example));
    const ParsedRequest parsed = ParseCalcRequest(input.text);
    EXPECT_TRUE(parsed.ok) << example;
    DesignState state;
    EXPECT_TRUE(cli::CalculateDesign(parsed.request, state));
    // Rows count as the building file's when it names girder sections, and as the initial
    // selection otherwise, so the record holds the same rows as the document the calculator makes
    // from that file.
    const bool given = !parsed.request.girderSections.empty();
    return RecordCalculation(state, {.limits = {},
                                     .rowsOrigin = given ? RowsOrigin::BuildingFile : RowsOrigin::InitialSelection,
                                     .entries = &parsed.request.entries});
}

std::vector<std::string> Pages(const std::string& pdf)
{
    // pdftotext with "-" writes the text to standard output; -layout keeps a table row on one
    // line, which the shear check below relies on.
    const std::string text = RunProcess(kPdfToText, {"-layout", pdf, "-"}).out;
    std::vector<std::string> pages;
    std::size_t from = 0;
    // pdftotext ends each page with a form feed, so each form feed closes one page.
    for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1) {
        pages.push_back(text.substr(from, at - from));
    }
    // Text after the last form feed is a page only if it holds more than blanks and newlines, so a
    // trailing form feed adds no empty page.
    if (from < text.size() && text.find_first_not_of(" \n", from) != std::string::npos) pages.push_back(text.substr(from));
    return pages;
}

int PageCount(const std::string& pdf)
{
    const std::string info = RunProcess(kPdfInfo, {pdf}).out;
    const std::size_t at = info.find("Pages:");
    // stoi skips the blanks after "Pages:". The result is -1 when pdfinfo printed no such line,
    // which fails the later ASSERT_GE(count, 3).
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

bool Skip()
{
    // True when the program has no printing module or any one of the four poppler tools is
    // missing.
    return !TAVRO_HAVE_PRINTING_MODULE || kPdfToText.empty() || kPdfInfo.empty() || kPdfFonts.empty() ||
           kPdfToCairo.empty();
}

std::string MakeDocument(const std::string& example, std::vector<std::string> options)
{
    // The example's name is in the file name, so each example's document has its own path within
    // the process's folder.
    const std::string pdf = TempFile("tavro_document_" + example + ".pdf");
    // Removed first, so a failed run can't leave an older PDF behind for the checks to read.
    std::remove(pdf.c_str());
    std::vector<std::string> args = {"--document", pdf};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(Example(example));
    const ProcessResult made = RunProcess(kCalc, args);
    // A successful run writes only the PDF: nothing on standard output and nothing on standard
    // error.
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.out, "");
    EXPECT_EQ(made.err, "");
    return pdf;
}

struct DocumentCase {
    const char* example;
    const char* face;  // nullptr: the default
    // The font name pdffonts must list for the face chosen.
    const char* font;  // the embedded face
};

TEST(DocumentPdf, HoldsEveryChapterEveryShearAndDriftWithHeaderAndFooterOnEveryPage)
{
    if (Skip()) GTEST_SKIP() << "needs the printing module and poppler-utils";
    const DocumentCase cases[] = {
        {"four-story-office", nullptr, "IPAPGothic"},
        {"seven-story-mixed-uses", "mincho", "IPAPMincho"},
        {"one-story-workshop", "gothic", "IPAPGothic"},
        {"four-story-office-chosen-sections", nullptr, "IPAPGothic"},
    };
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.example);
        // The date is taken before and after the run, so a run that crosses midnight still matches
        // one of the two.
        const std::string before = Today();
        const std::string pdf = MakeDocument(c.example, c.face ? std::vector<std::string>{"--face", c.face}
                                                                : std::vector<std::string>{});
        const std::string after = Today();
        EXPECT_NE(RunProcess(kPdfInfo, {pdf}).out.find("(A4)"), std::string::npos);
        EXPECT_NE(RunProcess(kPdfFonts, {pdf}).out.find(c.font), std::string::npos);

        const std::vector<std::string> pages = Pages(pdf);
        const int count = PageCount(pdf);
        ASSERT_GE(count, 3);
        // pdftotext's pages must match pdfinfo's count, so every page's header and footer is
        // checked below.
        ASSERT_EQ(static_cast<int>(pages.size()), count);
        for (int p = 0; p < count; ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const std::string& page = pages[static_cast<std::size_t>(p)];
            // Each page's header must carry the program's name and version, the input file's name
            // and the date.
            EXPECT_TRUE(Contains(page, "TAVRO-K9 Ver.4.01"));
            EXPECT_TRUE(Contains(page, std::string(c.example) + ".json"));
            EXPECT_TRUE(Contains(page, before) || Contains(page, after));
            // pdftotext closes up the narrow blanks of "n / N".
            std::string squeezed = page;
            std::erase(squeezed, ' ');
            // The footer's "n / N" counts pages from 1.
            EXPECT_TRUE(Contains(squeezed, std::to_string(p + 1) + "/" + std::to_string(count)));
        }

        std::string all;
        for (const std::string& page : pages) all += page;
        std::size_t last = 0;
        // The headings must come in the order DocumentChapterHeadings gives; a missing heading
        // leaves last where it was, so the headings after it are still checked.
        for (const std::string& heading : DocumentChapterHeadings()) {
            const std::size_t at = all.find(heading);
            EXPECT_NE(at, std::string::npos) << heading;
            EXPECT_GE(at, last) << heading << " out of order";
            if (at != std::string::npos) last = at;
        }
        const CalculationRecord record = RecordOf(c.example);
        const int n = record.conditions.storyCount;
        for (const LevelRecord& level : record.levels) {
            // Each level's row of the shear table: its story and level, then Q last.
            const std::string label = DocumentStoryLabel(level.level) + " / " + DocumentLevelLabel(level.level, n);
            const std::size_t row = all.find(label);
            ASSERT_NE(row, std::string::npos) << label;
            // The row runs from its label to the next newline; with -layout the story shear is the
            // last thing on it, with three decimals.
            const std::string line = all.substr(row, all.find('\n', row) - row);
            EXPECT_TRUE(line.ends_with(Fixed(level.storyShear, 3))) << line;
        }
        for (const StoryRecord& story : record.stories) {
            // 1/R is printed as the floor of the reciprocal drift, so a story at 193.8 must show
            // "1/193".
            EXPECT_TRUE(Contains(all, "1/" + Fixed(std::floor(story.driftInverse), 0)))
                << "story " << story.story;
        }
        EXPECT_TRUE(Contains(all, Fixed(record.judgement.steelMassKg, 1) + " kg"));
        // The member checks with their ratios, for reference.
        EXPECT_TRUE(Contains(all, "6.5 部材の検定"));
        for (const StoryRecord& story : record.stories) {
            // Only stories whose column stress check is valid have a ratio to look for.
            if (!story.columnStress.valid) continue;
            EXPECT_TRUE(Contains(all, Fixed(story.columnStress.ratioShort, 3))) << "story " << story.story;
        }
    }
}

TEST(DocumentPdf, FiguresAreVectorPathsAndMissedValuesAreRed)
{
    if (Skip()) GTEST_SKIP() << "needs the printing module and poppler-utils";
    // The seven-story example's STKR400 columns miss the strength ratio at a joint.
    const CalculationRecord record = RecordOf("seven-story-mixed-uses");
    // The test needs a design that fails somewhere, so that a value printed in the miss colour
    // exists.
    ASSERT_FALSE(record.judgement.allOk);
    const std::string pdf = MakeDocument("seven-story-mixed-uses", {});
    const std::vector<std::string> pages = Pages(pdf);
    for (const char* figure : {"図 1", "図 2", "図 3", "図 4"}) {
        SCOPED_TRACE(figure);
        int page = 0;
        while (page < static_cast<int>(pages.size()) && !Contains(pages[static_cast<std::size_t>(page)], figure)) ++page;
        ASSERT_LT(page, static_cast<int>(pages.size()));
        const std::string svg = TempFile("tavro_document_page.svg");
        const std::string number = std::to_string(page + 1);
        // Renders only that page to SVG, with both -f and -l set to its number counted from 1.
        ASSERT_EQ(RunProcess(kPdfToCairo, {"-svg", "-f", number, "-l", number, pdf, svg}).exitCode, 0);
        const std::string drawing = ReadFile(svg);
        // Glyphs are paths inside <defs>; what follows them is the drawing of the page.
        const std::string body = drawing.substr(std::min(drawing.rfind("</defs>"), drawing.size()));
        std::size_t paths = 0;
        // Each search starts one character after the last match, so every "<path" is counted once.
        for (std::size_t at = 0; (at = body.find("<path", at)) != std::string::npos; ++at) ++paths;
        // More than 20 paths outside <defs> means the figure is drawn with lines rather than as
        // one embedded picture.
        EXPECT_GT(paths, 20u);
        // Only figure 4 is checked for the red bar.
        if (std::string(figure) == "図 4") {
            EXPECT_TRUE(Contains(body, "fill:rgb(86.27")) << "no red bar";  // a filled path in the ink of a miss, 220/255
        }
    }
}

TEST(DocumentPdf, SiUnitsConvertTonnesByStandardGravity)
{
    if (Skip()) GTEST_SKIP() << "needs the printing module and poppler-utils";
    const CalculationRecord record = RecordOf("four-story-office");
    const std::string pdf = MakeDocument("four-story-office", {"--units", "si"});
    std::string all;
    for (const std::string& page : Pages(pdf)) all += page;
    EXPECT_TRUE(Contains(all, "Q (kN)"));
    EXPECT_TRUE(Contains(all, "N/mm²"));
    for (const LevelRecord& level : record.levels) {
        // Tonnes times standard gravity give kN with two decimals, so 50 t must appear as
        // "490.33"; the cumulative weight is converted the same way.
        EXPECT_TRUE(Contains(all, Fixed(level.storyShear * 9.80665, 2))) << "Q of level " << level.level;
        EXPECT_TRUE(Contains(all, Fixed(level.cumulativeWeight * 9.80665, 2))) << "W of level " << level.level;
    }
    const StoryRecord& top = record.stories.back();
    EXPECT_TRUE(Contains(all, Fixed(top.girderDesignMoment * 9.80665, 2)));
    // The design strength is multiplied by 98.0665, ten times the factor used for forces, and
    // printed with one decimal.
    EXPECT_TRUE(Contains(all, Fixed(record.conditions.columnDesignStrength * 98.0665, 1)));
    // Section properties keep their units.
    EXPECT_TRUE(Contains(all, Fixed(top.requiredGirderModulus, 1)));
}

TEST(DocumentPdf, NoNumberIsBrokenOverLinesAndNoCellIsCutShort)
{
    if (Skip()) GTEST_SKIP() << "needs the printing module and poppler-utils";
    // The four-story office's column grade is unknown: its long text fills a cell of chapter 2.
    const char* const unknownGrade = "不明（耐力比はBCR295として、部材の検定はF=235として）";
    // Every example is checked in both unit systems, since the numbers and cell widths differ
    // between them.
    for (const char* example : {"four-story-office", "seven-story-mixed-uses", "two-story-loads-example"}) {
        for (const char* units : {"t", "si"}) {
            SCOPED_TRACE(std::string(example) + " " + units);
            const std::string pdf = MakeDocument(example, {"--units", units});
            // As drawn, line by line: a line never ends inside a number ("3." then "400").
            const std::string text = RunProcess(kPdfToText, {pdf, "-"}).out;
            // A digit, a point, a line break and a digit means a decimal number wrapped across two
            // lines.
            EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]\\.\n[0-9]"))) << text;
            // With newlines and blanks removed, a long text wrapped inside a cell can be found
            // whole, but one cut short cannot.
            std::string joined = text;
            std::erase(joined, '\n');
            std::erase(joined, ' ');
            if (std::string(example) == "four-story-office") {
                std::size_t count = 0;
                // Each search starts one past the last match, so every full appearance of the
                // grade text is counted.
                for (std::size_t at = joined.find(unknownGrade); at != std::string::npos;
                     at = joined.find(unknownGrade, at + 1)) {
                    ++count;
                }
                EXPECT_GE(count, 3u) << "chapters 1, 2 and 5 name the grade in full";
            }
        }
    }
}

TEST(DocumentPdf, FailuresAreNamedAndLeaveNothingBehind)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::vector<std::string> says;
    };
    const std::string folder = TempFile("tavro_document_folder");
    std::remove(folder.c_str());
    // A path in a folder that does not exist, so any attempt to write there must fail; after each
    // case nothing may exist at this path.
    const std::string missing = TempFile("no-such-folder/document.pdf");
    const std::string input = Example("four-story-office");
    // The Windows build refuses the option itself: its printing module is not built there.
    const std::vector<std::string> kMissingFolderSays =
        TAVRO_WINDOWS_BUILD ? std::vector<std::string>{"--pdf and --document are not available on Windows"}
                            : std::vector<std::string>{"cannot write '" + missing + "'",
                                                       TAVRO_HAVE_PRINTING_MODULE ? "No such file or directory"
                                                                                  : "the printing module cannot be loaded"};
    const Case cases[] = {
        {"folder missing", {"--document", missing, input}, TAVRO_WINDOWS_BUILD ? 2 : 1,
         kMissingFolderSays},
        {"units without document", {"--units", "si", input}, 2, {"'--units' goes with '--document'"}},
        {"unknown units", {"--document", missing, "--units", "kgf", input}, 2, {"t or si, got 'kgf'"}},
        {"document without a name", {input, "--document"}, 2, {"'--document' needs a file name"}},
        {"several buildings", {"--summary", "--document", missing, input, input}, 2, {"take one building"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult run = RunProcess(kCalc, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out, "");
        // Each expected part must appear in standard error, in any order.
        for (const std::string& part : c.says) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
        EXPECT_FALSE(std::ifstream(missing).good());
    }
}

TEST(DocumentPdf, AFileThatCannotBeReplacedKeepsItsFolderAsItWas)
{
    if (!TAVRO_HAVE_PRINTING_MODULE) GTEST_SKIP() << "the printing module is built with the desktop program only";
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(TempFile("tavro_document_blocked"));
    fs::remove_all(folder);
    // The target path is already a folder, so the calculator cannot create or replace a file
    // there.
    fs::create_directories(folder / "document.pdf");  // a folder where the file should go
    const ProcessResult run = RunProcess(kCalc, {"--document", (folder / "document.pdf").string(), Example("four-story-office")});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, "cannot write")) << run.err;
    std::vector<std::string> left;
    // The listing of the folder shows whether anything was written beside the blocked name.
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"document.pdf"});  // no temporary file left
    // Removed so a later run starts from an empty folder.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tavro::test
