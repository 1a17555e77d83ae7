// The whole calculation from arbitrary screen texts (see fuzz_entries.h for the fields), run
// on a state that a seven-story calculation filled before, like a second calculation in a run;
// then sections picked afterwards with their re-check, the record of the calculation, and the
// result sheet in Shift-JIS.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "bench/seven_stories.h"
#include "engine/calculation.h"
#include "engine/calculation_record.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/require.h"
#include "fuzz/state_invariants.h"
#include "model/section_catalogue.h"
#include "report/display_width.h"
#include "report/result_sheet.h"
#include "report/shift_jis.h"

using namespace tavro;
using namespace tavro::fuzz;

namespace {

DesignState StateAfterSevenStories()
{
    DesignState s;
    BuildSectionCatalogue(s);
    s.columnBaseType = 2;
    RunCalculation(s, bench::SevenStoryEntries());
    return s;
}

// The sheet of an accepted calculation: 15 + 7n lines, each written in Shift-JIS in as many
// bytes as it has display columns; the drift cap is the only change to the state.
void RequireSheet(DesignState& state)
{
    DesignState expected = state;
    const int n = state.storyCount;
    const std::vector<std::string> lines = BuildResultSheet(state);
    Require(lines.size() == static_cast<std::size_t>(15 + 7 * n), "the sheet has 15 + 7n lines");

    for (int k = 1; k <= n; ++k) {
        double& drift = expected.storyDriftInverse[k];
        if (drift > 999) drift = 999;
    }
    Require(SameEntries(expected, state, kStoryArrays, 1) && SameEntries(expected, state, kFloorArrays, 1) &&
                SameEntries(expected, state, kChosenRows, 1),
            "building the sheet changes nothing but drifts above 999, which become 999");

    const ShiftJisText text = EncodeShiftJis(lines);
    Require(text.ok, "every sheet line can be written in Shift-JIS");
    std::string_view bytes = text.bytes;
    for (const std::string& line : lines) {
        const std::size_t end = bytes.find("\r\n");
        Require(end != std::string_view::npos, "every line ends with CR LF");
        Require(end == DisplayWidth(line), "a line's Shift-JIS byte count equals its display width");
        bytes.remove_prefix(end + 2);
    }
    Require(bytes.empty(), "nothing follows the last line");
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The record of the checked state holds the state's shears, design moments, check values and
// strength ratios bit for bit, whatever the entries and the rows picked.
void RequireRecord(const DesignState& state)
{
    const CalculationRecord record = RecordCalculation(state, {});
    const int n = state.storyCount;
    Require(record.levels.size() == static_cast<std::size_t>(n) && record.stories.size() == record.levels.size() &&
                record.joints.size() == static_cast<std::size_t>(n - 1),
            "the record has a level and a story per story and a joint per floor");
    for (int k = 1; k <= n; ++k) {
        const StoryRecord& story = record.stories[static_cast<std::size_t>(k - 1)];
        Require(SameBits(record.levels[static_cast<std::size_t>(k - 1)].storyShear, state.storyShears[k]) &&
                    SameBits(story.columnDesignMoment, state.columnDesignMoments[k]) &&
                    SameBits(story.driftInverse, state.storyDriftInverse[k]) &&
                    SameBits(story.stiffnessRatio, state.stiffnessRatio[k]),
                "the record holds the state's shears, design moments, drifts and stiffness ratios");
        if (k < n) {
            Require(SameBits(record.joints[static_cast<std::size_t>(k - 1)].strengthRatio,
                             state.columnGirderStrengthRatio[k]),
                    "the record holds the state's strength ratios");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const DesignState earlier = StateAfterSevenStories();
    const FuzzBuilding building = DecodeBuilding(std::string_view(reinterpret_cast<const char*>(data), size));

    DesignState state = earlier;
    state.columnBaseType = building.columnBaseType;
    const DesignState before = state;
    const StateBytes beforeBytes(state);
    const bool accepted = RunCalculation(state, building.entries);
    RequireCalculationBounds(accepted, before, beforeBytes, state);
    if (!accepted) return 0;

    DesignState again = state;
    RunCalculation(again, building.entries);
    Require(SameEntries(state, again, kStoryArrays, 1) && SameEntries(state, again, kFloorArrays, 1) &&
                SameEntries(state, again, kChosenRows, 1),
            "the same entries calculated twice give the same bits");

    // Sections picked on the result screen (rows outside the catalogue too), then the re-check.
    if (building.picksSections()) {
        const DesignState calculated = state;
        for (int k = 1; k <= state.storyCount; ++k) {
            if (building.pickedGirderRows[k]) state.girderSectionIndex[k] = *building.pickedGirderRows[k];
            if (building.pickedColumnRows[k]) state.columnSectionIndex[k] = *building.pickedColumnRows[k];
        }
        CheckSections(state);
        RequireKeptAboveStoryCount(calculated, state);
    }
    RequireRecord(state);
    RequireSheet(state);
    return 0;
}
