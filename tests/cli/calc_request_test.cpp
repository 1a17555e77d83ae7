// Reading and checking the calculator's input: faults named by path with what is allowed,
// defaults and number texts of the entry record, and the same state as the screens' path.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "building_file/calc_request.h"
#include "cli/calculate_design.h"
#include "engine/calculation.h"
#include "model/section_catalogue.h"

namespace tavro::cli {
namespace {

using Json = nlohmann::ordered_json;

// The valid two-story request that each patch case edits in one place, so the expected fault comes
// from that edit alone; two heights match storyCount 2, and floors holds storyCount − 1 entries
// because the roof is the top level.
const char* const kBase = R"j({
  "storyCount": 2,
  "storyHeights": [3.5, 3.5],
  "spanCalcDirection": 6,
  "spanShortDirection": 6,
  "shortSideSpanCount": 2,
  "roof": {"finish": "デッキPL (コンクリート50mm)", "use": "歩行用"},
  "floors": [{"finish": "デッキPL (コンクリート50mm)", "use": "事務所"}]
})j";

struct PatchCase {
    const char* name;
    const char* pointer;      // JSON pointer into the base document
    const char* replacement;  // JSON text, or nullptr to remove the key
    const char* where;        // expected path of the fault
    // Each fragment is searched for on its own as a substring, so the fragments may appear
    // anywhere and in any order in the message.
    std::vector<const char*> says;  // fragments the message must contain
};

