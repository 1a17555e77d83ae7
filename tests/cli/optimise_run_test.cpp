// tavro_k9_calc --optimise, --targets and --summary as a program: the optimised rows in the
// state JSON (same keys), the exit status and message when no rows meet the limits, bad
// limits, and the summary as a table and as JSON.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "optimise/optimise_sections.h"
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

// ordered_json keeps keys in the order they were read, so comparing two of these lists checks both
// which keys there are and their order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(OptimiseRun, StateJsonHoldsTheOptimumWithTheSameKeys)
{
    // The plain run's JSON supplies the expected keys.
    const ProcessResult plain = RunProcess(kCalc, {"--json", Example("four-story-office")});
    // Both spellings of the option must give the same result.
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
        // Empty limits: the defaults, which are the thresholds checked below (drift 200, stiffness
        // 0.6, strength 1.5).
        const OptimiseOutcome optimum = OptimiseSections(state, {});
        ASSERT_TRUE(optimum.found);
        for (int k = 1; k <= 4; ++k) {
            // The optimum's rows are indexed by story from 1 and the JSON arrays from 0, hence k -
            // 1.
            EXPECT_EQ(after["girderSectionIndex"][k - 1], optimum.girderRows[k]) << "story " << k;
            EXPECT_EQ(after["columnSectionIndex"][k - 1], optimum.columnRows[k]) << "story " << k;
            EXPECT_GE(after["storyDriftInverse"][k - 1].get<double>(), 200) << "story " << k;
            EXPECT_GE(after["stiffnessRatio"][k - 1].get<double>(), 0.6) << "story " << k;
            // The roof story has no joint above it, so its column-to-girder strength ratio is not
            // checked.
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
    // Sections named in the file are set aside under --optimise, with a note on standard error
    // saying they are not used.
    EXPECT_TRUE(Contains(given.err, "are not used")) << given.err;
    // With its sections set aside, the file must give exactly the output of the same building
    // without sections.
    EXPECT_EQ(given.out, plain.out);
}

TEST(OptimiseRun, NoRowsMeetTheTargetsExitsThreeWithTheReasonAndWritesNothing)
{
    // Removed first, so its absence afterwards shows the failed run created nothing.
    const std::string report = test::TempFile("tavro_optimise_report.txt");
    std::filesystem::remove(report);
    const ProcessResult run =
        RunProcess(kCalc, {"--optimise", "--targets", "strength=30", "--output", report, "--json", Example("four-story-office")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    // The reason names the floor whose joint fails and the limit it misses.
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
    // The option written with "=" and only one key given: every other limit keeps its default, and
    // minRank is null when no minimum rank is set.
    const ProcessResult subset = RunProcess(kCalc, {"--summary", "--json", "--targets=drift=150", Example("four-story-office")});
    ASSERT_EQ(subset.exitCode, 0) << subset.err;
    const auto limits = nlohmann::json::parse(subset.out)["limits"];
    EXPECT_EQ(limits, nlohmann::json::parse(R"({"drift": 150, "stiffness": 0.6, "strength": 1.5, "deflection": 300, "minRank": null})"));
}

TEST(OptimiseRun, SummaryJudgesEveryValue)
{
    const ProcessResult plain = RunProcess(kCalc, {"--summary", "--json", Example("four-story-office")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const auto summary = nlohmann::json::parse(plain.out);
    // The example's own rows miss at least one limit.
    EXPECT_FALSE(summary["allOk"]);
    ASSERT_EQ(summary["stories"].size(), 4u);
    const auto& first = summary["stories"][0];
    EXPECT_EQ(first["story"], 1);
    EXPECT_EQ(first["girder"]["name"], "H-500x200x10x16");
    EXPECT_FALSE(first["driftOk"]) << "1/187 misses 1/200";
    EXPECT_TRUE(first["stiffnessOk"]);
    EXPECT_FALSE(first["strengthOk"]);
    // The roof story has no joint above it, so its strength is null rather than a number.
    EXPECT_TRUE(summary["stories"][3]["strength"].is_null()) << "no joint on top of the roof story";
    EXPECT_GT(summary["steelMassKg"].get<double>(), 0);

    const ProcessResult optimised = RunProcess(kCalc, {"--summary", "--json", "--optimise", Example("four-story-office")});
    ASSERT_EQ(optimised.exitCode, 0) << optimised.err;
    const auto best = nlohmann::json::parse(optimised.out);
    EXPECT_TRUE(best["allOk"]);
    // The optimised design meets every limit and weighs more than the example's rows, which fail
    // some.
    EXPECT_GT(best["steelMassKg"].get<double>(), summary["steelMassKg"].get<double>());

    const ProcessResult table = RunProcess(kCalc, {"--summary", Example("four-story-office")});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // The text table must match byte for byte, spacing included, so any change in a column's width
    // or in a value's rounding breaks this check.
    EXPECT_TRUE(Contains(table.out, " 1  H-500x200x10x16   ﾛ-250x250x12      1/186  NG   0.78  OK   0.45  NG    0.97  OK    "
                                    "L/2157 OK   0.87  OK    0.96/1.30 NG    FA/FA OK    0ヶ所\n"))
        << table.out;
    EXPECT_TRUE(Contains(table.out, "判定 NG")) << table.out;
}

// The example whose lightest answer once stood a ﾛ-400 on a ﾛ-350: no column is wider than
// the one below it, with any tiers, and with tiers of 2 the columns change only at stories 3,
// 5 and 7.
TEST(OptimiseRun, ColumnsNeverWiderAboveAndChangeOnlyAtTiers)
{
    for (const char* input : {"four-story-office", "seven-story-mixed-uses"}) {
        for (const char* tiers : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(input) + ", tiers of " + tiers);
            const ProcessResult run = RunProcess(
                kCalc, {"--summary", "--json", "--optimise", "--targets=strength=1.2", "--column-tiers", tiers, Example(input)});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const auto stories = nlohmann::json::parse(run.out)["stories"];
            // k counts from the second story: "below" is story k and "above" is story k + 1, at
            // JSON indices k - 1 and k.
            for (std::size_t k = 1; k < stories.size(); ++k) {
                const std::string below = stories[k - 1]["column"]["name"], above = stories[k]["column"]["name"];
                // A column's width is read as the number after the first '-' of its name; stoi
                // stops at the first 'x', so "ﾛ-350x350x12" gives 350.
                EXPECT_LE(std::stoi(above.substr(above.find('-') + 1)), std::stoi(below.substr(below.find('-') + 1)))
                    << above << " on " << below;
                // With tiers of t, a column may change only above a story whose number is a
                // multiple of t; for t = 2 that is k = 2 (story 3 on story 2), while at k = 1 the
                // two stories must match.
                if (k % std::stoul(tiers) != 0) EXPECT_EQ(above, below) << "story " << k + 1;
                EXPECT_TRUE(stories[k]["column"]["capacityOk"]);
            }
        }
    }
    // The paired run is also made as a text table, and only its exit status is checked.
    const ProcessResult pairs =
        RunProcess(kCalc, {"--summary", "--optimise", "--column-tiers=2", Example("four-story-office")});
    EXPECT_EQ(pairs.exitCode, 0) << pairs.err;
}

TEST(OptimiseRun, ColumnTiersOutsideOneToSevenAreRefused)
{
    // Zero, eight, a decimal, a word, an empty string, a negative and a two-digit number all fall
    // outside whole numbers from one to seven.
    for (const char* bad : {"0", "8", "2.0", "x", "", "-1", "12"}) {
        SCOPED_TRACE(bad);
        const ProcessResult run = RunProcess(kCalc, {"--optimise", "--column-tiers", bad, Example("four-story-office")});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, "--column-tiers")) << run.err;
    }
    // The option given last, with no value after it.
    const ProcessResult missing = RunProcess(kCalc, {Example("four-story-office"), "--column-tiers"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(Contains(missing.err, "--column-tiers")) << missing.err;
}

// A section picked by hand below what its design moment needs is NG, and so is the design.
TEST(OptimiseRun, UndersizedHandPickedSectionIsNg)
{
    auto building = nlohmann::ordered_json::parse(ReadFile(Example("four-story-office")));
    building["columnSections"] = {14, 14, 14, 2};  // ﾛ-125x125x6 at the top story
    // Row 29 for every girder; the checks below expect these girders to pass their capacity check.
    building["girderSections"] = {29, 29, 29, 29};
    const std::string path = test::WriteTemp("tavro_undersized.json", building.dump());
    const ProcessResult json = RunProcess(kCalc, {"--summary", "--json", path});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto summary = nlohmann::json::parse(json.out);
    const auto& top = summary["stories"][3]["column"];
    // A capacity ratio above 1 means the section is too small for its design moment.
    EXPECT_GT(top["capacityRatio"].get<double>(), 1);
    EXPECT_FALSE(top["capacityOk"]);
    EXPECT_TRUE(summary["stories"][3]["girder"]["capacityOk"]);
    EXPECT_FALSE(summary["allOk"]);
    const ProcessResult text = RunProcess(kCalc, {"--summary", path});
    // Whole row of the text table for story 4, spacing included, as the summary prints it for
    // these hand-picked rows.
    EXPECT_TRUE(Contains(text.out, " 4  H-606x201x12x20   ﾛ-125x125x6       1/76   NG   0.21  NG   ---         0.27  OK    "
                                   "L/4555 OK   4.99  NG    5.74/5.61 NG    FA/FA OK    0ヶ所\n"))
        << text.out;
}

// The file's limits, minimum rank and tiers, with the command line's over them key by key.
TEST(OptimiseRun, FileLimitsAndTiersWithTheCommandLineOverThem)
{
    auto building = nlohmann::ordered_json::parse(ReadFile(Example("four-story-office")));
    // The file names only two limits; the rest keep their defaults unless the command line sets
    // them.
    building["targets"] = {{"drift", 250}, {"stiffness", 0.7}};
    building["minRank"] = "FC";
    building["columnTiers"] = 2;
    const std::string path = test::WriteTemp("tavro_file_limits.json", building.dump());

    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* limits;
        bool pairedColumns;
    } cases[] = {
        {"the file's", {}, R"({"drift": 250, "stiffness": 0.7, "strength": 1.5, "deflection": 300, "minRank": "FC"})", true},
        {"--targets over one key", {"--targets", "drift=150"},
         R"({"drift": 150, "stiffness": 0.7, "strength": 1.5, "deflection": 300, "minRank": "FC"})", true},
        {"--min-rank and --column-tiers", {"--min-rank=FA", "--column-tiers", "1", "--targets=deflection=400"},
         R"({"drift": 250, "stiffness": 0.7, "strength": 1.5, "deflection": 400, "minRank": "FA"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every run also sets strength to 1.5 on the command line; the cases' own options follow
        // it.
        std::vector<std::string> args{"--summary", "--json", "--optimise", "--targets=strength=1.5"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(path);
        const ProcessResult run = RunProcess(kCalc, args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto summary = nlohmann::json::parse(run.out);
        // The limits are merged key by key: the command line's keys over the file's, and the
        // file's over the defaults.
        EXPECT_EQ(summary["limits"], nlohmann::json::parse(c.limits));
        EXPECT_TRUE(summary["allOk"]);
        const auto& stories = summary["stories"];
        // The file's tiers of 2 pair stories 1 with 2 and 3 with 4; in the third case
        // --column-tiers 1 lifts the pairing, so it is not checked there.
        if (c.pairedColumns) {
            EXPECT_EQ(stories[1]["column"]["row"], stories[0]["column"]["row"]);
            EXPECT_EQ(stories[3]["column"]["row"], stories[2]["column"]["row"]);
        }
    }
    // FD is refused as a minimum rank, and the message names the option.
    const ProcessResult badRank = RunProcess(kCalc, {"--min-rank", "FD", path});
    EXPECT_EQ(badRank.exitCode, 2);
    EXPECT_TRUE(Contains(badRank.err, "--min-rank")) << badRank.err;
}

// Every member's checks in the summary JSON: the first sections of the example overstress a
// column; without a minimum rank the ranks are shown and every rankOk is true.
TEST(OptimiseRun, SummaryJsonHoldsEveryMemberCheck)
{
    const ProcessResult plain = RunProcess(kCalc, {"--summary", "--json", Example("four-story-office")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const auto summary = nlohmann::json::parse(plain.out);
    // No minimum rank is set in the file or on the command line, so it is null.
    EXPECT_TRUE(summary["limits"]["minRank"].is_null());
    EXPECT_EQ(summary["limits"]["deflection"], 300);
    bool overstressed = false;
    for (const auto& story : summary["stories"]) {
        const auto& g = story["girder"];
        const auto& c = story["column"];
        for (const char* key : {"deflectionMm", "deflectionSpanRatio", "deflectionOk", "rank", "rankOk"}) {
            EXPECT_TRUE(g.contains(key)) << key;
        }
        for (const char* key : {"stressRatioLong", "stressRatioShort", "stressOk", "rank", "rankOk"}) {
            EXPECT_TRUE(c.contains(key)) << key;
        }
        // With no minimum rank set, every rank passes.
        EXPECT_TRUE(g["rankOk"] && c["rankOk"]);
        // A girder's deflection passes when its span-to-deflection ratio reaches the default 300.
        EXPECT_EQ(g["deflectionOk"], g["deflectionSpanRatio"].get<double>() >= 300);
        // A column's stress passes only when both its long-term and short-term ratios are at most
        // 1.
        EXPECT_EQ(c["stressOk"], c["stressRatioLong"].get<double>() <= 1 && c["stressRatioShort"].get<double>() <= 1);
        overstressed = overstressed || !c["stressOk"].get<bool>();
    }
    EXPECT_TRUE(overstressed) << "the first sections hold an overstressed column";

    // With a minimum rank of FA, every member of the optimum must be rank FA and pass both its
    // stress and its deflection checks.
    const ProcessResult optimised = RunProcess(kCalc, {"--summary", "--json", "--optimise", "--min-rank", "FA", Example("four-story-office")});
    ASSERT_EQ(optimised.exitCode, 0) << optimised.err;
    const nlohmann::json optimisedSummary = nlohmann::json::parse(optimised.out);
    for (const auto& story : optimisedSummary["stories"]) {
        EXPECT_EQ(story["girder"]["rank"], "FA");
        EXPECT_EQ(story["column"]["rank"], "FA");
        EXPECT_TRUE(story["column"]["stressOk"]);
        EXPECT_TRUE(story["girder"]["deflectionOk"]);
    }
}

}  // namespace
}  // namespace tavro::cli
