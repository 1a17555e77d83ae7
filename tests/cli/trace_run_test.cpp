// tavro_k9_calc --trace as a program: the record of each shipped example against its reviewed
// fixture, the keys scripts rely on, the same numbers as the state JSON where both hold one,
// the rows used with --optimise, --targets and rows from the input, and the options it refuses.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "cli_test_support.h"
#include "run_process.h"

namespace tavro::cli {
namespace {

using nlohmann::json;
using test::Contains;
using test::Example;
using test::ProcessResult;
using test::ReadFile;
using test::RunProcess;

const std::string kCalc = TAVRO_K9_CALC;
const std::string kFixtures = TAVRO_CLI_FIXTURES_DIR;

// Each name is the stem of an example file for Example() and of its reviewed fixture
// name.trace.json.
const char* const kExamples[] = {"four-story-office", "four-story-office-chosen-sections", "one-story-workshop",
                                 "two-story-loads-example", "seven-story-mixed-uses"};

// Runs the program expecting exit 0 and nothing on standard error; parsing with exceptions off
// turns output that is not JSON into a discarded value, so bad output fails the later checks
// instead of throwing.
json RunJson(const std::vector<std::string>& args)
{
    const ProcessResult run = RunProcess(kCalc, args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return json::parse(run.out, nullptr, false);
}

TEST(TraceRun, MatchesTheReviewedFixtures)
{
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        const ProcessResult run = RunProcess(kCalc, {"--trace", Example(name)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The record must match the fixture byte for byte, so any change of key order, spacing or
        // number formatting fails here.
        EXPECT_EQ(run.out, ReadFile(kFixtures + "/" + std::string(name) + ".trace.json"));
    }
}

TEST(TraceRun, HasTheKeysScriptsRelyOnAndTheStateJsonsNumbers)
{
    // Keys every level, story and joint entry must carry; an entry may hold more than these.
    const std::vector<std::string> levelKeys = {"level", "weight", "cumulativeWeight", "Ai", "storyShear"};
    const std::vector<std::string> storyKeys = {"story", "girderDesignMoment", "columnDesignMoment",
                                                "requiredGirderModulus", "requiredColumnModulus", "girderRow",
                                                "columnRow", "driftInverse", "stiffnessRatio", "steelMassKg"};
    const std::vector<std::string> jointKeys = {"joint", "upperAxialForce", "lowerAxialForce", "strengthRatio"};
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        const json trace = RunJson({"--trace", Example(name)});
        const json state = RunJson({"--json", Example(name)});
        ASSERT_TRUE(trace.is_object() && state.is_object());
        for (const char* part : {"conditions", "levels", "stories", "joints", "judgement"}) {
            EXPECT_TRUE(trace.contains(part)) << part;
        }
        // The story count is read from the state JSON so both outputs are checked against the same
        // n: levels and stories hold n entries, joints n - 1.
        const int n = state["storyCount"];
        ASSERT_EQ(trace["levels"].size(), static_cast<std::size_t>(n));
        ASSERT_EQ(trace["stories"].size(), static_cast<std::size_t>(n));
        ASSERT_EQ(trace["joints"].size(), static_cast<std::size_t>(n - 1));
        EXPECT_EQ(trace["conditions"]["tributaryWidth"], state["tributaryWidth"]);
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE("story " + std::to_string(k));
            const json& level = trace["levels"][k - 1];
            const json& story = trace["stories"][k - 1];
            for (const std::string& key : levelKeys) EXPECT_TRUE(level.contains(key)) << key;
            for (const std::string& key : storyKeys) EXPECT_TRUE(story.contains(key)) << key;
            EXPECT_EQ(level["level"], k);
            EXPECT_EQ(story["story"], k);
            EXPECT_EQ(level["storyShear"], state["storyShears"][k - 1]);
            if (n >= 2) {  // after the check the state holds the interior column's loads
                EXPECT_EQ(level["interiorColumnLoad"], state["levelWeights"][k - 1]);
                EXPECT_EQ(level["interiorColumnAxialForce"], state["cumulativeWeights"][k - 1]);
            } else {
                // With one story the state keeps the level weights themselves.
                EXPECT_EQ(level["weight"], state["levelWeights"][k - 1]);
                EXPECT_EQ(level["cumulativeWeight"], state["cumulativeWeights"][k - 1]);
            }
            EXPECT_EQ(story["girderDesignMoment"], state["girderDesignMoments"][k - 1]);
            EXPECT_EQ(story["columnDesignMoment"], state["columnDesignMoments"][k - 1]);
            EXPECT_EQ(story["girderRow"], state["girderSectionIndex"][k - 1]);
            EXPECT_EQ(story["columnRow"], state["columnSectionIndex"][k - 1]);
            EXPECT_EQ(story["driftInverse"], state["storyDriftInverse"][k - 1]);
            EXPECT_EQ(story["stiffnessRatio"], state["stiffnessRatio"][k - 1]);
            EXPECT_EQ(story["lateralBraces"], state["lateralBraceCount"][k - 1]);
        }
        // The required moduli are single values in the state and are compared with the top story's
        // entry.
        const json& top = trace["stories"][n - 1];
        EXPECT_EQ(top["requiredGirderModulus"], state["requiredGirderModulus"]);
        EXPECT_EQ(top["requiredColumnModulus"], state["requiredColumnModulus"]);
        // Joints are numbered from 1, and joint i matches state entry i - 1.
        for (int i = 1; i < n; ++i) {
            const json& joint = trace["joints"][i - 1];
            for (const std::string& key : jointKeys) EXPECT_TRUE(joint.contains(key)) << key;
            EXPECT_EQ(joint["joint"], i);
            EXPECT_EQ(joint["upperAxialForce"], state["upperColumnAxialForce"][i - 1]);
            EXPECT_EQ(joint["lowerAxialForce"], state["lowerColumnAxialForce"][i - 1]);
            EXPECT_EQ(joint["strengthRatio"], state["columnGirderStrengthRatio"][i - 1]);
        }
    }
}

// The four-story office checked by hand (fixtures/README.md): B' = 4.5 m, W(1) = 58.905 t,
// Q(1) = 11.781 t, T = 0.411 s, Q(4) = 4.5155 t; interior column loads 20.76 and 21.66 t.
TEST(TraceRun, FourStoryOfficeByHand)
{
    const json trace = RunJson({"--trace", Example("four-story-office")});
    const json& c = trace["conditions"];
    // 4.5 m is B' from the hand check above, and 13.7 m is the sum of the heights 3.0 + 3.2 + 3.5
    // + 4.0.
    EXPECT_EQ(c["tributaryWidth"], 4.5);
    EXPECT_NEAR(c["totalHeight"].get<double>(), 13.7, 1e-12);
    EXPECT_NEAR(c["naturalPeriod"].get<double>(), 0.411, 1e-12);
    EXPECT_EQ(c["rowsOrigin"], "initialSelection");
    const json& levels = trace["levels"];
    EXPECT_NEAR(levels[0]["cumulativeWeight"].get<double>(), 58.905, 1e-9);
    EXPECT_EQ(levels[0]["Ai"], 1);
    EXPECT_NEAR(levels[0]["storyShear"].get<double>(), 11.781, 1e-9);
    // The hand value has four decimals, so the tolerance here is 5e-5 rather than 1e-9.
    EXPECT_NEAR(levels[3]["storyShear"].get<double>(), 4.5155, 5e-5);
    EXPECT_EQ(levels[3]["roof"], true);
    EXPECT_NEAR(levels[0]["interiorColumnLoad"].get<double>(), 20.76, 1e-9);
    EXPECT_NEAR(levels[3]["interiorColumnLoad"].get<double>(), 21.66, 1e-9);
    // w = floor term + wall term; W sums w from the roof down.
    double W = 0;
    // Walking from the roof (k = 4) down, W after each step must equal that level's cumulative
    // weight, so level 1 ends holding all four weights.
    for (int k = 4; k >= 1; --k) {
        const json& level = levels[k - 1];
        EXPECT_NEAR(level["floorWeight"].get<double>() + level["wallWeight"].get<double>(), level["weight"].get<double>(), 1e-12);
        W += level["weight"].get<double>();
        EXPECT_NEAR(level["cumulativeWeight"].get<double>(), W, 1e-9);
    }
    const json& judgement = trace["judgement"];
    // Per story drift, stiffness, deflection, girder and column capacity, column stress; strength per joint.
    EXPECT_EQ(judgement["checks"].size(), 27u);
    EXPECT_EQ(judgement["checks"][0]["check"], "drift");
    EXPECT_EQ(judgement["checks"][0]["limit"], 200);
    EXPECT_EQ(judgement["rowsOrigin"], "initialSelection");
}

TEST(TraceRun, RecordsTheRowsUsedAndTheLimits)
{
    // Rows from the input.
    const json chosen = RunJson({"--trace", Example("four-story-office-chosen-sections")});
    // The example's own girderSections and columnSections lists are the rows the trace must
    // report.
    const json input = json::parse(ReadFile(Example("four-story-office-chosen-sections")));
    EXPECT_EQ(chosen["conditions"]["rowsOrigin"], "buildingFile");
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(chosen["stories"][k]["girderRow"], input["girderSections"][k]);
        EXPECT_EQ(chosen["stories"][k]["columnRow"], input["columnSections"][k]);
    }

