// The stiffness analysis of the frame in the calculation direction, built from the design
// state: every bay and column line, fixed or pinned bases, the long-term load G on every
// girder and the seismic forces K at every level. What the judgement of "frame" mode, the
// record and the document read. Units: t, m; sections cm2 and cm4; displacements mm.
//
// Signs: ux + in the direction of the seismic forces, uy + up, rz + counter-clockwise;
// axial force + tension; bending moment + when it stretches a girder's bottom face or a
// column's face towards +x (the side the seismic forces push to); shear V = dM/dx along the
// member (girder left to right, column bottom to top).
#pragma once

#include <string>
#include <vector>

#include "model/design_state.h"

namespace tavro {

inline constexpr double kFrameElasticModulusNmm2 = 205000;

struct NodeDisplacement {
    double ux = 0;  // mm
    double uy = 0;  // mm
    double rz = 0;  // rad
};

struct FrameNode {
    int level = 0;  // 0 = base
    int line = 0;   // column line 0..bays
    double x = 0;   // m
    double y = 0;   // m
    NodeDisplacement G;
    NodeDisplacement K;
};

struct ColumnForces {
    double axial = 0;  // t
    double shear = 0;  // t
    double momentBottom = 0;  // t m
    double momentTop = 0;
};

struct FrameColumn {
    int story = 0;
    int line = 0;
    double A = 0;  // cm2
    double I = 0;  // cm4
    ColumnForces G;
    ColumnForces K;
};

struct GirderForces {
    double axial = 0;  // t
    double shearLeft = 0;  // t
    double shearRight = 0;
    double momentLeft = 0;  // t m
    double momentRight = 0;
    double momentMid = 0;
};

struct FrameGirder {
    int story = 0;  // the girder on top of this story (level)
    int span = 0;   // bay 1..bays
    double A = 0;   // cm2
    double I = 0;   // cm4
    GirderForces G;
    GirderForces K;
};

struct FrameStory {
    int story = 0;
    std::vector<double> lineDriftInverses;  // h / (ux top - ux bottom) under K, per column line
    double driftInverse = 0;   // the governing (least) of them, 1/R
    double stiffnessRatio = 0; // 1/R over the mean 1/R of all stories
};

struct FrameAnalysis {
    bool ok = false;
    std::string message;  // why there is no analysis, when not ok
    std::vector<double> spans;    // m, bay 1 first
    std::vector<double> heights;  // m, story 1 first
    double elasticModulus = kFrameElasticModulusNmm2;  // N/mm2
    std::vector<double> gravityLoads;   // G: w_k on every girder of level k, t/m, story 1 first
    std::vector<double> lateralForces;  // K: P_k at level k (all lines together), t
    std::vector<double> storyShears;    // K: Q_k with the level weights of every bay, t
    std::vector<FrameNode> nodes;       // level 0 first, line 0 first within a level
    std::vector<FrameColumn> columns;   // story 1 first, line 0 first
    std::vector<FrameGirder> girders;   // level 1 first, bay 1 first
    std::vector<FrameStory> stories;    // story 1 first
    bool operator==(const FrameAnalysis&) const = default;
};

// The bays of the state's frame: calcSpans when given, else one of spanCalcDirection.
std::vector<double> FrameSpans(const DesignState& state);

// Analyses the frame of the state's current rows (the loads already computed). Not ok, with
// a message, when the story count, a span, a height or a row is out of range, or the frame
// cannot be analysed. The state is not changed.
FrameAnalysis AnalyseFrame(const DesignState& state);

// Lookups into an analysis, 1-based story and bay, 0-based line; null when out of range.
const FrameColumn* FindColumn(const FrameAnalysis& analysis, int story, int line);
const FrameGirder* FindGirder(const FrameAnalysis& analysis, int story, int span);
const FrameNode* FindNode(const FrameAnalysis& analysis, int level, int line);

}  // namespace tavro
