// The calculator given files no one writes by hand, as a file, on standard input, through a
// pipe and among other buildings: each refused with exit 2 and one line naming the input and
// the reason, never a crash; the other buildings of a batch are still calculated.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli_test_support.h"
#include "hostile_files.h"
#include "run_process.h"

namespace tavro::cli {
namespace {

using test::Contains;
using test::Example;
using test::HostileFile;
using test::ProcessResult;
using test::RunProcess;

const std::string kCalc = TAVRO_K9_CALC;

class HostileInput : public testing::Test {
protected:
    std::string Make(const HostileFile& file)
    {
        const std::string path = test::TempFile("tavro_hostile.json");
        made_.push_back(path);
        EXPECT_TRUE(MakeHostileFile(file, path)) << path;
        return path;
    }
    void TearDown() override
    {
        for (const std::string& path : made_) std::filesystem::remove(path);
    }

private:
    std::vector<std::string> made_;
};

void ExpectRefused(const ProcessResult& run, const std::string& name, const std::string& says)
{
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("tavro_k9_calc: " + name + ": " + says)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(HostileInput, EveryFileRefusedByNameAndOnStandardInput)
{
    for (const HostileFile& file : test::HostileFiles()) {
        SCOPED_TRACE(file.name);
        const std::string path = Make(file);
        ExpectRefused(RunProcess(kCalc, {"--json", path}), path, file.says);
        ExpectRefused(RunProcess(kCalc, {"-"}, path), "<stdin>", file.says);
    }
}

// A pipe has no size to judge: it is read to just past the limit, and the writer is left.
TEST_F(HostileInput, PipeIsCutJustPastTheLimit)
{
    const ProcessResult run = test::RunProcessFedByPipe(kCalc, {"--json", "-"}, std::string(3 * 1024 * 1024, ' '));
    ExpectRefused(run, "<stdin>", "ファイルが大きすぎます (上限 1 MB を超えています)");
}

// Batch inputs and --vary variants go through the same reading.
TEST_F(HostileInput, BatchGoesOnWithTheOtherBuildings)
{
    const std::vector<HostileFile> files = test::HostileFiles();
    const std::string deep = Make(files.front());
    const ProcessResult run =
        RunProcess(kCalc, {"--summary", "--vary", "spanCalcDirection=6:7:1", deep, Example("one-story-workshop")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Contains(run.err, deep + ": line 1, column 65: 入れ子が深すぎます")) << run.err;
    EXPECT_TRUE(Contains(run.out, "== " + Example("one-story-workshop") + " spanCalcDirection=7 ==\n")) << run.out;
}

}  // namespace
}  // namespace tavro::cli
