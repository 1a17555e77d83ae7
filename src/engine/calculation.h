// The four calculation steps, run in this order on the one design state:
// loads and story shears, design moments, initial sections, section checks.
#pragma once

#include "engine/screen_entries.h"
#include "model/design_state.h"

namespace tavro {

inline constexpr int kMinStories = 1;

// Takes the screens' entries over and fills groups A, B and C. Returns false, and leaves
// the state exactly as it was, when the story-count text does not round to 1..7.
bool ComputeLoads(DesignState& state, const ScreenEntries& entries);

// Group D from the loads, shears and dimensions.
void ComputeDesignMoments(DesignState& state);

// Group F: the first catalogue row that covers each required modulus.
void SelectInitialSections(DesignState& state);

// Group G from the chosen sections; also rewrites levelWeights and cumulativeWeights with
// the loads of an interior column. Run again alone after the user changed sections. In
// "frame" mode the drifts, stiffness ratios and design moments are the analysis'.
void CheckSections(DesignState& state);

// The whole calculation: the four steps once each, in order. False when ComputeLoads
// refused the story count (nothing was computed then). In "frame" mode the hand method runs
// with the longest bay, then the rows are selected again from the frame analysis until they
// settle, and the checks take the analysis' drifts and moments.
bool RunCalculation(DesignState& state, const ScreenEntries& entries);

// True when the state's story count lets the steps run (1..7).
inline bool HasValidStoryCount(const DesignState& state)
{
    return state.storyCount >= kMinStories && state.storyCount <= kMaxStories;
}

}  // namespace tavro