    // The optimiser's rows under other limits: those of --json with the same options, judged
    // against those limits.
    const std::vector<std::string> options = {"--optimise", "--targets", "drift=250,strength=1.2", "--column-tiers", "2",
                                              "--min-rank", "FB"};
    // Both runs share the limits and optimiser options; only the output option and the file
    // differ.
    std::vector<std::string> traceArgs = options, jsonArgs = options;
    traceArgs.insert(traceArgs.end(), {"--trace", Example("four-story-office")});
    jsonArgs.insert(jsonArgs.end(), {"--json", Example("four-story-office")});
    const json optimised = RunJson(traceArgs);
    const json state = RunJson(jsonArgs);
    EXPECT_EQ(optimised["conditions"]["rowsOrigin"], "optimiser");
    // Limits not given on the command line appear with 0.6 for stiffness and 300 for deflection,
    // next to the given drift, strength and minimum rank.
    EXPECT_EQ(optimised["conditions"]["limits"],
              json::parse(R"({"drift": 250, "stiffness": 0.6, "strength": 1.2, "deflection": 300, "minRank": "FB"})"));
    EXPECT_EQ(optimised["conditions"]["columnTiers"], 2);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(optimised["stories"][k]["girderRow"], state["girderSectionIndex"][k]);
        EXPECT_EQ(optimised["stories"][k]["columnRow"], state["columnSectionIndex"][k]);
        EXPECT_EQ(optimised["stories"][k]["driftInverse"], state["storyDriftInverse"][k]);
    }
    EXPECT_EQ(optimised["judgement"]["allOk"], true);
    // Every check must pass under the new limits and carry the limit it was judged against.
    for (const json& check : optimised["judgement"]["checks"]) {
        EXPECT_EQ(check["ok"], true) << check;
        const std::map<std::string, double> limits = {{"drift", 250}, {"stiffness", 0.6}, {"strength", 1.2},
                                                      {"deflection", 300}};
        const std::string name = check["check"];
        const auto limit = limits.find(name);
        // Rank checks are held to the given minimum rank; any other name missing from the map is
        // expected to carry a limit of 1.0.
        if (name.ends_with("Rank")) {
            EXPECT_EQ(check["limit"], "FB") << check;
        } else {
            EXPECT_EQ(check["limit"], limit != limits.end() ? limit->second : 1.0) << check;
        }
    }
}

