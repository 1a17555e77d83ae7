// The help's worked example against the record of the calculation it follows: every number
// marked on the page (<span data-r="/json/pointer">) is the record's value of the four-story
// example rounded to the decimals shown, so the page cannot drift from the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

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

const std::string kHelp = TAVRO_HELP_DIR;

// The value as the page shows it: a text as it is, a judgement as OK/NG, a number with as
// many decimals as the page gives it.
std::string Shown(const json& value, const std::string& onPage)
{
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "OK" : "NG";
    if (!value.is_number()) return "(not a number: " + value.dump() + ")";
    const std::size_t point = onPage.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(onPage.size() - point - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value.get<double>());
    return text;
}

// Compares every marked number of a page with the record and returns how many there were.
int CheckMarkedNumbers(const std::string& page, const json& record)
{
    const std::regex marked(R"re(<span (?:class="item" )?data-r="([^"]+)">([^<]*)</span>)re");
    int checked = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), marked); it != std::sregex_iterator(); ++it) {
        const std::string pointer = (*it)[1];
        const std::string onPage = (*it)[2];
        const json::json_pointer where(pointer);
        EXPECT_TRUE(record.contains(where)) << pointer << " is not in the record";
        if (!record.contains(where)) continue;
        EXPECT_EQ(onPage, Shown(record.at(where), onPage)) << pointer;
        ++checked;
    }
    return checked;
}

TEST(WorkedExamplePage, EveryMarkedNumberIsTheRecordsValueAsRounded)
{
    const ProcessResult run = RunProcess(TAVRO_K9_CALC, {"--trace", Example("four-story-office")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json record = json::parse(run.out);

    const std::string page = ReadFile(kHelp + "/worked_example.html");
    const int checked = CheckMarkedNumbers(page, record);
    // Every step from the loads to the judgement is there: a few pointers of each.
    EXPECT_GT(checked, 300);
    for (const char* step : {"/levels/3/weight", "/levels/0/cumulativeWeight", "/levels/3/Ai", "/levels/3/storyShear",
                             "/stories/2/columnDesignMomentBeforeEvening", "/stories/0/requiredGirderModulus",
                             "/stories/0/girderDesignation", "/stories/1/driftTermA", "/stories/0/driftInverseMean",
                             "/joints/0/strengthRatio", "/judgement/checks/0/ok", "/judgement/steelMassKg"}) {
        EXPECT_TRUE(Contains(page, std::string("data-r=\"") + step + "\"")) << step;
    }
}

TEST(WorkedExamplePage, IsInTheHelpFileAndItsContents)
{
    EXPECT_TRUE(Contains(ReadFile(kHelp + "/tavro_k9_help.hhp"), "\nworked_example.html\n"));
    EXPECT_TRUE(Contains(ReadFile(kHelp + "/toc.hhc"), "value=\"worked_example.html\""));
    EXPECT_TRUE(Contains(ReadFile(kHelp + "/index.html"), "href=\"worked_example.html\""));
}

// The frame analysis page's example: the four-story office over three bays of 7 m, judged by
// the analysis; its loads, displacements, moments and drifts are the record's.
TEST(WorkedExamplePage, FrameExampleNumbersAreTheRecordsValues)
{
    json input = json::parse(ReadFile(Example("four-story-office")));
    input["calcSpans"] = {7, 7, 7};
    const ProcessResult run = RunProcess(TAVRO_K9_CALC, {"--trace", test::WriteTemp("frame-example.json", input.dump())});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string page = ReadFile(kHelp + "/frame_analysis.html");
    EXPECT_GT(CheckMarkedNumbers(page, json::parse(run.out)), 20);
    EXPECT_TRUE(Contains(ReadFile(kHelp + "/tavro_k9_help.hhp"), "\nframe_analysis.html\n"));
    EXPECT_TRUE(Contains(ReadFile(kHelp + "/toc.hhc"), "value=\"frame_analysis.html\""));
    EXPECT_TRUE(Contains(ReadFile(kHelp + "/index.html"), "href=\"frame_analysis.html\""));
}

}  // namespace
}  // namespace tavro::cli
