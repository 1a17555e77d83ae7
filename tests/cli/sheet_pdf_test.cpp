// The calculator's --pdf: one A4 page whose text, read back from the PDF, is every line of
// the text report with each word at its column; the face chosen; failures named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "report/display_width.h"
#include "cli_test_support.h"
#include "run_process.h"

namespace tavro::test {
namespace {

// The tool paths are build definitions; the poppler tools may be empty strings, which the first
// test checks before using them.
const std::string kCalc = TAVRO_K9_CALC;
const std::string kPdfToText = TAVRO_PDFTOTEXT;
const std::string kPdfInfo = TAVRO_PDFINFO;
const std::string kPdfFonts = TAVRO_PDFFONTS;
// Display column times kCell gives the offset from the left margin; column 10 lies 60 pt right of
// it.
constexpr double kCell = 6;  // a half-width character at 12 pt, in pt

// getline drops each newline. A last line without one is kept, and no empty entry follows a final
// newline.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs of blanks as one blank, none at the ends: how -layout text and a sheet line compare.
std::string Squeezed(const std::string& line)
{
    // A blank is skipped at the start or after another blank, and one trailing blank is dropped: "
    // Floor   3  " gives "Floor 3".
    std::string out;
    for (char c : line) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

struct Word {
    std::string text;
    // Holds display columns in sheet words and x in points in PDF words.
    double column;  // display column (sheet) or x in pt (PDF)
};

// The words of a sheet line with their display columns.
std::vector<Word> SheetWords(const std::string& line)
{
    std::vector<Word> words;
    std::size_t column = 0;
    // Each blank advances the column by one and each word by its DisplayWidth. A word at column c
    // of width w followed by k blanks puts the next word at c + w + k.
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ' ') {
            ++column;
            ++i;
            continue;
        }
        // find gives npos for the last word, and min turns that into the line's end.
        const std::size_t end = std::min(line.find(' ', i), line.size());
        const std::string text = line.substr(i, end - i);
        words.push_back({text, static_cast<double>(column)});
        column += DisplayWidth(text);
        i = end;
    }
    return words;
}

std::string Unescaped(std::string text)
{
    // &amp; comes last, so "&amp;lt;" becomes the literal text "&lt;" rather than "<".
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, std::strlen(from), to);
    }
    return text;
}

// The PDF's words line by line (top to bottom), each with its left edge in pt.
std::vector<std::vector<Word>> PdfLines(const std::string& bboxHtml)
{
    // Group 1 is xMin, group 2 yMin and group 3 the word; the pattern expects xMin before yMin, as
    // pdftotext -bbox writes them.
    static const std::regex kWord(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::map<long, std::vector<Word>> byY;
    for (auto it = std::sregex_iterator(bboxHtml.begin(), bboxHtml.end(), kWord); it != std::sregex_iterator(); ++it) {
        // Words are grouped by yMin rounded to tenths of a point: 72.34 gives key 723. The ordered
        // map yields the groups by increasing y.
        const long y = std::lround(std::stod((*it)[2]) * 10);
        byY[y].push_back({Unescaped((*it)[3]), std::stod((*it)[1])});
    }
    std::vector<std::vector<Word>> lines;
    for (auto& [y, words] : byY) {
        // Within a line, words are ordered by their left edge.
        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.column < b.column; });
        lines.push_back(std::move(words));
    }
    return lines;
}

struct PdfCase {
    const char* example;
    // A null face omits --face; that case expects IPAGothic to be embedded.
    const char* face;  // nullptr: the default
    const char* font;  // the embedded face
};

const PdfCase kPdfCases[] = {
    {"four-story-office", nullptr, "IPAGothic"},
    {"seven-story-mixed-uses", "mincho", "IPAMincho"},
    {"one-story-workshop", "gothic", "IPAGothic"},
};

