// The frame analysis of the design state: the model solved, its results in the units and
// signs the record and the checks use, and the drifts of every story.
#include "engine/frame_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/frame_model.h"
#include "engine/section_checks.h"

namespace tavro {
namespace {

// Solver displacements are in metres; this converts them to the millimetres the record and the
// header's units use.
constexpr double kMmPerM = 1000;

// Translations are scaled from m to mm and the rotation stays in rad. The same conversion serves
// the G and the K case.
NodeDisplacement Displacement(const frame::NodeResult& r) { return {r.ux * kMmPerM, r.uy * kMmPerM, r.rz}; }

ColumnForces ColumnOf(const frame::MemberResult& r) { return {r.axial, r.shearStart, r.momentStart, r.momentEnd}; }

GirderForces GirderOf(const frame::MemberResult& r)
{
    return {r.axial, r.shearStart, r.shearEnd, r.momentStart, r.momentEnd, r.momentMid};
}

void Drifts(FrameAnalysis& a)
{
    const int n = static_cast<int>(a.heights.size());
    const int lines = static_cast<int>(a.spans.size()) + 1;
    double sum = kDriftInverseSumStart;
    for (int k = 1; k <= n; ++k) {
        FrameStory story;
        story.story = k;
        // Starting at infinity lets the first line's inverse always replace it.
        story.driftInverse = std::numeric_limits<double>::infinity();
        for (int line = 0; line < lines; ++line) {
            const double drift = (a.nodes[k * lines + line].K.ux - a.nodes[(k - 1) * lines + line].K.ux) / kMmPerM;
            const double inverse = a.heights[k - 1] / drift;
            story.lineDriftInverses.push_back(inverse);
            story.driftInverse = std::min(story.driftInverse, inverse);
        }
        sum = sum + story.driftInverse;
        a.stories.push_back(story);
    }
    const double mean = sum / n;
    for (FrameStory& story : a.stories) story.stiffnessRatio = story.driftInverse / mean;
}

}  // namespace

FrameAnalysis AnalyseFrame(const DesignState& s)
{
    FrameAnalysis a;
    const FrameModel m = BuildFrameModel(s);
    // Spans are copied before the fault checks, so even a failed analysis carries them.
    a.spans = m.spans;
    if (!m.fault.empty()) {
        a.message = m.fault;
        return a;
    }
    const frame::FrameResult r = frame::AnalyseFrame(m.frame, m.cases);
    // The code reads case 0 as the long-term load G and case 1 as the seismic forces K, so any
    // other case count is treated as a failure.
    if (!r.ok || r.cases.size() != 2) {
        a.message = r.message;
        return a;
    }
    a.heights = m.heights;
    a.gravityLoads = m.gravityLoads;
    a.lateralForces = m.lateralForces;
    a.storyShears = m.storyShears;
    const frame::CaseResult& G = r.cases[0];
    const frame::CaseResult& K = r.cases[1];
    const int n = static_cast<int>(m.heights.size());
    const int bays = static_cast<int>(m.spans.size());
    const FrameIndex at{bays};
    // FrameIndex gives the solver's node numbering. The nodes kept here are level-major,
    // line-minor, which is the layout FindNode and Drifts index by.
    for (int level = 0; level <= n; ++level) {
        for (int line = 0; line <= bays; ++line) {
            const int i = at.Node(level, line);
            const frame::Node& node = m.frame.nodes[static_cast<std::size_t>(i)];
            a.nodes.push_back({level, line, node.x, node.y, Displacement(G.nodes[i]), Displacement(K.nodes[i])});
        }
    }
    // Each story takes the sections of its own rows from the state, and each member's G and K
    // results come from the solver's member index.
    for (int k = 1; k <= n; ++k) {
        const int c = s.columnSectionIndex[k], g = s.girderSectionIndex[k];
        for (int line = 0; line <= bays; ++line) {
            const int i = at.Column(k, line);
            a.columns.push_back({k, line, s.columnArea[c], s.columnInertia[c], ColumnOf(G.members[i]), ColumnOf(K.members[i])});
        }
        for (int bay = 1; bay <= bays; ++bay) {
            const int i = at.Girder(k, bay);
            a.girders.push_back({k, bay, GirderArea(g), s.girderInertia[g], GirderOf(G.members[i]), GirderOf(K.members[i])});
        }
    }
    Drifts(a);
    a.ok = true;
    return a;
}

const FrameColumn* FindColumn(const FrameAnalysis& a, int story, int line)
{
    const int lines = static_cast<int>(a.spans.size()) + 1;
    if (story < 1 || line < 0 || line >= lines) return nullptr;
    const std::size_t i = static_cast<std::size_t>((story - 1) * lines + line);
    return i < a.columns.size() ? &a.columns[i] : nullptr;
}

// With 3 bays, story 2 span 1 maps to (2 - 1) * 3 + 0 = 3.
const FrameGirder* FindGirder(const FrameAnalysis& a, int story, int span)
{
    const int bays = static_cast<int>(a.spans.size());
    if (story < 1 || span < 1 || span > bays) return nullptr;
    const std::size_t i = static_cast<std::size_t>((story - 1) * bays + span - 1);
    return i < a.girders.size() ? &a.girders[i] : nullptr;
}

const FrameNode* FindNode(const FrameAnalysis& a, int level, int line)
{
    const int lines = static_cast<int>(a.spans.size()) + 1;
    if (level < 0 || line < 0 || line >= lines) return nullptr;
    const std::size_t i = static_cast<std::size_t>(level * lines + line);
    return i < a.nodes.size() ? &a.nodes[i] : nullptr;
}

}  // namespace tavro
