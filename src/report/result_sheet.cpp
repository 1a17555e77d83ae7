// The result sheet line by line. Each value item is looked up by find(), so a row or story
// outside its table leaves out that item and nothing else.
#include "report/result_sheet.h"

#include <string_view>

#include "program_version.h"

namespace tavro {
namespace {

// TAVRO_VERSION_TEXT must expand to a string literal, because it is joined to its neighbours by
// literal concatenation at compile time.
constexpr std::string_view kTitle = "■角形鋼管柱Ｓ造仮定断面■ TAVRO_K9 [Ver." TAVRO_VERSION_TEXT "]";
constexpr std::string_view kOpenStory = "  |                              |   |";
constexpr std::string_view kHeightLead = "  |                              |";
constexpr std::string_view kFloorFrame = "+------------------------------+  -+";
constexpr std::string_view kColumnLead = "  | 柱:";
constexpr std::string_view kColumnTail = "          |   |";
constexpr std::string_view kHeightPattern = " ###.000 m";

constexpr std::string_view kPinnedBase = "  O                              O  -+";
constexpr std::string_view kFixedBase = "  =                              =  -+";
constexpr std::string_view kGroundLine = "  |______________________________|";
constexpr std::string_view kCalcSpanPattern = "        ###.000 m (計算方向)";
constexpr std::string_view kShortSpanPattern = "        ###.000 m (短辺方向)";
constexpr std::string_view kGradeLead = "     ■各階柱の鋼種 ";
constexpr std::string_view kGradeTail = " ■";

constexpr std::string_view kTableHeads[] = {
    "              (参考値)             柱／梁",
    "     階    横補剛  変形角  剛性率  耐力比",
    "                                   (中柱)",
};
constexpr std::string_view kStoryPattern = "      #";
// The brace count is rounded to a whole number with at least one digit: 2 prints "     2ヶ所  ", and
// 2.5 rounds away from zero to 3.
constexpr std::string_view kBracePattern = "     0ヶ所  ";
constexpr std::string_view kDriftLead = " 1/";
// At least three digits: 50 prints "050", giving " 1/050". CapStoryDrift keeps the value at 999 or
// below, so this column never grows past three digits.
constexpr std::string_view kDriftPattern = "000";
constexpr std::string_view kStiffnessPattern = "   0.00";
// The trailing "0" makes all three decimal places minimum digits, so 1.25 prints "    1.250" and
// the "#" places still show zeros.
constexpr std::string_view kStrengthPattern = "    0.##0";
// Stands in for the strength ratio on the top story's row; both are nine characters for a
// one-digit ratio, so the row keeps its width.
constexpr std::string_view kNoJointAbove = "     --- ";

constexpr std::int16_t kPinnedBaseType = 1;
constexpr double kDriftCap = 999;

// Designation of the row chosen for story, or nullptr when story or row lies outside its table.
const std::string* Designation(const CatalogueTexts& names, const StoryRows& rows, int story)
{
    // Two lookups: first the story's row number, then that row's catalogue text. A miss at either
    // step gives nullptr, which SheetLines::Text skips.
    const std::int16_t* row = rows.find(story);
    return row == nullptr ? nullptr : names.find(*row);
}

// Guards the loops that start at storyCount, so a story count outside the tables' range writes no
// floor blocks and no table rows.
bool IsStory(int story) { return StoryReals::contains(story); }

// Column line and height line of story (shared by the head and the floor blocks).
void WriteColumnAndHeight(const DesignState& state, SheetLines& sheet, int story)
{
    sheet.MarginLine();
    sheet.Text(kColumnLead);
    sheet.Text(Designation(state.columnSectionNames, state.columnSectionIndex, story));
    sheet.Text(kColumnTail);
    sheet.MarginLine();
    sheet.Text(kHeightLead);
    sheet.Number(kHeightPattern, state.storyHeights.find(story));
}

void WriteTableRow(DesignState& state, SheetLines& sheet, int story)
{
    sheet.MarginLine();
    sheet.Number(kStoryPattern, story);
    sheet.Number(kBracePattern, state.lateralBraceCount.find(story));
    sheet.Text(kDriftLead);
    // The drift is capped before it is read, so the row shows at most 999 and the state keeps the
    // capped value.
    CapStoryDrift(state, story);
    sheet.Number(kDriftPattern, state.storyDriftInverse.find(story));
    sheet.Number(kStiffnessPattern, state.stiffnessRatio.find(story));
    if (story == state.storyCount) {
        sheet.Text(kNoJointAbove);  // no joint is checked on top of the top story
    } else {
        sheet.Number(kStrengthPattern, state.columnGirderStrengthRatio.find(story));
    }
}

}  // namespace

void WriteReportHead(const DesignState& state, SheetLines& sheet, int topStory)
{
    sheet.EmptyLine();
    sheet.EmptyLine();
    sheet.MarginLine();
    sheet.Text(kTitle);
    sheet.EmptyLine();
    sheet.MarginLine();
    sheet.Text("       (");
    sheet.Text(state.roofFinishLabel);
    sheet.Text("  ");
    sheet.Text(state.roofUseLabel);
    sheet.Text(")        [構造階高]");
    sheet.MarginLine();
    sheet.Text("     大梁:");
    sheet.Text(Designation(state.girderSectionNames, state.girderSectionIndex, topStory));
    sheet.MarginLine();
    sheet.Text("RF");
    sheet.Text(kFloorFrame);
    sheet.MarginLine();
    sheet.Text(kOpenStory);
    WriteColumnAndHeight(state, sheet, topStory);
}

void WriteReportGirder(const DesignState& state, SheetLines& sheet, int level)
{
    // Floor level n tops story n - 1: level 3 takes the floor labels and the girder of story 2.
    const int story = level - 1;
    sheet.MarginLine();
    sheet.Text("  |    (");
    sheet.Text(state.floorFinishLabels.find(story));
    sheet.Text("  ");
    sheet.Text(state.floorUseLabels.find(story));
    sheet.Text(")         |   |");
    sheet.MarginLine();
    sheet.Text("  |  大梁:");
    sheet.Text(Designation(state.girderSectionNames, state.girderSectionIndex, story));
    sheet.Text("       |   |");
}

void WriteReportStory(const DesignState& state, SheetLines& sheet, int level)
{
    sheet.MarginLine();
    // "#F" prints the level without padding: 3 gives "3F", and 12 gives "12F".
    sheet.Number("#F", level);
    sheet.Text(kFloorFrame);
    sheet.MarginLine();
    sheet.Text(kOpenStory);
    WriteColumnAndHeight(state, sheet, level - 1);
}

void WriteReportFoot(DesignState& state, SheetLines& sheet)
{
    // Two more open-story lines lengthen the lowest column down to the base line.
    for (int i = 0; i < 2; ++i) {
        sheet.MarginLine();
        sheet.Text(kOpenStory);
    }
    sheet.MarginLine();
    sheet.Text(state.columnBaseType == kPinnedBaseType ? kPinnedBase : kFixedBase);
    sheet.MarginLine();
    sheet.Text(kGroundLine);

    sheet.MarginLine();
    sheet.Number(kCalcSpanPattern, state.spanCalcDirection);
    sheet.MarginLine();
    sheet.Number(kShortSpanPattern, state.spanShortDirection);
    sheet.Text(kGradeLead);
    sheet.Text(state.columnSteelGrade);  // written as it is: "STKR400" or "BCR295"
    sheet.Text(kGradeTail);

    for (int i = 0; i < 2; ++i) {
        sheet.MarginLine();
        sheet.Text(" ");
    }
    for (std::string_view head : kTableHeads) {
        sheet.MarginLine();
        sheet.Text(head);
    }
    // With a story count outside the range, the table ends at its headings.
    if (!IsStory(state.storyCount)) return;
    // Rows run from the top story down, matching the elevation above: storyCount 3 writes stories
    // 3, 2 and 1.
    for (int story = state.storyCount; story >= 1; --story) WriteTableRow(state, sheet, story);
}

void CapStoryDrift(DesignState& state, int story)
{
    double* drift = state.storyDriftInverse.find(story);
    // find gives nullptr for a story outside the table, which is then left alone; values of 999 or
    // less also stay as they are.
    if (drift != nullptr && *drift > kDriftCap) *drift = kDriftCap;
}

void BuildResultSheet(DesignState& state, SheetLines& sheet)
{
    // Rewinds the sink without freeing its lines, so a reused sheet fills the same strings again.
    sheet.Clear();
    const int top = state.storyCount;
    WriteReportHead(state, sheet, top);
    // The head is written even for an out-of-range storyCount, and its story lookups then miss;
    // only the floor blocks are skipped.
    if (IsStory(top)) {
        // The loop stops at level 2: storyCount 3 writes blocks for levels 3 and 2, that is for
        // stories 2 and 1, and storyCount 1 writes none.
        for (int level = top; level >= 2; --level) {
            WriteReportGirder(state, sheet, level);
            WriteReportStory(state, sheet, level);
        }
    }
    WriteReportFoot(state, sheet);
}

std::vector<std::string> BuildResultSheet(DesignState& state)
{
    SheetLines sheet;
    BuildResultSheet(state, sheet);
    return sheet.TakeLines();
}

}  // namespace tavro