// Cases naming keys that kBase lacks (columnBase, targets, snow, wind and others) add them. "too
// few heights" changes storyCount to 3 so that the fault lands on storyHeights, whose length must
// follow storyCount. "too many floors" writes /floors/1, giving 2 floors where storyCount 2 allows
// 1.
const std::vector<PatchCase> kPatchCases = {
    {"story count missing", "/storyCount", nullptr, "storyCount", {"required", "integer from 1 to 7"}},
    {"story count 0", "/storyCount", "0", "storyCount", {"integer from 1 to 7", "got 0"}},
    {"story count 8", "/storyCount", "8", "storyCount", {"integer from 1 to 7"}},
    {"story count not whole", "/storyCount", "2.5", "storyCount", {"integer", "got 2.5"}},
    {"story count as text", "/storyCount", R"("2")", "storyCount", {"integer", R"(got "2")"}},
    {"too few heights", "/storyCount", "3", "storyHeights", {"array of 3 numbers", "got 2 entries"}},
    {"heights not an array", "/storyHeights", "3.5", "storyHeights", {"array of 2 numbers", "got 3.5"}},
    {"height zero", "/storyHeights/1", "0", "storyHeights[1]", {"greater than 0"}},
    {"height as text", "/storyHeights/0", R"("3.5")", "storyHeights[0]", {"number greater than 0"}},
    {"height null", "/storyHeights/0", "null", "storyHeights[0]", {"number greater than 0", "got null"}},
    {"span negative", "/spanCalcDirection", "-6", "spanCalcDirection", {"greater than 0", "got -6"}},
    {"short span missing", "/spanShortDirection", nullptr, "spanShortDirection", {"required"}},
    {"span count zero", "/shortSideSpanCount", "0", "shortSideSpanCount", {"integer of at least 1"}},
    {"span count not whole", "/shortSideSpanCount", "1.5", "shortSideSpanCount", {"integer of at least 1"}},
    {"base unknown", "/columnBase", R"("hinge")", "columnBase", {R"("fixed", "pin")", R"(got "hinge")"}},
    {"grade unknown", "/columnGrade", R"("SS400")", "columnGrade", {R"("STKR400", "BCR295", "unknown")"}},
    {"unknown top key", "/colour", "1", "colour", {"unknown key", "storyCount", "columnSections"}},
    {"roof not an object", "/roof", R"("deck")", "roof", {"object", "finish, use, specialLoad"}},
    {"unknown roof key", "/roof/colour", "1", "roof.colour", {"unknown key", "finish, use, specialLoad"}},
    {"floor finish on the roof", "/roof/finish", R"("ＡＬＣ版・木造床組")", "roof.finish",
     {"not a roof finish", R"("折版・ルーフデッキ等", "ＡＬＣ版・木造小屋組")", R"("コンクリートスラブ150mm")"}},
    {"floor use on the roof", "/roof/use", R"("事務所")", "roof.use",
     {"not a roof use", R"("非歩行", "歩行用", "特殊荷重")"}},
    {"finish not a text", "/roof/finish", "2", "roof.finish", {"not a roof finish"}},
    {"special load negative", "/roof/specialLoad", "-1", "roof.specialLoad", {"at least 0 (kg/m2)"}},
    {"special load as text", "/floors/0/specialLoad", R"("150")", "floors[0].specialLoad", {"at least 0"}},
    {"too many floors", "/floors/1", "{}", "floors", {"array of 1 object,", "got 2 entries"}},
    {"floor not an object", "/floors/0", "[]", "floors[0]", {"object"}},
    {"roof finish on a floor", "/floors/0/finish", R"("折版・ルーフデッキ等")", "floors[0].finish",
     {"not a floor finish", R"j("ＡＬＣ版・木造床組", "デッキPL (コンクリート50mm)")j"}},
    {"roof use on a floor", "/floors/0/use", R"("歩行用")", "floors[0].use",
     {"not a floor use", R"("居住室", "事務所", "教  室", "店  舗")", R"("駐車場", "特殊荷重")"}},
    {"use without its blanks", "/floors/0/use", R"("教室")", "floors[0].use",
     {R"("教室" is not a floor use; the nearest list text is "教  室"; allowed: "居住室")"}},
    {"use with a full-width blank", "/floors/0/use", R"("店　舗")", "floors[0].use",
     {R"(the nearest list text is "店  舗")"}},
    {"finish in full-width letters", "/roof/finish", R"("デッキＰＬ （コンクリート50mm）")", "roof.finish",
     {R"j(not a roof finish; the nearest list text is "デッキPL (コンクリート50mm)")j"}},
    {"unknown floor key", "/floors/0/load", "1", "floors[0].load", {"unknown key"}},
    {"girder rows short", "/girderSections", "[14]", "girderSections", {"array of 2 integers from 1 to 42", "got 1 entry"}},
    {"girder row 0", "/girderSections", "[0, 13]", "girderSections[0]", {"integer from 1 to 42"}},
    {"column row 43", "/columnSections", "[7, 43]", "columnSections[1]", {"integer from 1 to 42", "got 43"}},
    {"column row not whole", "/columnSections", "[7, 7.5]", "columnSections[1]", {"integer from 1 to 42"}},
    {"targets not an object", "/targets", "200", "targets", {"object", "drift, stiffness, strength, deflection"}},
    {"unknown target", "/targets", R"({"drift": 250, "sway": 1})", "targets.sway", {"unknown key", "deflection"}},
    {"drift 0", "/targets", R"({"drift": 0})", "targets.drift", {"reciprocal story drift angle", "> 0", "got 0"}},
    {"stiffness negative", "/targets", R"({"stiffness": -0.1})", "targets.stiffness", {">= 0"}},
    {"deflection as text", "/targets", R"({"deflection": "300"})", "targets.deflection", {"deflection", "got \"300\""}},
    {"tiers 0", "/columnTiers", "0", "columnTiers", {"integer from 1 to 7"}},
    {"tiers 8", "/columnTiers", "8", "columnTiers", {"integer from 1 to 7", "got 8"}},
    {"tiers not whole", "/columnTiers", "1.5", "columnTiers", {"integer from 1 to 7"}},
    {"rank FD", "/minRank", R"("FD")", "minRank", {R"("FA", "FB", "FC")", R"(got "FD")"}},
    {"rank lower case", "/minRank", R"("fa")", "minRank", {R"("FA", "FB", "FC")"}},
    {"zone below 0.7", "/seismicZone", "0.6", "seismicZone", {"0.7 to 1.0", "got 0.6"}},
    {"soil 4", "/soilType", "4", "soilType", {"integer from 1 to 3"}},
    {"route 3", "/route", R"("3")", "route", {R"("1-1", "1-2", "2")"}},
    {"C0 below the route's", "/C0", "0.15", "C0", {"from 0.2 (the least of route 2) to 1.0", "got 0.15"}},
    {"diaphragm unknown", "/diaphragm", R"("outer")", "diaphragm", {R"("through", "inner")"}},
    {"snow not an object", "/snow", "50", "snow", {"object", "depthCm, unitWeight, heavySnowArea"}},
    {"snow depth missing", "/snow", R"({"heavySnowArea": true})", "snow.depthCm", {"required", "at least 0 (cm)"}},
    {"snow depth negative", "/snow", R"({"depthCm": -1})", "snow.depthCm", {"at least 0"}},
    {"snow unit weight 0", "/snow", R"({"depthCm": 50, "unitWeight": 0})", "snow.unitWeight", {"greater than 0"}},
    {"heavy snow as text", "/snow", R"({"depthCm": 50, "heavySnowArea": "yes"})", "snow.heavySnowArea", {"true or false"}},
    {"wind speed 50", "/wind", R"({"V0": 50, "roughness": 2})", "wind.V0", {"30 to 46", "got 50"}},
    {"wind roughness missing", "/wind", R"({"V0": 34})", "wind.roughness", {"required", "1 to 4"}},
    {"unknown wind key", "/wind", R"({"V0": 34, "roughness": 2, "height": 9})", "wind.height", {"unknown key"}},
    {"girder grade unknown", "/girderGrade", R"("SM490")", "girderGrade", {R"("SN400B", "SS400", "SN490B")"}},
    {"live load units", "/liveLoadUnits", R"("kN")", "liveLoadUnits", {R"("kgf", "N")"}},
    {"spans not an array", "/calcSpans", "7.2", "calcSpans", {"array of 1 to 10 numbers greater than 0", "got 7.2"}},
    {"no span", "/calcSpans", "[]", "calcSpans", {"array of 1 to 10 numbers", "got 0 entries"}},
    {"eleven spans", "/calcSpans", "[6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6]", "calcSpans", {"got 11 entries"}},
    {"span 0", "/calcSpans", "[6, 0]", "calcSpans[1]", {"greater than 0", "got 0"}},
    {"analysis unknown", "/analysis", R"("fem")", "analysis", {R"("portal", "frame")", R"(got "fem")"}},
};

