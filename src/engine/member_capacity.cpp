// Capacity of the chosen sections, compared as the initial selection compares: a row is
// enough when the requirement does not exceed its modulus.
#include "engine/member_capacity.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/calculation.h"
#include "engine/section_selection.h"

namespace tavro {
namespace {

MemberCapacity Judge(const DesignState& s, int k, int row, const CatalogueReals& modulus,
                     double (*required)(const DesignState&, int))
{
    // k is checked before required() reads the story's design moment.
    MemberCapacity c;
    if (!HasValidStoryCount(s) || k < 1 || k > s.storyCount) {
        c.ratio = std::numeric_limits<double>::quiet_NaN();
        return c;
    }
    c.requiredModulus = required(s, k);
    c.sectionExists = row >= 1 && row < kCatalogueRows;
    c.providedModulus = modulus.contains(row) ? modulus[row] : 0;
    c.ratio = c.providedModulus > 0 ? c.requiredModulus / c.providedModulus : std::numeric_limits<double>::quiet_NaN();
    c.ok = c.sectionExists && c.requiredModulus <= c.providedModulus;
    return c;
}

std::string Whole(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

}  // namespace

MemberCapacity GirderCapacity(const DesignState& s, int level)
{
    const int row = StoryRows::contains(level) ? s.girderSectionIndex[level] : 0;
    return Judge(s, level, row, s.girderModulus,
                 [](const DesignState& st, int k) { return RequiredGirderModulus(st, st.girderDesignMoments[k]); });
}

MemberCapacity ColumnCapacity(const DesignState& s, int story)
{
    const int row = StoryRows::contains(story) ? s.columnSectionIndex[story] : 0;
    return Judge(s, story, row, s.columnModulus,
                 [](const DesignState& st, int k) { return RequiredColumnModulus(st, st.columnDesignMoments[k]); });
}

std::string CapacityReason(const MemberCapacity& c)
{
    // The requirement rounded up and the modulus as tabulated, so a short section never reads
    // as enough.
    const std::string required = std::isfinite(c.requiredModulus) ? Whole(std::ceil(c.requiredModulus)) : "-";
    if (!c.sectionExists) return "必要 " + required + " cm³ に対し該当する断面がありません";
    return "必要 " + required + " cm³ に対し " + Whole(c.providedModulus) + " cm³";
}

}  // namespace tavro
