// The member checks "frame" mode judges from the analysis: every girder of every bay in
// bending under lateral buckling and in shear, and every column of every line under its own
// axial force and end moments, long-term (G) and short-term (G + K and G - K).
// Units: t, cm, t/cm2; moments t m; lengths of spans m.
#pragma once

#include <vector>

#include "engine/frame_analysis.h"
#include "engine/member_checks.h"
#include "model/design_state.h"

namespace tavro {

// Girder of bay `span` on top of story `story`, allowable-stress design.
struct GirderStressCheck {
    bool valid = false;      // the analysis holds the girder and its row is in 1..42
    int story = 0;
    int span = 0;
    double length = 0;       // bay span, m
    double braces = 0;       // lateral braces, as the program counts them for this span
    double bucklingLength = 0;  // lb = span / (braces + 1), cm
    double radiusFlange = 0;    // i of the compression flange and a sixth of the web, cm
    double depthOverFlange = 0; // h / Af, 1/cm
    double designStrength = 0;  // F, t/cm2
    double fb1 = 0;             // (1 - 0.4 (lb/i)^2 / (C Lambda^2)) F / 1.5, C = 1
    double fb2 = 0;             // 0.433 E / (lb h / Af)
    double bendingLong = 0;     // fb: the larger of fb1 and fb2, at most F / 1.5
    double bendingShort = 0;    // 1.5 fb
    double shearLong = 0;       // fs = F / (1.5 sqrt 3)
    double shearShort = 0;      // 1.5 fs
    double modulus = 0;         // Z = 2 I / H, cm3
    double webArea = 0;         // (H - 2 tf) tw, cm2
    double momentLong = 0;      // largest |M| of G at the ends and midspan, t m
    double momentShort = 0;     // largest |M| of G + K and G - K at the ends and midspan, t m
    double shearForceLong = 0;  // largest |Q| of G at the ends, t
    double shearForceShort = 0; // of G + K and G - K
    double bendingRatio = 0;    // the larger of sigma_b / fb long and short
    double shearRatio = 0;      // the larger of tau / fs long and short
    bool ok = false;            // both ratios <= 1 and the row not 42
};

// Column of line `line` in story `story`.
struct FrameColumnStressCheck {
    bool valid = false;
    int story = 0;
    int line = 0;
    double axialLong = 0;    // compression +, t
    double axialShort = 0;   // of the short-term case that governs, t
    double momentLong = 0;   // t m
    double momentShort = 0;
    double ratioLong = 0;    // sigma_c / fc + sigma_b / fb
    double ratioShort = 0;   // the larger of G + K and G - K
    bool ok = false;
};

// Long-term deflection of the girders of a level from the analysis: for each bay
// 5 w L^4 / 384 EI - C L^2 / 8 EI with C the mean of its two end moments under G (hogging
// positive); the bay with the least L / deflection. Not valid when the analysis lacks the level.
GirderDeflectionCheck FrameGirderDeflection(const DesignState& state, const FrameAnalysis& analysis, int level,
                                            double deflectionLimit);

// The governing girder (largest ratio) and column line of a story, for the story's verdict.
GirderStressCheck GoverningFrameGirder(const DesignState& state, const FrameAnalysis& analysis, int story);
// The story's column check with the governing line's forces in place of the interior
// column's: the allowables and section of ColumnStress, the ratios of the worst line.
ColumnStressCheck GoverningFrameColumn(const DesignState& state, const FrameAnalysis& analysis, int story);

GirderStressCheck CheckFrameGirder(const DesignState& state, const FrameAnalysis& analysis, int story, int span);
FrameColumnStressCheck CheckFrameColumn(const DesignState& state, const FrameAnalysis& analysis, int story, int line);

// Every girder and column of the analysis, story 1 first.
std::vector<GirderStressCheck> CheckFrameGirders(const DesignState& state, const FrameAnalysis& analysis);
std::vector<FrameColumnStressCheck> CheckFrameColumns(const DesignState& state, const FrameAnalysis& analysis);

}  // namespace tavro