// Every key that holds a value (not an object or an array of objects) of a JSON document.
void CollectLeafKeys(const json& value, std::set<std::string>& keys)
{
    // An array is walked through without adding a key of its own; the key holding it is added, or
    // not, by its parent object.
    if (value.is_array()) {
        for (const json& item : value) CollectLeafKeys(item, keys);
        return;
    }
    if (!value.is_object()) return;
    for (const auto& item : value.items()) {
        // A key counts as a container when it holds an object or a non-empty array whose first
        // item is an object; an empty array or an array of numbers counts as a value.
        const bool container = item.value().is_object() || (item.value().is_array() && !item.value().empty() &&
                                                             item.value().front().is_object());
        if (!container) keys.insert(item.key());
        // Recursion goes on for containers too, so keys nested inside them are collected.
        CollectLeafKeys(item.value(), keys);
    }
}

TEST(TraceRun, TheHelpPageListsEveryKeyWithItsUnit)
{
    // Rows of the key table: <tr><td>key / .other / list[].key</td><td>unit</td><td>meaning</td></tr>
    const std::string page = ReadFile(std::string(TAVRO_HELP_DIR) + "/calculator.html");
    // Captures the first cell (the key names) and the second (the unit) of each row; the third
    // cell only has to begin.
    const std::regex row(R"re(<tr><td>([^<]+)</td><td>([^<]+)</td><td>)re");
    std::set<std::string> listed;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row); it != std::sregex_iterator(); ++it) {
        std::string names = (*it)[1];
        std::size_t start = 0;
        // Splits the first cell on " / " and keeps what follows the last dot: "a / .b / list[].c"
        // gives a, b and c; after the last name end equals the size and start moves past it,
        // ending the loop.
        while (start <= names.size()) {
            const std::size_t end = std::min(names.find(" / ", start), names.size());
            const std::string name = names.substr(start, end - start);
            listed.insert(name.substr(name.find_last_of('.') == std::string::npos ? 0 : name.find_last_of('.') + 1));
            start = end + 3;
        }
    }
    std::set<std::string> keys;
    CollectLeafKeys(RunJson({"--trace", Example("seven-story-mixed-uses")}), keys);
    // More than 80 keys guards against a trace that came back empty or unparsed, which would let
    // the loop below pass with nothing to check.
    ASSERT_GT(keys.size(), 80u);
    for (const std::string& key : keys) EXPECT_TRUE(listed.count(key)) << key << " is not in help/calculator.html";
}

