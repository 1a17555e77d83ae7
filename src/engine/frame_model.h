// The plane frame the analysis solves, built from the design state: nodes at every column
// line and level, the story's column row on every line, the level's girder row on every bay,
// and the two load cases G and K. Units t and m throughout.
#pragma once

#include <string>
#include <vector>

#include "frame/plane_frame.h"
#include "model/design_state.h"

namespace tavro {

struct FrameModel {
    std::string fault;  // why no model could be built; empty when it was
    std::vector<double> spans;    // m
    std::vector<double> heights;  // m
    std::vector<double> gravityLoads;   // t/m per level
    std::vector<double> lateralForces;  // t per level
    std::vector<double> storyShears;    // t per story
    frame::Frame frame;
    std::vector<frame::LoadCase> cases;  // G, then K
};

// Index of node (level 0..n, line 0..bays) and of the members, 1-based story and bay.
struct FrameIndex {
    int bays = 0;
    int Node(int level, int line) const { return level * (bays + 1) + line; }
    int Column(int story, int line) const { return (story - 1) * (2 * bays + 1) + line; }
    int Girder(int story, int bay) const { return (story - 1) * (2 * bays + 1) + bays + bay; }
};

FrameModel BuildFrameModel(const DesignState& state);

// Cross-section area of a catalogue girder row from its plates, cm2 (0 outside 1..42).
double GirderArea(int girderRow);

}  // namespace tavro
