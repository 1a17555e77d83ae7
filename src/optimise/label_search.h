// The portal search proper: a best-first branch and bound over the stories from the bottom,
// exact for the stiffness ratio, which couples every story through the mean of the reciprocal
// drift angles.
#pragma once

#include <functional>
#include <queue>
#include <vector>

#include "optimise/portal_problem.h"

namespace tavro::optimise {

class LabelSearch {
public:
    explicit LabelSearch(const PortalProblem& p) : p_(p) {}

    // The search within the current windows and p.costToGo. False when it expanded `budget`
    // labels without an answer (negative: no budget); true when it found the optimum (out holds
    // it) or showed there is none. Adds the labels expanded to out.labelsExpanded.
    bool Run(OptimiseOutcome& out, long budget);

private:
    struct Label {
        double mass;
        double driftInverseSum;    // kDriftInverseSumStart + values of stories 1..k, in that order
        double leastDriftInverse;  // over stories 1..k
        int parent;                // label of story k-1, -1 for story 1
        int story;
        int girder;
        int column;
        double driftInverse;       // of story k
    };
    // What dominance compares, kept beside the state's other labels.
    struct Kept {
        double mass;
        double driftInverseSum;
        double leastDriftInverse;
    };
    struct QueueEntry {
        double priority;
        int story;
        int label;
        bool operator>(const QueueEntry& o) const
        {
            if (priority != o.priority) return priority > o.priority;
            return story < o.story;  // deeper first among equals
        }
    };

    bool StiffnessBoundHolds(int story, int g, int c, double driftInverseSum, double leastDriftInverse) const;
    bool MeetsStiffness(const Label& leaf) const;
    bool Dominated(const Label& l) const;
    void Push(const Label& l, double costToGo);

    const PortalProblem& p_;
    std::vector<Label> labels_;
    ByStory<ByRowPair<std::vector<Kept>>> atState_;  // labels per (k, g, c)
    std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> queue_;
};

}  // namespace tavro::optimise