TEST(TraceRun, RefusedWithOtherPrintedOutputs)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--trace", "--json", Example("one-story-workshop")},
        {"--trace", "--summary", Example("one-story-workshop")},
        {"--trace", "--csv", Example("one-story-workshop")},
        {"--trace", Example("one-story-workshop"), Example("four-story-office")},
        {"--trace", "--vary", "spanCalcDirection=6:7:1", Example("one-story-workshop")},
    };
    for (const auto& args : refused) {
        const ProcessResult run = RunProcess(kCalc, args);
        // Each refused combination must exit with 2, print nothing on standard output and name
        // --trace in its message; args[1] identifies the case in a failure.
        EXPECT_EQ(run.exitCode, 2) << args[1];
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, "--trace")) << run.err;
    }
}

// The four-story office over three bays: every node, column, girder and story of the frame,
// the loads of both cases, and the signs the help states.
TEST(TraceRun, FrameHoldsEveryNodeMemberAndStoryOfTheBays)
{
    json input = json::parse(ReadFile(Example("four-story-office")));
    // Three bays of 6, 7.2 and 6 m put the last column line at x = 6 + 7.2 + 6 = 19.2 m.
    input["calcSpans"] = {6, 7.2, 6};
    const json trace = RunJson({"--trace", test::WriteTemp("three-bays.json", input.dump())});
    ASSERT_TRUE(trace.contains("frame"));
    const json& f = trace["frame"];
    EXPECT_EQ(f["spans"], json({6, 7.2, 6}));
    // The frame lists heights from the ground story up.
    EXPECT_EQ(f["heights"], json({4.0, 3.5, 3.2, 3.0}));
    EXPECT_EQ(f["elasticModulus"], 205000);
    // For 4 column lines and 4 stories: 5 node levels (ground plus four) × 4 lines, 4 × 4 columns,
    // and 4 girder levels × 3 bays.
    ASSERT_EQ(f["nodes"].size(), 5u * 4u);
    ASSERT_EQ(f["columns"].size(), 4u * 4u);
    ASSERT_EQ(f["girders"].size(), 4u * 3u);
    ASSERT_EQ(f["stories"].size(), 4u);
    ASSERT_EQ(f["loads"]["G"].size(), 4u);
    ASSERT_EQ(f["loads"]["K"].size(), 4u);

    double P = 0;
    for (const json& load : f["loads"]["K"]) P += load["P"].get<double>();
    double baseShear = 0;
    for (int line = 0; line < 4; ++line) baseShear += f["columns"][line]["K"]["shear"].get<double>();
    EXPECT_NEAR(baseShear, P, 1e-9) << "the first story's columns carry every level's force";

    const json& top = f["nodes"][4 * 4 + 3];
    EXPECT_EQ(top["level"], 4);
    EXPECT_EQ(top["line"], 3);
    EXPECT_NEAR(top["x"].get<double>(), 19.2, 1e-12);
    EXPECT_NEAR(top["y"].get<double>(), 13.7, 1e-12);
    EXPECT_GT(top["K"]["ux"].get<double>(), 0) << "ux + in the direction of the forces";
    EXPECT_LT(top["G"]["uy"].get<double>(), 0) << "uy + up: the columns shorten under G";
    const json& girder = f["girders"][0]["G"];
    EXPECT_LT(girder["momentLeft"].get<double>(), 0) << "hogging at the girder's ends";
    EXPECT_GT(girder["momentMid"].get<double>(), 0) << "sagging at midspan";
    EXPECT_LT(f["columns"][0]["K"]["momentBottom"].get<double>(), 0) << "fixed base bent back against the push";
    // Each story entry of the frame must carry its drift and stiffness results.
    for (const json& story : f["stories"]) {
        EXPECT_TRUE(story.contains("driftInverse") && story.contains("stiffnessRatio")) << story.dump();
    }
}

}  // namespace
}  // namespace tavro::cli