TEST(SheetPdf, PageHoldsEveryLineOfTheReportAtItsColumns)
{
    if (!TAVRO_HAVE_PRINTING_MODULE) GTEST_SKIP() << "the printing module is built with the desktop program only";
    if (kPdfToText.empty() || kPdfInfo.empty() || kPdfFonts.empty()) GTEST_SKIP() << "poppler-utils is not installed";
    for (const PdfCase& c : kPdfCases) {
        SCOPED_TRACE(c.example);
        const std::string pdf = TempFile("tavro_sheet_" + std::string(c.example) + ".pdf");
        // A PDF left from an earlier run is removed so that it cannot satisfy the checks.
        std::remove(pdf.c_str());
        std::vector<std::string> args = {"--pdf", pdf};
        if (c.face) args.insert(args.end(), {"--face", c.face});
        args.push_back(Example(c.example));
        const ProcessResult made = RunProcess(kCalc, args);
        ASSERT_EQ(made.exitCode, 0) << made.err;
        // The PDF goes to the named file, so both streams must stay empty.
        EXPECT_EQ(made.out, "");
        EXPECT_EQ(made.err, "");

        const ProcessResult info = RunProcess(kPdfInfo, {pdf});
        // pdfinfo pads the "Pages:" field with blanks, and the exact padding is matched.
        EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
        EXPECT_NE(info.out.find("(A4)"), std::string::npos) << info.out;
        const ProcessResult fonts = RunProcess(kPdfFonts, {pdf});
        EXPECT_NE(fonts.out.find(c.font), std::string::npos) << fonts.out;

        std::vector<std::string> sheet;
        // The reference is the text report of the same example without --pdf. Blank lines are
        // dropped because the word boxes give none.
        for (const std::string& line : Lines(RunProcess(kCalc, {Example(c.example)}).out)) {
            if (!Squeezed(line).empty()) sheet.push_back(line);
        }
        // More than ten lines keeps the comparisons below from passing on a nearly empty report.
        ASSERT_GT(sheet.size(), 10u);

        // -layout: every line of the sheet, in order.
        const std::vector<std::string> layout = Lines(RunProcess(kPdfToText, {"-layout", pdf, "-"}).out);
        std::size_t found = 0;
        for (const std::string& line : layout) {
            // Lines are matched in order as a subsequence. Extra layout lines are allowed, and
            // found counts the sheet lines matched so far.
            if (found < sheet.size() && Squeezed(line) == Squeezed(sheet[found])) ++found;
        }
        EXPECT_EQ(found, sheet.size()) << "first line not found: " << (found < sheet.size() ? sheet[found] : "");

        // Word positions: each word starts at its display column, one half-width cell apart.
        const auto pdfLines = PdfLines(RunProcess(kPdfToText, {"-bbox", pdf, "-"}).out);
        // Each nonblank sheet line must form exactly one group of words with the same y in the
        // PDF.
        ASSERT_EQ(pdfLines.size(), sheet.size());
        const std::vector<Word> first = SheetWords(sheet[0]);
        // The left margin comes from the first word. A first word at column 2 and x 62 pt gives 50
        // pt, so a word at column 10 should sit at 110 pt.
        const double left = pdfLines[0].at(0).column - first.at(0).column * kCell;
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            const std::vector<Word> expected = SheetWords(sheet[i]);
            ASSERT_EQ(pdfLines[i].size(), expected.size()) << "line " << i << ": " << sheet[i];
            for (std::size_t w = 0; w < expected.size(); ++w) {
                EXPECT_EQ(pdfLines[i][w].text, expected[w].text) << "line " << i;
                // The tolerance of 0.01 cell is 0.06 pt.
                EXPECT_NEAR((pdfLines[i][w].column - left) / kCell, expected[w].column, 0.01)
                    << "line " << i << ", word " << expected[w].text;
            }
        }
    }
}

TEST(SheetPdf, FailuresAreNamedAndWriteNothing)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::vector<std::string> says;
    };
    // This path in a nonexistent folder is also given to "unknown face", so every case checks that
    // the same file never appears.
    const std::string missing = TempFile("no-such-folder/sheet.pdf");
    const std::string input = Example("one-story-workshop");
    // The Windows build refuses the option itself: its printing module is not built there.
    const std::vector<std::string> kMissingFolderSays =
        TAVRO_WINDOWS_BUILD ? std::vector<std::string>{"--pdf and --document are not available on Windows"}
                            : std::vector<std::string>{"cannot write '" + missing + "'",
                                                       TAVRO_HAVE_PRINTING_MODULE ? "No such file or directory"
                                                                                  : "the printing module cannot be loaded"};
    const Case cases[] = {
        {"folder missing", {"--pdf", missing, input}, TAVRO_WINDOWS_BUILD ? 2 : 1,
         kMissingFolderSays},
        {"face without pdf", {"--face", "mincho", input}, 2, {"'--face' goes with '--pdf'", "usage:"}},
        {"unknown face", {"--pdf", missing, "--face", "serif", input}, 2, {"gothic or mincho, got 'serif'"}},
        {"pdf without a name", {input, "--pdf"}, 2, {"'--pdf' needs a file name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult run = RunProcess(kCalc, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out, "");
        for (const std::string& part : c.says) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
        // After every case, including the usage errors, the named PDF must not exist.
        EXPECT_FALSE(std::ifstream(missing).good());
    }
}

// Qt is the printing module's, loaded for --pdf only: every other output of the calculator
// runs without a Qt library in the process (the dynamic loader lists what it loads).
TEST(SheetPdf, OnlyThePdfLoadsQt)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool loadsQt;
        // Only the pdf case expects anything other than 0: it expects 1 when the printing module
        // is absent.
        int exitCode = 0;
    };
    const std::string pdf = TempFile("tavro_sheet_loads.pdf");
    const std::string report = TempFile("tavro_sheet_loads.txt");
    const std::string input = Example("one-story-workshop");
    const Case cases[] = {
        {"sheet", {input}, false},
        {"state", {"--json", input}, false},
        {"summary, optimised", {"--summary", "--optimise", input}, false},
        {"text report", {"--output", report, input}, false},
        {"csv", {"--csv", input}, false},
        {"pdf", {"--pdf", pdf, input}, TAVRO_HAVE_PRINTING_MODULE, TAVRO_HAVE_PRINTING_MODULE ? 0 : 1},
    };
#if TAVRO_WINDOWS_BUILD
    // The cases above are defined but left unused in this build.
    GTEST_SKIP() << "the list of what the dynamic loader loads is Linux's (LD_DEBUG)";
#else
    // With LD_DEBUG=files the glibc dynamic loader writes a "file=<name>" line to standard error
    // for each library it loads. Run hands the variable to the child through environ.
    setenv("LD_DEBUG", "files", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult run = RunProcess(kCalc, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Only the first 2000 characters of the loader's verbose output are printed on failure.
        EXPECT_EQ(run.err.find("file=libQt") != std::string::npos, c.loadsQt) << run.err.substr(0, 2000);
    }
    // The variable is cleared so that later tests' children do not inherit it.
    unsetenv("LD_DEBUG");
#endif
    // Both output files are removed whatever the cases wrote, including in the skipped Windows
    // build.
    std::remove(pdf.c_str());
    std::remove(report.c_str());
}

}  // namespace
}  // namespace tavro::test
