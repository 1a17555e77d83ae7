// The calculation sequence started by the section-calculation command.
#include "engine/calculation.h"

namespace tavro {

bool RunCalculation(DesignState& state, const ScreenEntries& entries)
{
    if (!ComputeLoads(state, entries)) return false;
    ComputeDesignMoments(state);
    SelectInitialSections(state);
    CheckSections(state);
    return true;
}

}  // namespace tavro
