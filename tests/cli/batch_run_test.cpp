// Several buildings in one call: CSV read back with an RFC 4180 reader, one bad file among
// good ones, --vary ranges and grids (counts, values, and that the value reaches the
// building), summaries per building with --optimise, and the usage rules of the batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "building_file/calc_request.h"
#include "cli/csv_output.h"
#include "cli/vary_option.h"
#include "cli_test_support.h"
#include "run_process.h"

namespace tavro::cli {
namespace {

using test::ProcessResult;
using test::RunProcess;
using Table = std::vector<std::vector<std::string>>;

using test::Contains;
using test::Example;
using test::ReadFile;
using test::WriteTemp;

// Path of the calculator program that every RunProcess call below starts, taken as it stands from
// the TAVRO_K9_CALC macro.
const std::string kCalc = TAVRO_K9_CALC;

// RFC 4180: records end with CRLF; a quoted field may hold commas, CRLF and doubled quotes.
// ok is false on anything else (a bare LF, a quote inside an unquoted field, an open quote).
Table ReadCsv(const std::string& text, bool& ok)
{
    Table table;
    std::vector<std::string> record;
    std::string field;
    ok = true;
    std::size_t i = 0;
    // True while nothing of the current field has been read. Only then does a quote open a quoted
    // field, so a quote met later falls to the refusing branch.
    bool fieldStart = true;
    while (i < text.size()) {
        const char c = text[i];
        if (fieldStart && c == '"') {
            ++i;
            // Inside quotes every byte is copied, commas and CR LF included, until a quote that is
            // not doubled.
            for (;;) {
                // The text ends inside quotes, which is an open quote: the records read so far are
                // returned with ok false.
                if (i >= text.size()) return ok = false, table;
                if (text[i] == '"') {
                    // A doubled quote stands for one quote, so "a""b" reads as a"b and the scan
                    // steps over both bytes.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            // Cleared so that a further quote after the closing one, as in "a"", is refused at the
            // bare-quote branch.
            fieldStart = false;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
            fieldStart = true;
            ++i;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(field);
            table.push_back(record);
            record.clear();
            field.clear();
            fieldStart = true;
            i += 2;
        } else if (c == '\n' || c == '\r' || c == '"') {
            return ok = false, table;
        } else {
            field += c;
            fieldStart = false;
            ++i;
        }
    }
    // For example, "a,b" ends with "b" still in field and fails. Empty text keeps ok true and
    // gives a table of no records.
    if (!fieldStart || !record.empty() || !field.empty()) ok = false;  // the last record lacks its CRLF
    return table;
}

// Runs the calculator and records a wrong exit code as a failure without stopping. It hands stderr
// back when asked and parses stdout with the strict reader. The table is returned even when the
// reader refuses, so the callers' size checks still report.
Table RunCsv(const std::vector<std::string>& args, int expectedExit, std::string* err = nullptr)
{
    const ProcessResult run = RunProcess(kCalc, args);
    EXPECT_EQ(run.exitCode, expectedExit) << run.err;
    if (err) *err = run.err;
    bool ok = false;
    Table table = ReadCsv(run.out, ok);
    EXPECT_TRUE(ok) << "not RFC 4180:\n" << run.out;
    return table;
}

// Column index by header name.
std::size_t Column(const Table& table, const std::string& name)
{
    // at throws on a table with no header row, and gtest reports the exception as a failure of the
    // test.
    const auto& header = table.at(0);
    const auto it = std::find(header.begin(), header.end(), name);
    // A missing name is recorded as a failure, and the index returned is then header.size().
    EXPECT_NE(it, header.end()) << name;
    return static_cast<std::size_t>(it - header.begin());
}

TEST(CsvField, QuotesOnlyWhatMustBeQuoted)
{
    // Each pair is the raw text and the field expected. Plain and empty text stay as they are. A
    // comma, a quote, CR LF or a bare LF makes the field quoted, with inner quotes doubled.
    // Non-ASCII text is left unquoted.
    const std::pair<const char*, const char*> cases[] = {
        {"H-350x175x7x11", "H-350x175x7x11"}, {"", ""},           {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\r\nlines", "\"two\r\nlines\""}, {"lf\nonly", "\"lf\nonly\""},
        {"床=ﾃﾞｯｷ 事務所", "床=ﾃﾞｯｷ 事務所"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(CsvField(text), written) << text;
}

TEST(BatchRun, CsvHasARowPerStoryAndOneBadFileDoesNotStopTheOthers)
{
    // Windows allows no '"' in a file name: the comma alone makes the field quoted there.
    const std::string odd = WriteTemp(TAVRO_WINDOWS_BUILD ? "odd, name.json" : "odd, \"name\".json",
                                      ReadFile(Example("one-story-workshop")));
    // A story height of 0, which the reader refuses at storyHeights[1]; that wording is checked on
    // stderr below.
    const std::string badText = R"({"storyCount": 2, "storyHeights": [3, 0]})";
    const std::string bad = WriteTemp("tavro_batch_bad.json", badText);
    // A path this test never writes, so the run meets a file that does not exist.
    const std::string missing = test::TempFile("tavro_batch_missing.json");
    std::string err;
    // Exit 2 because some inputs failed, yet every input still gets its rows.
    const Table table = RunCsv({"--csv", Example("four-story-office"), bad, odd, missing}, 2, &err);
    // The header, four story rows for the four-story office, then one row each for the bad file,
    // the odd-named one-story workshop and the missing file.
    ASSERT_EQ(table.size(), 1u + 4 + 1 + 1 + 1);
    EXPECT_EQ(table[0], (std::vector<std::string>{"file", "story", "girder", "column", "drift", "stiffness", "strength",
                                                  "braces", "driftOk", "stiffnessOk", "strengthOk",
                                                  "girderCapacityRatio", "girderCapacityOk", "columnCapacityRatio",
                                                  "columnCapacityOk", "girderDeflectionMm", "girderDeflectionSpanRatio",
                                                  "girderDeflectionOk", "girderRank", "girderRankOk",
                                                  "columnStressRatioLong", "columnStressRatioShort", "columnStressOk",
                                                  "columnRank", "columnRankOk", "steelMassKg", "error"}));
    // Error rows are padded to the full width, so each has as many fields as the header.
    for (const auto& row : table) EXPECT_EQ(row.size(), table[0].size());

    // The good buildings: the same values and judgements as the single summary.
    const std::size_t file = Column(table, "file"), story = Column(table, "story"), error = Column(table, "error");
    // Each good building is checked against its own single run with --summary --json.
    for (const std::string& input : {Example("four-story-office"), odd}) {
        SCOPED_TRACE(input);
        const ProcessResult single = RunProcess(kCalc, {"--summary", "--json", input});
        const auto summary = nlohmann::json::parse(single.out);
        int rows = 0;
        for (const auto& row : table) {
            // The file column holds the path exactly as it was passed on the command line.
            if (row[file] != input) continue;
            ++rows;
            // The story column counts from 1; the summary's array counts from 0.
            const auto& s = summary["stories"][std::stoi(row[story]) - 1];
            EXPECT_EQ(row[Column(table, "girder")], s["girder"]["name"]);
            EXPECT_EQ(row[Column(table, "column")], s["column"]["name"]);
            // Exact equality: the text written to the CSV must parse back to the very double the
            // summary holds.
            EXPECT_EQ(std::stod(row[Column(table, "drift")]), s["drift"].get<double>());
            EXPECT_EQ(std::stod(row[Column(table, "stiffness")]), s["stiffness"].get<double>());
            EXPECT_EQ(row[Column(table, "driftOk")], s["driftOk"].get<bool>() ? "OK" : "NG");
            EXPECT_EQ(row[Column(table, "stiffnessOk")], s["stiffnessOk"].get<bool>() ? "OK" : "NG");
            // A story without a strength value leaves both the value and its judgement blank.
            if (s["strength"].is_null()) {
                EXPECT_EQ(row[Column(table, "strength")], "");
                EXPECT_EQ(row[Column(table, "strengthOk")], "");
            } else {
                EXPECT_EQ(std::stod(row[Column(table, "strength")]), s["strength"].get<double>());
                EXPECT_EQ(row[Column(table, "strengthOk")], s["strengthOk"].get<bool>() ? "OK" : "NG");
            }
            for (const char* member : {"girder", "column"}) {
                const std::string prefix(member);
                EXPECT_EQ(std::stod(row[Column(table, prefix + "CapacityRatio")]), s[member]["capacityRatio"].get<double>());
                EXPECT_EQ(row[Column(table, prefix + "CapacityOk")], s[member]["capacityOk"].get<bool>() ? "OK" : "NG");
                EXPECT_EQ(row[Column(table, prefix + "Rank")], s[member]["rank"]);
                EXPECT_EQ(row[Column(table, prefix + "RankOk")], s[member]["rankOk"].get<bool>() ? "OK" : "NG");
            }
            EXPECT_EQ(std::stod(row[Column(table, "girderDeflectionSpanRatio")]), s["girder"]["deflectionSpanRatio"].get<double>());
            EXPECT_EQ(row[Column(table, "girderDeflectionOk")], s["girder"]["deflectionOk"].get<bool>() ? "OK" : "NG");
            EXPECT_EQ(std::stod(row[Column(table, "columnStressRatioShort")]), s["column"]["stressRatioShort"].get<double>());
            EXPECT_EQ(row[Column(table, "columnStressOk")], s["column"]["stressOk"].get<bool>() ? "OK" : "NG");
            EXPECT_EQ(std::stod(row[Column(table, "steelMassKg")]), s["steelMassKg"].get<double>());
            EXPECT_EQ(row[error], "");
        }
        EXPECT_EQ(rows, summary["stories"].size());
    }

    // The bad ones: one row each with the single run's wording, and each named on stderr.
    const ParsedRequest parsed = ParseCalcRequest(badText);
    ASSERT_FALSE(parsed.ok);
    for (const auto& row : table) {
        if (row[file] == bad) {
            EXPECT_EQ(row[error], parsed.error.where + ": " + parsed.error.message);
        }
        if (row[file] == missing) {
            // The missing file's row carries the system's text for a path that does not exist.
            EXPECT_TRUE(Contains(row[error], "No such file or directory")) << row[error];
        }
        if (row[file] == bad || row[file] == missing) {
            // Rows of failed inputs have no story number.
            EXPECT_EQ(row[story], "");
        }
    }
    // Stderr names the file first, then the field.
    EXPECT_TRUE(Contains(err, bad + ": storyHeights[1]")) << err;
    EXPECT_TRUE(Contains(err, missing)) << err;
}

TEST(VaryRange, ValuesCountsAndFaults)
{
    // One --vary text and what it should give; says is a fragment of the refusal message.
    struct Case {
        const char* text;
        std::vector<double> values;  // empty: refused
        const char* says;
    };
    // Ranges include TO when a step lands on it (6:9:0.5 gives 7 values) and stop short when none
    // does (3:4:0.4 gives 3, 3.4, 3.8). Values are compared exactly, so 6:6.3:0.1 must give the
    // doubles 6.1, 6.2 and 6.3 themselves and end on 6.3. The range 0:1:0.00001 would give 100001
    // values.
    const Case cases[] = {
        {"spanCalcDirection=6:9:0.5", {6, 6.5, 7, 7.5, 8, 8.5, 9}, ""},
        {"spanShortDirection=6:6.3:0.1", {6, 6.1, 6.2, 6.3}, ""},
        {"storyHeights=3:4:0.4", {3, 3.4, 3.8}, ""},
        {"shortSideSpanCount=2:2:1", {2}, ""},
        {"seismicZone=0.7:1:0.1", {0.7, 0.8, 0.9, 1}, ""},
        {"snow.depthCm=0:100:50", {0, 50, 100}, ""},
        {"storyCount=1:7:1", {}, "the key must be one of spanCalcDirection"},
        {"spanCalcDirection=6:9", {}, "KEY=FROM:TO:STEP"},
        {"spanCalcDirection=6:x:1", {}, "KEY=FROM:TO:STEP"},
        {"spanCalcDirection=6:9:0", {}, "STEP must be greater than 0"},
        {"spanCalcDirection=9:6:1", {}, "TO at least FROM"},
        {"spanCalcDirection=0:1:0.00001", {}, "more than 10000 values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VaryRange range;
        std::string error;
        const bool ok = ParseVaryRange(c.text, range, error);
        // A case succeeds exactly when it lists values; an empty list marks a refusal.
        EXPECT_EQ(ok, !c.values.empty()) << error;
        if (ok) {
            EXPECT_EQ(range.values, c.values);
        } else {
            EXPECT_TRUE(Contains(error, c.says)) << error;
        }
    }
}

TEST(BatchRun, VaryGridRunsEveryCombinationWithItsValues)
{
    // Both spellings of the option are accepted: --vary VALUE and --vary=VALUE.
    const Table table = RunCsv({"--csv", "--vary", "spanCalcDirection=6:9:0.5", "--vary=storyHeights=3:3.5:0.25",
                                Example("two-story-loads-example")},
                               0);
    // 7 spans (6 to 9 by 0.5) times 3 heights (3, 3.25, 3.5), one row per story of the two-story
    // building at each point, plus the header.
    ASSERT_EQ(table.size(), 1u + 7 * 3 * 2);
    const std::size_t span = Column(table, "spanCalcDirection"), height = Column(table, "storyHeights");
    // The varied keys come right after the file column, in the order the options were given.
    EXPECT_EQ(span, 1u);
    EXPECT_EQ(height, 2u);
    std::vector<std::pair<std::string, std::string>> points;
    // Takes every second row, because each point fills two story rows; this picks the first story
    // of each point.
    for (std::size_t r = 1; r < table.size(); r += 2) points.emplace_back(table[r][span], table[r][height]);
    EXPECT_EQ(points.front(), (std::pair<std::string, std::string>{"6", "3"}));
    // The second point changes the height, not the span.
    EXPECT_EQ(points[1], (std::pair<std::string, std::string>{"6", "3.25"}));  // the last range innermost
    EXPECT_EQ(points.back(), (std::pair<std::string, std::string>{"9", "3.5"}));
    // 7 × 3 = 21 distinct points, so no point repeats.
    EXPECT_EQ(std::set(points.begin(), points.end()).size(), 21u);

    // A point of the grid is the building with those values typed in.
    auto doc = nlohmann::ordered_json::parse(ReadFile(Example("two-story-loads-example")));
    doc["spanCalcDirection"] = 7.5;
    // The one storyHeights value of the point holds for every story, so 3.25 is typed in once per
    // story.
    doc["storyHeights"] = {3.25, 3.25};
    const Table single = RunCsv({"--csv", WriteTemp("tavro_batch_point.json", doc.dump())}, 0);
    // The header plus two story rows. A run without --vary has no varied columns.
    ASSERT_EQ(single.size(), 3u);
    int matched = 0;
    for (const auto& row : table) {
        if (row[span] != "7.5" || row[height] != "3.25") continue;
        for (const auto& one : single) {
            // The story sits in column 1 of the plain CSV and in column 3 of the grid, after file
            // and the two varied keys. Rows are therefore compared from the story onward, leaving
            // out the differing file paths.
            if (one[1] == row[3]) {
                EXPECT_EQ(std::vector<std::string>(one.begin() + 1, one.end()),
                          std::vector<std::string>(row.begin() + 3, row.end()));
            }
        }
        ++matched;
    }
    // The point 7.5, 3.25 appears once, as two story rows.
    EXPECT_EQ(matched, 2);
}

// The design conditions a study sweeps: Z at the top, the snow depth inside "snow", made where
// the building has none and kept beside its other snow keys where it has.
TEST(BatchRun, VaryPutsSeismicZoneAndSnowDepthInTheirPlaces)
{
    // One grid point. The dotted key names a member inside the snow object.
    const Variant point{{"seismicZone", 0.8}, {"snow.depthCm", 50}};
    // ApplyVariant takes and returns JSON text. A building without snow gets a snow object holding
    // only the depth.
    const auto bare = nlohmann::ordered_json::parse(ApplyVariant(R"({"storyCount": 1})", point));
    EXPECT_EQ(bare["seismicZone"], 0.8);
    EXPECT_EQ(bare["snow"], nlohmann::ordered_json::parse(R"({"depthCm": 50.0})"));
    // An existing snow object keeps its other keys; only its depth is replaced.
    const auto kept = nlohmann::ordered_json::parse(ApplyVariant(R"({"snow": {"depthCm": 10, "heavySnowArea": true}})", point));
    EXPECT_EQ(kept["snow"], nlohmann::ordered_json::parse(R"({"depthCm": 50.0, "heavySnowArea": true})"));
    // A "snow" that is not an object is left for the reader to name
    EXPECT_EQ(nlohmann::ordered_json::parse(ApplyVariant(R"({"snow": 5})", point))["snow"], 5);

    // Run: a lower Z lowers the seismic forces, and so never raises a section
    const Table table = RunCsv({"--csv", "--vary", "seismicZone=0.7:1:0.3", Example("four-story-office")}, 0);
    // 0.7:1:0.3 gives two values, 0.7 and 1, each with the office's four story rows.
    ASSERT_EQ(table.size(), 1u + 2 * 4);
    EXPECT_EQ(table[1][1], "0.7");
    // Row 5 opens the second point, and the value is written as 1.
    EXPECT_EQ(table[5][1], "1");
    // Everything after the file and seismicZone columns must differ between the two zones' first
    // stories.
    EXPECT_NE(std::vector<std::string>(table[1].begin() + 2, table[1].end()),
              std::vector<std::string>(table[5].begin() + 2, table[5].end()));
}

TEST(BatchRun, VaryValueTheInputRulesRefuseIsARowWithItsField)
{
    std::string err;
    // 1:2:0.5 gives 1, 1.5 and 2. The one-story workshop gives one row per value, and the refused
    // 1.5 makes the exit code 2.
    const Table table = RunCsv({"--csv", "--vary", "shortSideSpanCount=1:2:0.5", Example("one-story-workshop")}, 2, &err);
    ASSERT_EQ(table.size(), 1u + 3);
    EXPECT_EQ(table[1][1], "1");
    EXPECT_EQ(table[2][1], "1.5");
    // The refused point's last column, the error, carries the reader's wording with the field
    // named.
    EXPECT_TRUE(Contains(table[2].back(), "shortSideSpanCount: must be an integer of at least 1, got 1.5")) << table[2].back();
    EXPECT_EQ(table[3][1], "2");
    EXPECT_EQ(table[3].back(), "");
    // Stderr labels the failing point by its key and value.
    EXPECT_TRUE(Contains(err, "(shortSideSpanCount=1.5)")) << err;
}

TEST(BatchRun, SummaryPerBuildingAndOptimiseAlongside)
{
    // Each building's summary is headed by "== path ==" and set off from the next by a blank line.
    const ProcessResult run =
        RunProcess(kCalc, {"--summary", "--optimise", Example("one-story-workshop"), Example("four-story-office")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "== " + Example("one-story-workshop") + " ==\n1階建て")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\n\n== " + Example("four-story-office") + " ==\n4階建て")) << run.out;
    const ProcessResult single = RunProcess(kCalc, {"--summary", "--optimise", Example("four-story-office")});
    // Each building's block is the same text a single run prints.
    EXPECT_TRUE(Contains(run.out, single.out));

    // Limits no rows meet: the reason in the building's place, exit 3.
    const ProcessResult unmet = RunProcess(
        kCalc, {"--csv", "--optimise", "--targets", "strength=30", Example("one-story-workshop"), Example("four-story-office")});
    EXPECT_EQ(unmet.exitCode, 3) << unmet.err;
    bool ok = false;
    const Table table = ReadCsv(unmet.out, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(table.size(), 1u + 1 + 1);
    // The first building's row has a blank error column; the second carries the unmet-limit
    // message.
    EXPECT_EQ(table[1].back(), "");
    EXPECT_TRUE(Contains(table[2].back(), "30 に届きません")) << table[2].back();
}

// The sheet written alongside lowers drifts above 999 in the state; the summary shows the
// building's own value all the same.
TEST(BatchRun, SummaryIsTakenBeforeASheetCapsTheDrift)
{
    const std::string stiff = WriteTemp("tavro_batch_stiff.json",
                                        R"({"storyCount": 1, "storyHeights": [2], "spanCalcDirection": 3,
                                            "spanShortDirection": 3, "shortSideSpanCount": 1,
                                            "girderSections": [42], "columnSections": [42]})");
    // The summary alone must not show 1/999, and writing the sheet must leave the summary text
    // unchanged.
    const ProcessResult alone = RunProcess(kCalc, {"--summary", stiff});
    const ProcessResult withSheet =
        RunProcess(kCalc, {"--summary", "--output", test::TempFile("tavro_batch_stiff.txt"), stiff});
    EXPECT_EQ(withSheet.exitCode, 0) << withSheet.err;
    EXPECT_FALSE(Contains(alone.out, "1/999")) << alone.out;
    EXPECT_EQ(withSheet.out, alone.out);
}

TEST(BatchRun, UsageRules)
{
    // Each case is the arguments and a fragment of the refusal. The grid case is refused on the
    // product: 1:100:0.01 gives 9901 values and 3:4:0.1 gives 11, 108911 buildings in all, though
    // each range alone stays within 10000.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--vary", "spanCalcDirection=6:7:1", Example("one-story-workshop")}, "'--vary' needs --summary or --csv"},
        {{"--csv", "--json", Example("one-story-workshop")}, "take one building"},
        {{"--summary", "--pdf", "x.pdf", Example("one-story-workshop"), Example("four-story-office")}, "take one building"},
        {{"--csv", "--vary", "storyHeights=3:4:1", "--vary", "storyHeights=3:4:1", Example("one-story-workshop")},
         "names storyHeights twice"},
        {{"--csv", "--vary", "spanCalcDirection=1:100:0.01", "--vary", "storyHeights=3:4:0.1", Example("one-story-workshop")},
         "more than 10000 buildings"},
        {{"--csv", "--csv-encoding", "latin1", Example("one-story-workshop")}, "must be utf-8, utf-8-bom or cp932"},
        {{"--summary", "--csv-encoding", "cp932", Example("one-story-workshop")}, "'--csv-encoding' goes with '--csv'"},
        {{"--csv", Example("one-story-workshop"), "--csv-encoding"}, "'--csv-encoding' needs utf-8, utf-8-bom or cp932"},
    };
    for (const auto& [args, says] : cases) {
        SCOPED_TRACE(says);
        const ProcessResult run = RunProcess(kCalc, args);
        // Every misuse exits 2 and writes nothing to stdout, and stderr adds the usage text.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, says)) << run.err;
        EXPECT_TRUE(Contains(run.err, "usage:")) << run.err;
    }
}

}  // namespace
}  // namespace tavro::cli