// GoogleTest uses this overload to print the parameter in failure output, so a failing case shows
// its name instead of a byte dump of the struct.
void PrintTo(const PatchCase& c, std::ostream* out) { *out << c.name; }

class BadPatch : public testing::TestWithParam<PatchCase> {};

TEST_P(BadPatch, NamesTheFieldAndWhatIsAllowed)
{
    const PatchCase& c = GetParam();
    // Each case parses a fresh copy, so no edit carries over into the next case.
    Json doc = Json::parse(kBase);
    const Json::json_pointer pointer(c.pointer);
    // Removal erases the last pointer token from its parent; at() on the parent throws if that
    // parent is absent, so removal cases may only name keys inside existing objects.
    if (c.replacement == nullptr) {
        doc.at(pointer.parent_pointer()).erase(pointer.back());
    } else {
        // Non-const operator[] with a json_pointer creates missing object keys and extends an
        // array up to the index, which is how "/floors/1" adds a second floor.
        doc[pointer] = Json::parse(c.replacement);
    }
    // The edited tree is dumped back to text so the parse takes the same text entry point a file
    // does.
    const ParsedRequest parsed = ParseCalcRequest(doc.dump());
    // On an unexpected success the error fields mean nothing, so the case stops here and prints
    // the document that was sent.
    ASSERT_FALSE(parsed.ok) << doc.dump();
    // The expected path uses dots for keys and brackets for indices ("floors[0].use"), not the
    // JSON pointer form used for the edit.
    EXPECT_EQ(parsed.error.where, c.where) << parsed.error.message;
    for (const char* fragment : c.says) EXPECT_NE(parsed.error.message.find(fragment), std::string::npos)
        << "message: " << parsed.error.message << "\nmissing: " << fragment;
}

// The generator replaces every non-alphanumeric character with '_' because test names may hold
// only letters, digits and underscores; "story count 0" becomes "story_count_0". The cast to
// unsigned char keeps std::isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Input, BadPatch, testing::ValuesIn(kPatchCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Raw text cases cover faults that a tree edit cannot make: syntax errors, duplicate keys and a
// root that is not an object. For syntax faults where holds "line L, column C"; for duplicates it
// holds a path; it is empty when the whole document is at fault.
struct TextCase {
    const char* name;
    std::string text;
    const char* where;
    const char* says;
};

