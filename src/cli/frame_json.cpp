// The frame analysis written as JSON, one member per line like the rest of the record.
#include "cli/frame_json.h"

#include "cli/json_text.h"

namespace tavro::cli {
namespace {

std::string Displacement(const NodeDisplacement& d, int depth)
{
    // Written the same way for a node's G and K cases, so both objects carry the same three keys.
    return Object({{"ux", Number(d.ux)}, {"uy", Number(d.uy)}, {"rz", Number(d.rz)}}, depth);
}

// Written once for each of a column's G and K cases, with the same keys in each.
std::string Column(const ColumnForces& f, int depth)
{
    return Object({{"axial", Number(f.axial)},
                   {"shear", Number(f.shear)},
                   {"momentBottom", Number(f.momentBottom)},
                   {"momentTop", Number(f.momentTop)}},
                  depth);
}

std::string Girder(const GirderForces& f, int depth)
{
    return Object({{"axial", Number(f.axial)},
                   {"shearLeft", Number(f.shearLeft)},
                   {"shearRight", Number(f.shearRight)},
                   {"momentLeft", Number(f.momentLeft)},
                   {"momentRight", Number(f.momentRight)},
                   {"momentMid", Number(f.momentMid)}},
                  depth);
}

// Story numbers count from 1, taken from each list's index, so gravityLoads {a, b} writes [{story:
// 1, w: a}, {story: 2, w: b}]. The items sit at depth + 2 because the arrays themselves are
// members at depth + 1.
std::string Loads(const FrameAnalysis& a, int depth)
{
    std::vector<std::string> G, K;
    for (std::size_t k = 0; k < a.gravityLoads.size(); ++k) {
        G.push_back(Object({{"story", Integer(static_cast<int>(k) + 1)}, {"w", Number(a.gravityLoads[k])}}, depth + 2));
    }
    for (std::size_t k = 0; k < a.lateralForces.size(); ++k) {
        K.push_back(Object({{"story", Integer(static_cast<int>(k) + 1)}, {"P", Number(a.lateralForces[k])}}, depth + 2));
    }
    return Object({{"G", Array(G, depth + 1)}, {"K", Array(K, depth + 1)}}, depth);
}

}  // namespace

std::string FrameAnalysisJson(const FrameAnalysis& a, int depth)
{
    // An analysis that did not run writes only its message, so a reader has to look for error
    // before reading the other members.
    if (!a.ok) return Object({{"error", Text(a.message)}}, depth);
    // Each lambda receives the depth that Items hands it, one level deeper than the array. It
    // writes its nested G and K objects for one level further still.
    const auto node = [](const FrameNode& n, int d) {
        return Object({{"level", Integer(n.level)},
                       {"line", Integer(n.line)},
                       {"x", Number(n.x)},
                       {"y", Number(n.y)},
                       {"G", Displacement(n.G, d + 1)},
                       {"K", Displacement(n.K, d + 1)}},
                      d);
    };
    const auto column = [](const FrameColumn& c, int d) {
        return Object({{"story", Integer(c.story)},
                       {"line", Integer(c.line)},
                       {"A", Number(c.A)},
                       {"I", Number(c.I)},
                       {"G", Column(c.G, d + 1)},
                       {"K", Column(c.K, d + 1)}},
                      d);
    };
    // Girders are keyed by span, where columns are keyed by line.
    const auto girder = [](const FrameGirder& g, int d) {
        return Object({{"story", Integer(g.story)},
                       {"span", Integer(g.span)},
                       {"A", Number(g.A)},
                       {"I", Number(g.I)},
                       {"G", Girder(g.G, d + 1)},
                       {"K", Girder(g.K, d + 1)}},
                      d);
    };
    const auto story = [](const FrameStory& s, int d) {
        return Object({{"story", Integer(s.story)},
                       {"driftInverse", Number(s.driftInverse)},
                       {"stiffnessRatio", Number(s.stiffnessRatio)}},
                      d);
    };
    // spans and heights go on a single line as plain number arrays. loads and the four item lists
    // are members at depth + 1, so their own items come out at depth + 2.
    return Object({{"spans", Numbers(a.spans)},
                   {"heights", Numbers(a.heights)},
                   {"elasticModulus", Number(a.elasticModulus)},
                   {"loads", Loads(a, depth + 1)},
                   {"nodes", Items(a.nodes, node, depth + 1)},
                   {"columns", Items(a.columns, column, depth + 1)},
                   {"girders", Items(a.girders, girder, depth + 1)},
                   {"stories", Items(a.stories, story, depth + 1)}},
                  depth);
}

}  // namespace tavro::cli
