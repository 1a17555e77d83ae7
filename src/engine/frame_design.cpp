// Selection and drift values of "frame" mode.
#include "engine/frame_design.h"

#include <algorithm>
#include <cmath>

#include "engine/calculation.h"
#include "engine/section_checks.h"
#include "engine/section_selection.h"

namespace tavro {
namespace {

// For example, g = -3 and k = 5 give max(2, 8) = 8.
double Envelope(double g, double k) { return std::max(std::abs(g + k), std::abs(g - k)); }

}  // namespace

// Only end moments enter, not midspan. A level with no girders gives 0.
double FrameGirderDesignMoment(const FrameAnalysis& a, int level)
{
    double M = 0;
    for (const FrameGirder& g : a.girders) {
        if (g.story != level) continue;
        M = std::max({M, Envelope(g.G.momentLeft, g.K.momentLeft), Envelope(g.G.momentRight, g.K.momentRight)});
    }
    return M;
}

double FrameColumnDesignMoment(const FrameAnalysis& a, int story)
{
    double M = 0;
    for (const FrameColumn& c : a.columns) {
        if (c.story != story) continue;
        M = std::max({M, Envelope(c.G.momentBottom, c.K.momentBottom), Envelope(c.G.momentTop, c.K.momentTop)});
    }
    return M;
}

FrameSelection SelectSectionsByFrame(DesignState& s)
{
    FrameSelection selection;
    if (!HasValidStoryCount(s)) return selection;
    const int n = s.storyCount;
    // A failed analysis ends the loop without counting a round, so a failure on the first try
    // gives rounds 0 and settled false.
    while (selection.rounds < kMaxFrameRounds && !selection.settled) {
        const FrameAnalysis a = AnalyseFrame(s);
        if (!a.ok) break;
        ++selection.rounds;
        // This is reset each round, and any story whose chosen row differs from its current one
        // clears it.
        selection.settled = true;
        for (int k = 1; k <= n; ++k) {
            // The design moments come from the analysis of the rows this round started with. They
            // match the chosen rows only when the round settles.
            s.girderDesignMoments[k] = FrameGirderDesignMoment(a, k);
            s.columnDesignMoments[k] = FrameColumnDesignMoment(a, k);
            // The required moduli are single state fields, overwritten story by story. After the
            // loop they hold story n's values.
            s.requiredGirderModulus = RequiredGirderModulus(s, s.girderDesignMoments[k]);
            s.requiredColumnModulus = RequiredColumnModulus(s, s.columnDesignMoments[k]);
            const std::int16_t g = FirstSufficientRow(s.girderModulus, s.requiredGirderModulus);
            const std::int16_t c = FirstSufficientRow(s.columnModulus, s.requiredColumnModulus);
            selection.settled = selection.settled && g == s.girderSectionIndex[k] && c == s.columnSectionIndex[k];
            // The new rows are written even when unsettled, so the next round analyses them.
            s.girderSectionIndex[k] = g;
            s.columnSectionIndex[k] = c;
        }
    }
    return selection;
}

void ApplyFrameDrifts(DesignState& s, const FrameAnalysis& a)
{
    // The analysis must hold exactly one story result per story of the state.
    if (!a.ok || !HasValidStoryCount(s) || static_cast<int>(a.stories.size()) != s.storyCount) return;
    const int n = s.storyCount;
    s.storyDriftInverseSum = kDriftInverseSumStart;
    for (int k = 1; k <= n; ++k) {
        s.storyDriftInverse[k] = a.stories[static_cast<std::size_t>(k - 1)].driftInverse;
        // The sum and mean are rebuilt from the same start value the analysis used, while the
        // stiffness ratios are copied as the analysis computed them.
        s.storyDriftInverseSum = s.storyDriftInverseSum + s.storyDriftInverse[k];
    }
    s.storyDriftInverseMean = s.storyDriftInverseSum / n;
    for (int k = 1; k <= n; ++k) s.stiffnessRatio[k] = a.stories[static_cast<std::size_t>(k - 1)].stiffnessRatio;
}

void ApplyFrameResults(DesignState& s)
{
    const FrameAnalysis a = AnalyseFrame(s);
    if (!a.ok) {
        // Nothing judged by an analysis that did not run passes.
        if (!HasValidStoryCount(s)) return;
        // NaN compares false against any limit. The design moments are left as they were.
        for (int k = 1; k <= s.storyCount; ++k) s.storyDriftInverse[k] = s.stiffnessRatio[k] = std::nan("");
        return;
    }
    ApplyFrameDrifts(s, a);
    // The drifts are applied first, then each story's envelope moments replace the state's design
    // moments.
    for (int k = 1; k <= s.storyCount; ++k) {
        s.girderDesignMoments[k] = FrameGirderDesignMoment(a, k);
        s.columnDesignMoments[k] = FrameColumnDesignMoment(a, k);
    }
}

}  // namespace tavro