TEST(BadText, SyntaxFaultsGiveLineAndColumnDuplicatesGivePath)
{
    // In "missing comma" the second line's column 26 is the last character of the second 3.5 (the
    // quote opens at 3, '[' is at 19, the token spans 24–26). The out-of-range number is reported
    // at column 16, where 1e400 starts. The "[1, 2]" fault has an empty path because it concerns
    // the whole document.
    const std::vector<TextCase> cases = {
        {"empty input", "", "line 1, column 1", "malformed JSON"},
        {"missing comma", "{\"storyCount\": 2,\n  \"storyHeights\": [3.5 3.5]}", "line 2, column 26", "malformed JSON"},
        // Column in characters: the two-byte and three-byte characters before the fault count once.
        {"after Japanese text", "{\"roof\": {\"use\": \"非歩行\" x}}", "line 1, column 24", "malformed JSON"},
        {"text after the object", "{} []", "line 1, column 4", "malformed JSON"},
        {"broken UTF-8", "{\"roof\": {\"use\": \"\xff\"}}", "line 1, column 19", "malformed JSON"},
        {"number beyond a double", "{\n \"storyCount\": 1e400}", "line 2, column 16", "number out of range: 1e400"},
        {"duplicate top key", R"({"storyCount": 2, "storyCount": 3})", "storyCount", "more than once"},
        {"duplicate nested key", R"({"floors": [{}, {"use": "x", "use": "y"}]})", "floors[1].use", "more than once"},
        {"not an object", "[1, 2]", "", "one JSON object"},
    };
    // An ASSERT inside the loop ends the whole test at the first text that parses, so the cases
    // after it go unchecked until that one is put right.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedRequest parsed = ParseCalcRequest(c.text);
        ASSERT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.error.where, c.where) << parsed.error.message;
        EXPECT_NE(parsed.error.message.find(c.says), std::string::npos) << parsed.error.message;
    }
}

// The limits, the minimum rank and the tiers a building file may carry; absent, the defaults.
TEST(GoodInput, TargetsRankAndTiersFromTheFile)
{
    // kBase carries no targets, minRank or columnTiers, so it shows the defaults: a default-built
    // DesignTargets and one column tier.
    const ParsedRequest plain = ParseCalcRequest(kBase);
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.request.targets, DesignTargets{});
    EXPECT_EQ(plain.request.columnTiers, 1);

    Json doc = Json::parse(kBase);
    // Only two of the four limits are given; the rest must keep their defaults, which the
    // designated initializer below also leaves at DesignTargets defaults.
    doc["targets"] = Json::parse(R"({"stiffness": 0.8, "deflection": 250})");
    doc["minRank"] = "FB";
    doc["columnTiers"] = 3;
    const ParsedRequest parsed = ParseCalcRequest(doc.dump());
    ASSERT_TRUE(parsed.ok) << parsed.error.where << ": " << parsed.error.message;
    const DesignTargets expected{.stiffness = 0.8, .deflection = 250, .minRank = WidthThicknessRank::FB};
    EXPECT_EQ(parsed.request.targets, expected);
    EXPECT_EQ(parsed.request.columnTiers, 3);

    // A null minRank is accepted and clears the minimum rank, unlike an unknown string, which is
    // refused; the result is checked only through the field's truth value.
    doc["minRank"] = nullptr;
    EXPECT_FALSE(ParseCalcRequest(doc.dump()).request.targets.minRank) << "null: no minimum";
}

