// tavro_k9_calc --optimise, --targets and --summary as a program: the optimised rows in the
// state JSON (same keys), the exit status and message when no rows meet the limits, bad
// limits, and the summary as a table and as JSON.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "engine/optimise_sections.h"
#include "cli_test_support.h"
#include "run_process.h"

namespace tavro::cli {
namespace {

using test::Contains;
using test::Example;
using test::ProcessResult;
using test::ReadFile;
using test::RunProcess;

const std::string kCalc = TAVRO_K9_CALC;

std::vector<std::string> Keys(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(OptimiseRun, StateJsonHoldsTheOptimumWithTheSameKeys)
{
    const ProcessResult plain = RunProcess(kCalc, {"--json", Example("four-story-office")});
    for (const char* spelling : {"--optimise", "--optimize"}) {
        SCOPED_TRACE(spelling);
        const ProcessResult run = RunProcess(kCalc, {spelling, "--json", Example("four-story-office")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const auto before = nlohmann::ordered_json::parse(plain.out);
        const auto after = nlohmann::ordered_json::parse(run.out);
        EXPECT_EQ(Keys(after), Keys(before));

        // The rows the engine finds for the same input, and every check met.
        const ParsedRequest parsed = ParseCalcRequest(ReadFile(Example("four-story-office")));
        DesignState state;
        ASSERT_TRUE(parsed.ok && CalculateDesign(parsed.request, state));
        const OptimiseOutcome optimum = OptimiseSections(state, {});
        ASSERT_TRUE(optimum.found);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(after["girderSectionIndex"][k - 1], optimum.girderRows[k]) << "story " << k;
            EXPECT_EQ(after["columnSectionIndex"][k - 1], optimum.columnRows[k]) << "story " << k;
            EXPECT_GE(after["storyDriftInverse"][k - 1].get<double>(), 200) << "story " << k;
            EXPECT_GE(after["stiffnessRatio"][k - 1].get<double>(), 0.6) << "story " << k;
            if (k < 4) {
                EXPECT_GE(after["columnGirderStrengthRatio"][k - 1].get<double>(), 1.5) << "joint " << k;
            }
        }
    }
}

TEST(OptimiseRun, SectionsInTheInputGiveWayWithANote)
{
    const ProcessResult given = RunProcess(kCalc, {"--optimise", "--json", Example("four-story-office-chosen-sections")});
    const ProcessResult plain = RunProcess(kCalc, {"--optimise", "--json", Example("four-story-office")});
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_TRUE(Contains(given.err, "are not used")) << given.err;
    EXPECT_EQ(given.out, plain.out);
}

TEST(OptimiseRun, NoRowsMeetTheTargetsExitsThreeWithTheReasonAndWritesNothing)
{
    const std::string report = testing::TempDir() + "tavro_optimise_report.txt";
    std::filesystem::remove(report);
    const ProcessResult run =
        RunProcess(kCalc, {"--optimise", "--targets", "strength=30", "--output", report, "--json", Example("four-story-office")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, "2階床の柱梁耐力比は最大の柱でも ")) << run.err;
    EXPECT_TRUE(Contains(run.err, "30 に届きません")) << run.err;
    EXPECT_FALSE(std::filesystem::exists(report));
}

TEST(OptimiseRun, BadTargetsExitTwoNamingTheKeyOrValue)
{
    const struct {
        const char* list;
        const char* says;
    } cases[] = {
        {"weight=3", "unknown key 'weight'"},
        {"drift=abc", "bad value 'abc' for drift"},
        {"drift=0", "bad value '0' for drift"},
        {"stiffness=-1", "bad value '-1' for stiffness"},
        {"strength=", "bad value '' for strength"},
        {"strength=1.5x", "bad value '1.5x' for strength"},
        {"drift=200,,", "unknown key ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const ProcessResult run = RunProcess(kCalc, {"--targets", c.list, Example("four-story-office")});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, c.says)) << run.err;
    }
    const ProcessResult subset = RunProcess(kCalc, {"--summary", "--json", "--targets=drift=150", Example("four-story-office")});
    ASSERT_EQ(subset.exitCode, 0) << subset.err;
    const auto limits = nlohmann::json::parse(subset.out)["limits"];
    EXPECT_EQ(limits, nlohmann::json::parse(R"({"drift": 150, "stiffness": 0.6, "strength": 1.5})"));
}

TEST(OptimiseRun, SummaryJudgesEveryValue)
{
    const ProcessResult plain = RunProcess(kCalc, {"--summary", "--json", Example("four-story-office")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const auto summary = nlohmann::json::parse(plain.out);
    EXPECT_FALSE(summary["allOk"]);
    ASSERT_EQ(summary["stories"].size(), 4u);
    const auto& first = summary["stories"][0];
    EXPECT_EQ(first["story"], 1);
    EXPECT_EQ(first["girder"]["name"], "H-500x200x10x16");
    EXPECT_FALSE(first["driftOk"]) << "1/187 misses 1/200";
    EXPECT_TRUE(first["stiffnessOk"]);
    EXPECT_FALSE(first["strengthOk"]);
    EXPECT_TRUE(summary["stories"][3]["strength"].is_null()) << "no joint on top of the roof story";
    EXPECT_GT(summary["steelMassKg"].get<double>(), 0);

    const ProcessResult optimised = RunProcess(kCalc, {"--summary", "--json", "--optimise", Example("four-story-office")});
    ASSERT_EQ(optimised.exitCode, 0) << optimised.err;
    const auto best = nlohmann::json::parse(optimised.out);
    EXPECT_TRUE(best["allOk"]);
    EXPECT_GT(best["steelMassKg"].get<double>(), summary["steelMassKg"].get<double>());

    const ProcessResult table = RunProcess(kCalc, {"--summary", Example("four-story-office")});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_TRUE(Contains(table.out, " 1  H-500x200x10x16   ﾛ-250x250x12      1/186  NG   0.78  OK   0.45  NG    0ヶ所\n"))
        << table.out;
    EXPECT_TRUE(Contains(table.out, "判定 NG")) << table.out;
}

}  // namespace
}  // namespace tavro::cli
