// The check values judged against their design limits, and the steel mass of the frame.
#pragma once

#include <array>

#include "model/design_state.h"

namespace tavro {

// The usual limits: story drift 1/200 or less, stiffness ratio 0.6 or more, column-to-girder
// strength ratio 1.5 or more at every interior joint.
struct DesignTargets {
    double drift = 200;  // least reciprocal drift angle
    double stiffness = 0.6;
    double strength = 1.5;

    bool operator==(const DesignTargets&) const = default;
};

struct StoryJudgement {
    bool driftOk = false;
    bool stiffnessOk = false;
    bool hasJoint = false;    // a joint on top of this story (stories 1..n-1)
    bool strengthOk = true;   // true where there is no joint
};

struct DesignJudgement {
    std::array<StoryJudgement, kMaxStories + 1> stories{};  // entry k = story k, entry 0 unused
    bool allOk = false;
};

// Judges the check values in the state as CheckSections left them. A value that is not a
// number fails its check. Nothing is OK for a story count outside 1..7.
DesignJudgement JudgeDesign(const DesignState& state, const DesignTargets& targets);

// Steel of one bay of the frame, kg: the column of every story over its height and the
// girder of every level over the span L, at the catalogue's masses per metre. A row outside
// 1..42 adds nothing.
double StorySteelMassKg(const DesignState& state, int story);
double FrameSteelMassKg(const DesignState& state);

}  // namespace tavro