// Several bays are analysed as a frame: without "analysis" they mean "frame", and asking for
// the one-bay hand method is refused with the reason.
TEST(GoodInput, SeveralBaysMeanTheFrameAnalysis)
{
    // Rule traced by the table: with no calcSpans, or with one bay, the default is Portal; with
    // more than one bay the default is Frame; naming "portal" with several bays is refused at the
    // analysis key.
    const struct {
        const char* name;
        const char* spans;     // JSON, or nullptr for no key
        const char* analysis;  // JSON, or nullptr for no key
        bool ok;
        AnalysisMode mode;
    } cases[] = {
        {"neither", nullptr, nullptr, true, AnalysisMode::Portal},
        {"one bay", "[7.5]", nullptr, true, AnalysisMode::Portal},
        {"one bay by hand", "[7.5]", R"("portal")", true, AnalysisMode::Portal},
        {"one bay as a frame", "[7.5]", R"("frame")", true, AnalysisMode::Frame},
        {"three bays", "[6, 7.2, 6]", nullptr, true, AnalysisMode::Frame},
        {"three bays as a frame", "[6, 7.2, 6]", R"("frame")", true, AnalysisMode::Frame},
        {"three bays by hand", "[6, 7.2, 6]", R"("portal")", false, AnalysisMode::Portal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json doc = Json::parse(kBase);
        if (c.spans != nullptr) doc["calcSpans"] = Json::parse(c.spans);
        if (c.analysis != nullptr) doc["analysis"] = Json::parse(c.analysis);
        const ParsedRequest parsed = ParseCalcRequest(doc.dump());
        // A mismatch in ok ends the test here, because the checks after it assume the expected
        // outcome.
        ASSERT_EQ(parsed.ok, c.ok) << parsed.error.message;
        if (!c.ok) {
            EXPECT_EQ(parsed.error.where, "analysis");
            EXPECT_NE(parsed.error.message.find("the hand method (\"portal\") takes one bay only"), std::string::npos)
                << parsed.error.message;
            continue;
        }
        EXPECT_EQ(parsed.request.analysis, c.mode);
        // The span list is kept as given, single bay included, and is empty when the key is
        // absent.
        EXPECT_EQ(parsed.request.calcSpans.size(), c.spans == nullptr ? 0u : Json::parse(c.spans).size());
    }
}

TEST(GoodInput, DefaultsAreTheLoadScreensInitialChoices)
{
    // No roof, floors, columnBase or columnGrade keys, so everything beyond the building's
    // dimensions comes from defaults; the last height of 0.1 checks that a small value converts to
    // its shortest text.
    const ParsedRequest parsed = ParseCalcRequest(
        R"({"storyCount": 3, "storyHeights": [4.0, 3.5, 0.1], "spanCalcDirection": 7.0,
            "spanShortDirection": 6, "shortSideSpanCount": 3})");
    ASSERT_TRUE(parsed.ok) << parsed.error.where << ": " << parsed.error.message;
    const CalcRequest& r = parsed.request;
    const ScreenEntries& e = r.entries;
    // Entries are texts indexed from 1, so storyHeights[1] holds the first JSON height; 4.0
    // becomes "4" and 7.0 becomes "7", not "4.0" or "7.00".
    EXPECT_EQ(e.storyCount, "3");
    EXPECT_EQ(e.storyHeights[1], "4");  // shortest round-trip texts
    EXPECT_EQ(e.storyHeights[2], "3.5");
    EXPECT_EQ(e.storyHeights[3], "0.1");
    EXPECT_EQ(e.spanCalcDirection, "7");
    EXPECT_EQ(e.shortSideSpanCount, "3");
    // Without columnGrade the choice is 2; with "STKR400" the next test expects 0.
    EXPECT_EQ(e.gradeChoice, 2);
    EXPECT_EQ(r.columnBaseType, kFixedBase);
    EXPECT_TRUE(r.girderSections.empty());
    EXPECT_TRUE(r.columnSections.empty());
    // With three stories, levels 1 and 2 are floors and level 3 is the roof, which alone gets the
    // roof's default use; every level gets the same default finish and a special load text of "0".
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        EXPECT_EQ(e.levels[k].finish, "デッキPL (コンクリート50mm)");
        EXPECT_EQ(e.levels[k].use, k == 3 ? "歩行用" : "事務所");
        EXPECT_EQ(e.levels[k].specialLoad, "0");
    }
    EXPECT_EQ(e.levels[4].finish, "");  // no level above the roof
}

TEST(GoodInput, FloorsRunFromStoryOneAndTheRoofIsLevelN)
{
    // floors[0] maps to level 1, floors[1] to level 2 and the roof to level 3. floors[1] omits
    // finish, so it takes the default; the roof omits finish as well.
    const ParsedRequest parsed = ParseCalcRequest(
        R"({"storyCount": 3, "storyHeights": [4, 3.5, 3], "spanCalcDirection": 7, "spanShortDirection": 6,
            "shortSideSpanCount": 3, "columnBase": "pin", "columnGrade": "STKR400",
            "roof": {"use": "特殊荷重", "specialLoad": 150},
            "floors": [{"finish": "コンクリートスラブ150mm", "use": "駐車場"}, {"use": "特殊荷重", "specialLoad": 312.5}],
            "girderSections": [20, 18, 14], "columnSections": [11, 10, 1]})");
    ASSERT_TRUE(parsed.ok) << parsed.error.where << ": " << parsed.error.message;
    const CalcRequest& r = parsed.request;
    EXPECT_EQ(r.columnBaseType, kPinBase);
    EXPECT_EQ(r.entries.gradeChoice, 0);
    EXPECT_EQ(r.entries.levels[1].finish, "コンクリートスラブ150mm");
    EXPECT_EQ(r.entries.levels[1].use, "駐車場");
    EXPECT_EQ(r.entries.levels[2].finish, "デッキPL (コンクリート50mm)");
    // 312.5 stays "312.5" and the integer 150 becomes "150", the shortest texts of those numbers.
    EXPECT_EQ(r.entries.levels[2].specialLoad, "312.5");
    EXPECT_EQ(r.entries.levels[3].use, "特殊荷重");
    EXPECT_EQ(r.entries.levels[3].specialLoad, "150");
    // Section rows are stored as int16 values in the order given, story by story.
    EXPECT_EQ(r.girderSections, (std::vector<std::int16_t>{20, 18, 14}));
    EXPECT_EQ(r.columnSections, (std::vector<std::int16_t>{11, 10, 1}));
}

