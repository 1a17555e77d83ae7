// tavro_k9_calc as a program: the shipped examples against reviewed JSON fixtures, bad
// input and usage with exit 2 and nothing on stdout, the result sheet seam, output faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "cli/sheet_output.h"
#include "run_process.h"

namespace tavro::cli {
namespace {

using test::ProcessResult;
using test::RunProcess;

// The program and folder paths come from preprocessor definitions supplied when the tests are
// built.
const std::string kCalc = TAVRO_K9_CALC;
const std::string kExamples = TAVRO_EXAMPLES_DIR;
const std::string kFixtures = TAVRO_CLI_FIXTURES_DIR;

// Binary mode keeps the bytes unchanged for exact comparison; an unreadable file yields an empty
// string, so the comparison fails instead of throwing.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Example(const std::string& name) { return kExamples + "/" + name + ".json"; }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ExampleRun : public testing::TestWithParam<const char*> {};

// The JSON on stdout must match the fixture byte for byte, and stderr must be empty.
TEST_P(ExampleRun, JsonMatchesTheReviewedFixture)
{
    const std::string name = GetParam();
    const ProcessResult run = RunProcess(kCalc, {"--json", Example(name)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFile(kFixtures + "/" + name + ".json"));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun,
                         testing::Values("four-story-office", "four-story-office-chosen-sections",
                                         "one-story-workshop", "two-story-loads-example",
                                         "seven-story-mixed-uses"),
                         [](const auto& info) {
                             // '-' is replaced with '_' because GoogleTest test names allow only
                             // letters, digits and underscores.
                             std::string id = info.param;
                             for (char& c : id) if (c == '-') c = '_';
                             return id;
                         });

TEST(CalculatorRun, StandardInputReadsLikeAFile)
{
    const std::string example = Example("two-story-loads-example");
    // "-" as INPUT reads standard input, which the example is handed to RunProcess to supply; the
    // output must match the same fixture as the run from a file.
    const ProcessResult run = RunProcess(kCalc, {"--json", "-"}, example);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(kFixtures + "/two-story-loads-example.json"));
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    // The name comes first; the other fields follow the same pattern, with says holding fragments
    // stderr must contain.
    std::string input;  // written to a file passed as INPUT when not empty
    std::vector<std::string> says;
};

TEST(CalculatorRun, BadInputAndUsageExitTwoWithOneMessageAndNoOutput)
{
    const std::string dir = testing::TempDir();
    // The folder is never created, so opening fails with the system's "No such file or directory"
    // text naming this path.
    const std::string missing = dir + "no-such-folder/building.json";
    const std::vector<FailureCase> cases = {
        {"malformed JSON", {"--json"}, "{\n  \"storyCount\": 2,,\n}", {"line 2, column 19", "malformed JSON"}},
        {"unknown floor use",
         {"--json"},
         R"({"storyCount": 2, "storyHeights": [3, 3], "spanCalcDirection": 6, "spanShortDirection": 6,
             "shortSideSpanCount": 2, "floors": [{"use": "倉庫"}]})",
         {"floors[0].use", "\"倉庫\"", "\"駐車場\""}},
        {"height out of range",
         {},
         R"({"storyCount": 3, "storyHeights": [3, 3, -3], "spanCalcDirection": 6, "spanShortDirection": 6,
             "shortSideSpanCount": 2})",
         {"storyHeights[2]", "greater than 0"}},
        {"missing input file", {"--json", missing}, "", {missing, "No such file or directory"}},
        {"input is a folder", {"--json", dir}, "", {dir, "Is a directory"}},
        {"unknown option", {"--svg", Example("four-story-office")}, "", {"unknown option '--svg'", "usage:"}},
        {"no input", {"--json"}, "", {"no input file", "usage:"}},
        {"two inputs", {Example("four-story-office"), Example("one-story-workshop")}, "", {"more than one", "usage:"}},
        {"output without a name", {Example("four-story-office"), "--output"}, "", {"needs a file name", "usage:"}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // Every case reuses one file path, overwriting it; the file is written and appended as the
        // last argument only when the case carries input.
        const std::string inputPath = dir + "tavro_cli_bad_input.json";
        if (!c.input.empty()) {
            // The temporary stream is closed at the end of the statement, so the text is flushed
            // before the program runs.
            std::ofstream(inputPath, std::ios::binary) << c.input;
            args.push_back(inputPath);
        }
        const ProcessResult run = RunProcess(kCalc, args);
        // Exit 2 holds even for the case without --json, which would otherwise print the sheet.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("tavro_k9_calc: ")) << run.err;
        for (const std::string& part : c.says) EXPECT_TRUE(Contains(run.err, part)) << run.err << "\nmissing: " << part;
    }
}

TEST(CalculatorRun, HelpAndVersion)
{
    // Help goes to stdout with exit 0, unlike the usage text of a fault, which goes to stderr with
    // exit 2.
    const ProcessResult help = RunProcess(kCalc, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("usage: tavro_k9_calc [--json] [--summary] [--optimise] [LIMITS] [--output FILE] INPUT.json\n"))
        << help.out;
    EXPECT_EQ(help.err, "");

    const ProcessResult version = RunProcess(kCalc, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "tavro_k9_calc 4.01\n");
}

TEST(CalculatorRun, FullStandardOutputIsAFailure)
{
    // Writes to /dev/full fail, so the program must notice the failed stdout write and exit 1, a
    // code kept apart from the 2 of input faults.
    const ProcessResult run = RunProcess(kCalc, {"--json", Example("one-story-workshop")}, "", "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, "cannot write standard output")) << run.err;
}

TEST(CalculatorRun, SheetOnStandardOutputComesFromTheSheetSeam)
{
    const std::string example = Example("two-story-loads-example");
    // With no options the program prints the result sheet; it must equal PrintResultSheet applied
    // to the state computed here from the same file.
    const ProcessResult run = RunProcess(kCalc, {example});
    ParsedRequest parsed = ParseCalcRequest(ReadFile(example));
    DesignState state;
    ASSERT_TRUE(parsed.ok && CalculateDesign(parsed.request, state));
    std::ostringstream sheet;
    PrintResultSheet(state, sheet);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, sheet.str());
}

TEST(CalculatorRun, OutputFileWithJsonWritesBoth)
{
    const std::string report = testing::TempDir() + "tavro_cli_report.txt";
    // The old report is removed first, so a file left by an earlier run cannot satisfy the size
    // check.
    std::filesystem::remove(report);
    const ProcessResult run = RunProcess(kCalc, {"--json", "--output", report, Example("four-story-office")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(kFixtures + "/four-story-office.json"));  // taken before the sheet capped anything
    EXPECT_GT(std::filesystem::file_size(report), 0u);
}

TEST(CalculatorRun, UnwritableOutputExitsOneWithPathAndReason)
{
    const std::string report = testing::TempDir() + "no-such-folder/report.txt";
    // Without --json the sheet goes to the report file; when that file cannot be opened, nothing
    // reaches stdout and the exit code is 1.
    const ProcessResult run = RunProcess(kCalc, {"--output", report, Example("four-story-office")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, report)) << run.err;
    EXPECT_TRUE(Contains(run.err, "No such file or directory")) << run.err;
}

}  // namespace
}  // namespace tavro::cli
