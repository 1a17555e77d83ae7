// The building file written from the screens' entries: what the calculator reads back is
// the same building, typed texts become the numbers the calculation reads, and a building
// the calculator would refuse is refused on reading with the field named.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "building_file/building_file_writer.h"
#include "building_file/calc_request.h"
#include "building_file/frame_inputs.h"
#include "cli/calculate_design.h"
#include "cli/state_json.h"
#include "cli_test_support.h"

namespace tavro::cli {
namespace {

// TAVRO_EXAMPLES_DIR is the folder of the shipped example buildings.
std::string ReadExample(const std::string& name) { return test::ReadFile(std::string(TAVRO_EXAMPLES_DIR) + "/" + name); }

// Compares two requests field by field, with the entries as texts. The conditions are compared
// with == inside EXPECT_TRUE, so a mismatch is reported without their values.
void ExpectSameRequest(const CalcRequest& a, const CalcRequest& b)
{
    const ScreenEntries& x = a.entries;
    const ScreenEntries& y = b.entries;
    EXPECT_EQ(x.storyCount, y.storyCount);
    EXPECT_EQ(x.storyHeights, y.storyHeights);
    EXPECT_EQ(x.spanCalcDirection, y.spanCalcDirection);
    EXPECT_EQ(x.spanShortDirection, y.spanShortDirection);
    EXPECT_EQ(x.shortSideSpanCount, y.shortSideSpanCount);
    EXPECT_EQ(x.gradeChoice, y.gradeChoice);
    // Levels are indexed 1 to 7.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(x.levels[k].finish, y.levels[k].finish) << "level " << k;
        EXPECT_EQ(x.levels[k].use, y.levels[k].use) << "level " << k;
        EXPECT_EQ(x.levels[k].specialLoad, y.levels[k].specialLoad) << "level " << k;
    }
    EXPECT_EQ(a.columnBaseType, b.columnBaseType);
    EXPECT_TRUE(a.conditions == b.conditions);
    EXPECT_EQ(a.girderSections, b.girderSections);
    EXPECT_EQ(a.columnSections, b.columnSections);
    EXPECT_EQ(a.targets, b.targets);
    EXPECT_EQ(a.columnTiers, b.columnTiers);
    EXPECT_EQ(a.calcSpans, b.calcSpans);
    EXPECT_EQ(a.analysis, b.analysis);
}

class ExampleRoundTrip : public testing::TestWithParam<const char*> {};

// Every shipped example, read, written and read again: the same request and the same state.
TEST_P(ExampleRoundTrip, WrittenFileReadsAsTheSameBuilding)
{
    const ParsedRequest original = ParseCalcRequest(ReadExample(GetParam()));
    ASSERT_TRUE(original.ok) << original.error.where << ": " << original.error.message;
    // The request read from the example is written out and read again.
    const std::string written = BuildingFileJson(original.request);
    const ParsedRequest again = ParseCalcRequest(written);
    // The written text is printed on failure, since the reading error points into it.
    ASSERT_TRUE(again.ok) << again.error.where << ": " << again.error.message << "\n" << written;
    ExpectSameRequest(original.request, again.request);

    DesignState a, b;
    ASSERT_TRUE(CalculateDesign(original.request, a));
    ASSERT_TRUE(CalculateDesign(again.request, b));
    // The same request must also calculate to the same state, compared as JSON text.
    EXPECT_EQ(DesignStateJson(a), DesignStateJson(b));
    // Writing what was read back must give the same text again.
    EXPECT_EQ(BuildingFileJson(again.request), written) << "writing is stable";
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRoundTrip,
                         testing::Values("four-story-office.json", "four-story-office-chosen-sections.json",
                                         "one-story-workshop.json", "seven-story-mixed-uses.json",
                                         "two-story-loads-example.json"));

// A two-story building as the screens hold it, with one text changed per case.
CalcRequest TypedBuilding()
{
    // Screen entries are texts. storyHeights and levels are indexed from 1: level 1 is the first
    // floor, and level 2, the top of two stories, is the roof, as the refused cases' field names
    // show.
    CalcRequest b;
    ScreenEntries& e = b.entries;
    e.storyCount = "2";
    e.storyHeights[1] = "3.5";
    e.storyHeights[2] = "3";
    e.spanCalcDirection = "6";
    e.spanShortDirection = "5";
    e.shortSideSpanCount = "2";
    e.gradeChoice = 1;
    // A special load of 150 typed for the roof.
    e.levels[2] = {"折版・ルーフデッキ等", "特殊荷重", "150"};
    // An empty special-load text, which the writer leaves out.
    e.levels[1] = {"コンクリートスラブ150mm", "教  室", ""};
    b.columnBaseType = kPinBase;
    return b;
}

// A change applied to TypedBuilding, and a fragment the written file must then contain.
struct TypedCase {
    const char* name;
    void (*change)(CalcRequest&);
    const char* fragment;  // the written file holds it
};

// The fragments show typed texts turned into numbers: " 7 . 25 " to 7.25, "5.5m" to 5.5, "4e0" to
// 4 and "3.0" to 3. With gradeChoice 1 and the pin base, the file names the grade BCR295.
const TypedCase kTypedCases[] = {
    {"as typed", [](CalcRequest&) {}, "\"storyHeights\": [\n    3.5,\n    3\n  ]"},
    {"blanks inside a number", [](CalcRequest& b) { b.entries.spanCalcDirection = " 7 . 25 "; },
     "\"spanCalcDirection\": 7.25,"},
    {"unit after the number", [](CalcRequest& b) { b.entries.spanShortDirection = "5.5m"; },
     "\"spanShortDirection\": 5.5,"},
    {"exponent", [](CalcRequest& b) { b.entries.storyHeights[1] = "4e0"; }, "    4,\n"},
    {"whole number with a fraction", [](CalcRequest& b) { b.entries.shortSideSpanCount = "3.0"; },
     "\"shortSideSpanCount\": 3,"},
    {"pinned base, BCR295", [](CalcRequest&) {}, "\"columnBase\": \"pin\",\n  \"columnGrade\": \"BCR295\","},
    {"special load kept", [](CalcRequest&) {}, "\"specialLoad\": 150"},
    {"empty special load left out", [](CalcRequest&) {}, "\"use\": \"教  室\"\n    }"},
    {"sections for every story",
     [](CalcRequest& b) {
         b.girderSections = {14, 12};
         b.columnSections = {10, 9};
     },
     "\"girderSections\": [\n    14,\n    12\n  ],\n  \"columnSections\": [\n    10,\n    9\n  ]\n}\n"},
};

// Limits other than the defaults, a minimum rank and tiers survive writing and reading; the
// defaults write nothing, so a file of the usual limits reads as it always did.
TEST(BuildingFile, LimitsRankAndTiersAreWrittenWhereTheyDiffer)
{
    const ParsedRequest example = ParseCalcRequest(ReadExample("four-story-office.json"));
    ASSERT_TRUE(example.ok);
    // With the example's usual limits, none of the three keys may appear.
    const std::string usual = BuildingFileJson(example.request);
    for (const char* key : {"\"targets\"", "\"minRank\"", "\"columnTiers\""}) {
        EXPECT_EQ(usual.find(key), std::string::npos) << key;
    }

    // Each case overrides the example's targets and tier count; target fields not named keep their
    // defaults.
    const struct {
        const char* name;
        DesignTargets targets;
        int tiers;
    } cases[] = {
        {"drift only", {.drift = 250}, 1},
        {"deflection and rank", {.deflection = 500, .minRank = WidthThicknessRank::FA}, 1},
        {"tiers only", {}, 2},
        {"everything", {.drift = 150, .stiffness = 0.9, .strength = 1.2, .deflection = 250, .minRank = WidthThicknessRank::FC}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRequest building = example.request;
        building.targets = c.targets;
        building.columnTiers = c.tiers;
        const std::string written = BuildingFileJson(building);
        const ParsedRequest again = ParseCalcRequest(written);
        ASSERT_TRUE(again.ok) << again.error.where << ": " << again.error.message << "\n" << written;
        // Both the changed limits and the tier count must come back.
        ExpectSameRequest(building, again.request);
    }
}

// The bays and the analysis are written only where given, read back, and reach the state.
TEST(BuildingFile, BaysAndAnalysisAreWrittenWhereGiven)
{
    const ParsedRequest example = ParseCalcRequest(ReadExample("four-story-office.json"));
    ASSERT_TRUE(example.ok);
    const std::string usual = BuildingFileJson(example.request);
    // The example gives no bays and no analysis, so neither key is written.
    EXPECT_EQ(usual.find("\"calcSpans\""), std::string::npos);
    EXPECT_EQ(usual.find("\"analysis\""), std::string::npos);

    // Each fragment shows where the key lands. A portal analysis writes only calcSpans, a frame
    // with no spans writes only "analysis", and when both are written the spans come first.
    const struct {
        const char* name;
        std::vector<double> spans;
        AnalysisMode analysis;
        const char* fragment;
    } cases[] = {
        {"one bay by hand", {7.5}, AnalysisMode::Portal, "\"calcSpans\": [\n    7.5\n  ]\n}"},
        {"one bay as a frame", {}, AnalysisMode::Frame, "\"analysis\": \"frame\"\n}"},
        {"three bays", {6, 7.2, 6}, AnalysisMode::Frame, "\"calcSpans\": [\n    6,\n    7.2,\n    6\n  ],\n  \"analysis\": \"frame\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRequest building = example.request;
        building.calcSpans = c.spans;
        building.analysis = c.analysis;
        const std::string written = BuildingFileJson(building);
        EXPECT_NE(written.find(c.fragment), std::string::npos) << written;
        const ParsedRequest again = ParseCalcRequest(written);
        ASSERT_TRUE(again.ok) << again.error.where << ": " << again.error.message << "\n" << written;
        ExpectSameRequest(building, again.request);
        DesignState state;
        ASSERT_TRUE(CalculateDesign(again.request, state));
        // The state's bay count is the number of spans given, 0 when none are.
        EXPECT_EQ(state.calcSpanCount, static_cast<int>(c.spans.size()));
        EXPECT_EQ(state.analysisMode, c.analysis);
        CalcRequest back;
        // GetFrameInputs reads the spans back out of the calculated state.
        GetFrameInputs(state, back);
        EXPECT_EQ(back.calcSpans, c.spans);
    }
}

// Design conditions other than the defaults survive writing and reading, each key written only
// where it differs; the defaults write none of them.
TEST(BuildingFile, ConditionsAreWrittenWhereTheyDiffer)
{
    const ParsedRequest example = ParseCalcRequest(ReadExample("four-story-office.json"));
    ASSERT_TRUE(example.ok);
    const std::string usual = BuildingFileJson(example.request);
    // None of these keys is written for the example's default conditions.
    for (const char* key : {"seismicZone", "soilType", "route", "C0", "diaphragm", "snow", "wind", "girderGrade",
                            "liveLoadUnits"}) {
        EXPECT_EQ(usual.find("\"" + std::string(key) + "\""), std::string::npos) << key;
    }
    // Every condition set away from its default.
    DesignConditions everything;
    everything.seismicZone = 0.8;
    everything.soilType = 3;
    everything.route = DesignRoute::Route12;
    everything.C0 = 0.35;
    everything.diaphragm = Diaphragm::Inner;
    everything.snow = {120, 30, true};
    everything.wind = WindConditions{34, 2};
    everything.girderGrade = GirderGrade::SN490B;
    everything.liveLoadUnits = LiveLoadUnits::Newton;
    DesignConditions snowOnly;
    snowOnly.snow.depthCm = 30;
    // grade is the screen's grade choice; the fragments show choice 4 written as BCP325 and choice
    // 5 as STKR490.
    const struct {
        const char* name;
        DesignConditions conditions;
        int grade;
        std::vector<const char*> written;
        std::vector<const char*> notWritten;
    } cases[] = {
        {"everything", everything, 4, {"\"seismicZone\": 0.8", "\"route\": \"1-2\"", "\"heavySnowArea\": true",
                                       "\"columnGrade\": \"BCP325\"", "\"liveLoadUnits\": \"N\""}, {}},
        {"snow depth only", snowOnly, 5, {"\"depthCm\": 30", "\"columnGrade\": \"STKR490\""},
         {"unitWeight", "heavySnowArea", "\"wind\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRequest building = example.request;
        building.conditions = c.conditions;
        building.entries.gradeChoice = c.grade;
        const std::string written = BuildingFileJson(building);
        for (const char* text : c.written) EXPECT_NE(written.find(text), std::string::npos) << text << "\n" << written;
        // Only the changed snow depth is written: no unit weight, no heavy-snow flag and no wind.
        for (const char* text : c.notWritten) EXPECT_EQ(written.find(text), std::string::npos) << text;
        const ParsedRequest again = ParseCalcRequest(written);
        ASSERT_TRUE(again.ok) << again.error.where << ": " << again.error.message << "\n" << written;
        ExpectSameRequest(building, again.request);
    }
}

// Both routes, the typed texts and the file written from them, must calculate to the same state,
// so the file holds the numbers the calculation takes from the texts.
TEST(BuildingFile, TypedTextsBecomeTheNumbersTheCalculationReads)
{
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.name);
        CalcRequest typed = TypedBuilding();
        c.change(typed);
        const std::string written = BuildingFileJson(typed);
        EXPECT_NE(written.find(c.fragment), std::string::npos) << written;

        const ParsedRequest read = ParseCalcRequest(written);
        ASSERT_TRUE(read.ok) << read.error.where << ": " << read.error.message;
        DesignState fromScreens, fromFile;
        ASSERT_TRUE(CalculateDesign(typed, fromScreens));
        ASSERT_TRUE(CalculateDesign(read.request, fromFile));
        EXPECT_EQ(DesignStateJson(fromScreens), DesignStateJson(fromFile));
    }
}

// A change the reader must refuse, and the field path it must name in where.
struct RefusedCase {
    const char* name;
    void (*change)(CalcRequest&);
    const char* where;
};

// What the screens let through but the calculator refuses: written as it reads, so that the
// reading names the field.
const RefusedCase kRefusedCases[] = {
    {"height not a number", [](CalcRequest& b) { b.entries.storyHeights[2] = "abc"; }, "storyHeights[1]"},
    {"span 0", [](CalcRequest& b) { b.entries.spanCalcDirection = "0"; }, "spanCalcDirection"},
    {"negative span", [](CalcRequest& b) { b.entries.spanShortDirection = "-5"; }, "spanShortDirection"},
    {"span count not whole", [](CalcRequest& b) { b.entries.shortSideSpanCount = "1.5"; }, "shortSideSpanCount"},
    {"negative special load", [](CalcRequest& b) { b.entries.levels[2].specialLoad = "-1"; }, "roof.specialLoad"},
    {"no finish chosen", [](CalcRequest& b) { b.entries.levels[1].finish = ""; }, "floors[0].finish"},
    {"story count 9", [](CalcRequest& b) { b.entries.storyCount = "9"; }, "storyCount"},
    {"story count not a number", [](CalcRequest& b) { b.entries.storyCount = "x"; }, "storyCount"},
    {"number too large", [](CalcRequest& b) { b.entries.storyHeights[1] = "1e999"; }, "storyHeights[0]"},
};

TEST(BuildingFile, WhatTheCalculatorRefusesIsNamedOnReading)
{
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        CalcRequest typed = TypedBuilding();
        c.change(typed);
        // Written and read straight back, with no calculation between.
        const ParsedRequest read = ParseCalcRequest(BuildingFileJson(typed));
        EXPECT_FALSE(read.ok);
        // The field is named by file position: screen storyHeights[2] is storyHeights[1], level 2
        // of two stories is roof, and level 1 is floors[0].
        EXPECT_EQ(read.error.where, c.where) << read.error.message;
    }
}

}  // namespace
}  // namespace tavro::cli