// The screens hand over what the user typed ("4.0", "7.00"); the calculator hands over the
// shortest texts of the same numbers. Both must end in the same design state.
TEST(CalculateDesign, EqualsTheScreensCalculation)
{
    // floors [{}, special, {}] on four stories puts the special load of 250 on level 2, with
    // levels 1 and 3 left at the default use; the typed entries below spell out the same building.
    const ParsedRequest parsed = ParseCalcRequest(
        R"({"storyCount": 4, "storyHeights": [4.0, 3.5, 3.2, 3.0], "spanCalcDirection": 7.0,
            "spanShortDirection": 6.0, "shortSideSpanCount": 3, "columnBase": "pin",
            "floors": [{}, {"use": "特殊荷重", "specialLoad": 250}, {}]})");
    ASSERT_TRUE(parsed.ok) << parsed.error.message;
    DesignState viaCalculator;
    ASSERT_TRUE(CalculateDesign(parsed.request, viaCalculator));

    ScreenEntries typed;
    typed.storyCount = "4";
    typed.storyHeights[1] = "4.0";
    typed.storyHeights[2] = "3.5";
    // Padded and trailing-zero texts (" 3.20", "4.0", "7.00") and empty special loads where the
    // calculator hands over "0" must still give the same state.
    typed.storyHeights[3] = " 3.20";
    typed.storyHeights[4] = "3";
    typed.spanCalcDirection = "7.00";
    typed.spanShortDirection = "6";
    typed.shortSideSpanCount = "3";
    typed.gradeChoice = 2;
    typed.levels[4] = {"デッキPL (コンクリート50mm)", "歩行用", ""};
    typed.levels[3] = {"デッキPL (コンクリート50mm)", "事務所", ""};
    typed.levels[2] = {"デッキPL (コンクリート50mm)", "特殊荷重", "250"};
    typed.levels[1] = {"デッキPL (コンクリート50mm)", "事務所", ""};
    DesignState viaScreens;
    // The screens' state needs its section catalogue built and its base type set before
    // RunCalculation; CalculateDesign is given only the request, so it must do both for
    // viaCalculator.
    BuildSectionCatalogue(viaScreens);
    viaScreens.columnBaseType = kPinBase;
    ASSERT_TRUE(RunCalculation(viaScreens, typed));

    EXPECT_TRUE(viaCalculator == viaScreens);
    // The whole-state comparison would also pass if both routes dropped the pin base alike, so the
    // base is checked on its own.
    EXPECT_EQ(viaCalculator.columnBaseType, kPinBase);
}

TEST(CalculateDesign, ChoosingTheInitialSectionsAgainChangesNothing)
{
    // The building without braces, so it can be wrapped in "{...}" on its own or with section rows
    // appended.
    const std::string building = R"("storyCount": 3, "storyHeights": [4, 3.5, 3], "spanCalcDirection": 7,
                                    "spanShortDirection": 6, "shortSideSpanCount": 3)";
    DesignState initial;
    ASSERT_TRUE(CalculateDesign(ParseCalcRequest("{" + building + "}").request, initial));

    std::string rows = R"(, "girderSections": [)";
    // Rows read the sections chosen for stories 1 to 3; for example, chosen girders 20, 18, 14
    // give ", "girderSections": [20,18,14]", with "," between indices and "]" after the third.
    for (int k = 1; k <= 3; ++k) rows += std::to_string(initial.girderSectionIndex[k]) + (k < 3 ? "," : "]");
    rows += R"(, "columnSections": [)";
    for (int k = 1; k <= 3; ++k) rows += std::to_string(initial.columnSectionIndex[k]) + (k < 3 ? "," : "]");
    const ParsedRequest again = ParseCalcRequest("{" + building + rows + "}");
    ASSERT_TRUE(again.ok) << again.error.message;
    DesignState rechecked;
    ASSERT_TRUE(CalculateDesign(again.request, rechecked));
    // Handing back the sections the calculation chose by itself must reproduce the same state
    // exactly.
    EXPECT_TRUE(rechecked == initial);
}

}  // namespace
}  // namespace tavro::cli
