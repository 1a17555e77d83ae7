// The rows each member may take on its own, and the message when a member has none.
#include "optimise/member_rows.h"

#include <algorithm>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/member_checks.h"
#include "optimise/optimise_messages.h"

namespace tavro::optimise {

bool FindMemberRows(const DesignState& s, const DesignTargets& t, MemberRows& rows, OptimiseOutcome& out)
{
    const int n = s.storyCount;
    DesignState initial = s;
    SelectInitialSections(initial);
    ByStory<int> gMin{}, cMin{};
    for (int k = 1; k <= n; ++k) {
        const int g0 = initial.girderSectionIndex[k], c0 = initial.columnSectionIndex[k];
        if (g0 >= kCatalogueRows || c0 >= kCatalogueRows) {
            out.cause = InfeasibleCause::NoSectionCarriesMoment;
            out.where = k;
            out.reason = g0 >= kCatalogueRows ? NoGirderCarriesMomentMessage(k, n) : NoColumnCarriesMomentMessage(k);
            return false;
        }
        gMin[k] = std::max(kLowRow, g0);
        cMin[k] = std::max(kLowRow, c0);
    }
    // A column is at least every column above it.
    for (int k = n - 1; k >= 1; --k) cMin[k] = std::max(cMin[k], cMin[k + 1]);
    // The member checks depend on the member's own row only: they leave the rows each member
    // may take.
    for (int k = 1; k <= n; ++k) {
        for (int g = gMin[k]; g <= kHighRow; ++g) {
            if (GirderDeflection(s, k, g, t.deflection).ok && GirderRank(g, t.minRank, GirderGradeOf(s.conditions.girderGrade).F).ok) rows.girders[k].push_back(g);
        }
        for (int c = cMin[k]; c <= kHighRow; ++c) {
            if (ColumnStress(s, k, c).ok && ColumnRank(s, c, t.minRank).ok) rows.columns[k].push_back(c);
        }
        if (rows.girders[k].empty() || rows.columns[k].empty()) {
            out.cause = InfeasibleCause::MemberCheck;
            out.where = k;
            out.reason = MemberCheckOutOfReachMessage(k, n, rows.girders[k].empty(), t.deflection, t.minRank);
            return false;
        }
    }
    return true;
}

}  // namespace tavro::optimise
