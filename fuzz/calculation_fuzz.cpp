// The whole calculation from arbitrary screen texts (see fuzz_entries.h for the fields), run
// on a state that a seven-story calculation filled before, like a second calculation in a run.
#include <cstdint>
#include <string_view>

#include "bench/seven_stories.h"
#include "engine/calculation.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/require.h"
#include "fuzz/state_invariants.h"
#include "model/section_catalogue.h"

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
    return 0;
}
