// "frame" mode: the rows selected again from the analysis' moments until they settle, and
// the analysis' drift and stiffness ratio as the state's check values.
#pragma once

#include "engine/frame_analysis.h"
#include "model/design_state.h"

namespace tavro {

inline constexpr int kMaxFrameRounds = 10;

// Design moments of the G + K and G - K envelope, t m: the girder of level k takes the
// largest end moment over the level's bays; the column of story k the largest end moment
// over the story's lines. 0 outside the analysis.
double FrameGirderDesignMoment(const FrameAnalysis& analysis, int level);
double FrameColumnDesignMoment(const FrameAnalysis& analysis, int story);

struct FrameSelection {
    int rounds = 0;        // analyses run for the selection
    bool settled = false;  // the last round chose the rows it was given
};

// From the rows in the state (the hand method's): analyse, choose the first row covering each
// envelope moment, and repeat until the rows stay (at most kMaxFrameRounds rounds). The
// design moments in the state become the analysis' of the rows chosen.
FrameSelection SelectSectionsByFrame(DesignState& state);

// The analysis' governing reciprocal drift angle and stiffness ratio of every story into the
// state's check values (and their sum and mean); nothing when the analysis did not run.
void ApplyFrameDrifts(DesignState& state, const FrameAnalysis& analysis);

// "frame" mode's part of CheckSections: the analysis of the current rows, its drifts, and
// its envelope moments as the design moments the capacity is judged by.
void ApplyFrameResults(DesignState& state);

}  // namespace tavro
