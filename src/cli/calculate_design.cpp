// The calculator's calculation sequence.
#include "cli/calculate_design.h"

#include <vector>

#include "building_file/frame_inputs.h"
#include "engine/calculation.h"
#include "model/section_catalogue.h"

namespace tavro::cli {
namespace {

// Writes rows (story 1 first) into the chosen sections; false when there is nothing to write.
bool ChooseSections(const std::vector<std::int16_t>& rows, StoryRows& chosen, int n)
{
    // rows[0] is story 1, so story k reads rows[k - 1]. Entries past the story count n are
    // ignored, and a row outside 1..kCatalogueRows leaves that story's calculated section alone.
    // Example: rows {5, 0, 7} with n = 2 sets story 1 to row 5, keeps story 2, ignores 7 and
    // returns true.
    bool changed = false;
    for (int k = 1; k <= n && k <= static_cast<int>(rows.size()); ++k) {
        if (rows[k - 1] >= 1 && rows[k - 1] <= kCatalogueRows) {
            chosen[k] = rows[k - 1];
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool CalculateDesign(const CalcRequest& request, DesignState& state)
{
    // Starting from an empty state means nothing from an earlier call survives into this one.
    state = DesignState{};
    BuildSectionCatalogue(state);
    state.columnBaseType = request.columnBaseType;
    state.conditions = request.conditions;
    SetFrameInputs(request, state);
    if (!RunCalculation(state, request.entries)) return false;

    const int n = state.storyCount;
    const bool girders = ChooseSections(request.girderSections, state.girderSectionIndex, n);
    const bool columns = ChooseSections(request.columnSections, state.columnSectionIndex, n);
    // The re-check runs only when at least one chosen row was actually written.
    if (girders || columns) CheckSections(state);
    return true;
}

}  // namespace tavro::cli
