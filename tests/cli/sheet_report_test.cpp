// tavro_k9_calc with the result sheet: the text report file of a shipped example against a
// reviewed fixture, the same sheet on standard output in UTF-8, and failed writes that leave
// no partial file and the earlier file untouched.
//
// fixtures/four-story-office.TXT (Shift-JIS, CR LF) was checked by eye: every frame line
// ends in the same column; girders H-350 (roof), H-400, H-496, H-500 grow downwards, columns
// ﾛ-250x250x9 over ﾛ-250x250x12 in story 1; heights 3.0/3.2/3.5/4.0 m from the top, spans
// 7.0 and 6.0 m, fixed bases, BCR295; the table rows match the state JSON (drifts 329.1,
// 248.4, 191.1, 186.6; stiffness 1.38/1.04/0.80/0.78; strength ratios 0.697/0.468/0.457,
// "---" for the top story).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cp932_table.h"
#include "file_names.h"
#include "run_process.h"

namespace tavro::cli {
namespace {

namespace fs = std::filesystem;
using test::ProcessResult;
using test::RunProcess;

const std::string kCalc = TAVRO_K9_CALC;
const std::string kExample = std::string(TAVRO_EXAMPLES_DIR) + "/four-story-office.json";
const std::string kReviewedReport = std::string(TAVRO_CLI_FIXTURES_DIR) + "/four-story-office.TXT";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shift-JIS with CR LF to UTF-8 with LF.
std::string ReportAsUtf8(const std::string& bytes)
{
    const std::optional<std::string> read = test::FromCp932(bytes);
    EXPECT_TRUE(read.has_value());
    const std::string out = read.value_or(std::string());
    std::string lf;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!(out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n')) lf.push_back(out[i]);
    }
    return lf;
}

class SheetReport : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = test::MakeFreshFolder("tavro_calc_report_");
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) names.push_back(test::Utf8(entry.path()));
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(SheetReport, OutputFileIsTheReviewedReport)
{
    const fs::path report = folder_ / test::PathOf("仮定断面.TXT");
    std::ofstream(report) << "an earlier report\n";
    const ProcessResult run = RunProcess(kCalc, {"--output", test::Utf8(report), kExample});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(report), ReadFile(kReviewedReport));
    EXPECT_EQ(Entries(), std::vector<std::string>{test::Utf8(report)});
}

TEST_F(SheetReport, StandardOutputIsTheSameSheetInUtf8)
{
    const ProcessResult run = RunProcess(kCalc, {kExample});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReportAsUtf8(ReadFile(kReviewedReport)));
}

TEST_F(SheetReport, FailedWriteExitsOneAndLeavesFilesAsTheyWere)
{
    const std::string earlier = "earlier report\r\n";
    const fs::path earlierFile = folder_ / "earlier.TXT";
    std::ofstream(earlierFile, std::ios::binary) << earlier;
    std::ofstream(folder_ / "plain-file") << "x";
    fs::create_directory(folder_ / "a-folder");
    std::ofstream(folder_ / "a-folder" / "inside") << "y";

    // The report is about 2 KB; a file size limit of 512 bytes makes the write fail half-way.
    const std::string limitedRun = "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\"";
    const struct {
        const char* name;
        std::string program;
        std::vector<std::string> args;
        std::string path;
        std::string reason;
    } cases[] = {
        {"missing folder", kCalc, {"--output", test::Utf8(folder_ / "missing" / "r.TXT"), kExample},
         test::Utf8(folder_ / "missing" / "r.TXT"), "No such file or directory"},
        {"path is a folder", kCalc, {"--json", "--output", test::Utf8(folder_ / "a-folder"), kExample},
         test::Utf8(folder_ / "a-folder"), "Is a directory"},
        {"parent is a file", kCalc, {"--output", test::Utf8(folder_ / "plain-file" / "r.TXT"), kExample},
         test::Utf8(folder_ / "plain-file" / "r.TXT"), "Not a directory"},
        {"write fails half-way", "/bin/sh",
         {"-c", limitedRun, kCalc, "--output", test::Utf8(earlierFile), kExample}, test::Utf8(earlierFile),
         "File too large"},
    };
    const std::vector<std::string> before = Entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (TAVRO_WINDOWS_BUILD && c.program != kCalc) continue;  // no shell with a file size limit there
        const ProcessResult run = RunProcess(c.program, c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(Entries(), before);  // no temporary or partial file left
        EXPECT_EQ(ReadFile(earlierFile), earlier);
        EXPECT_EQ(ReadFile(folder_ / "a-folder" / "inside"), "y");
    }
}

}  // namespace
}  // namespace tavro::cli
