// The calculation sequence started by the section-calculation command.
#include "engine/calculation.h"

#include <algorithm>

#include "engine/frame_design.h"
#include "engine/weights_and_shears.h"

namespace tavro {

bool RunCalculation(DesignState& state, const ScreenEntries& entries)
{
    if (!ComputeLoads(state, entries)) return false;
    const bool frame = state.analysisMode == AnalysisMode::Frame;
    if (frame && state.calcSpanCount >= 1) {
        // The hand method's first rows are those of the longest bay.
        const std::vector<double> spans = FrameSpans(state);
        state.spanCalcDirection = *std::max_element(spans.begin(), spans.end());
        ComputeWeightsAndShears(state);
    }
    ComputeDesignMoments(state);
    SelectInitialSections(state);
    if (frame) {
        const FrameSelection selection = SelectSectionsByFrame(state);
        state.frameRounds = static_cast<std::int16_t>(selection.rounds);
        state.frameSettled = selection.settled;
    }
    CheckSections(state);
    return true;
}

}  // namespace tavro
