// Judgement of the check values and the frame's steel mass.
#include "engine/design_judgement.h"

#include "engine/calculation.h"
#include "model/section_catalogue.h"

namespace tavro {
namespace {

bool IsRow(int r) { return r >= 1 && r <= kCatalogueRows; }

}  // namespace

DesignJudgement JudgeDesign(const DesignState& s, const DesignTargets& targets)
{
    DesignJudgement j;
    if (!HasValidStoryCount(s)) return j;
    const int n = s.storyCount;
    j.allOk = true;
    for (int i = 1; i <= n; ++i) {
        StoryJudgement& story = j.stories[static_cast<std::size_t>(i)];
        story.hasJoint = i < n;
        for (const DesignLimit& limit : kDesignLimits) {
            const bool ok = !limit.applies(s, i) || MeetsLimit(limit, limit.value(s, i), targets.*limit.target);
            story.*limit.ok = ok;
            j.allOk = j.allOk && ok;
        }
        story.girderCapacity = GirderCapacity(s, i);
        story.columnCapacity = ColumnCapacity(s, i);
        j.allOk = j.allOk && story.girderCapacity.ok && story.columnCapacity.ok;
    }
    return j;
}

MemberVerdict GirderVerdict(const DesignState& s, const DesignTargets& targets, int level)
{
    const DesignJudgement j = JudgeDesign(s, targets);
    if (!HasValidStoryCount(s) || level < 1 || level > s.storyCount) return {false, ""};
    const MemberCapacity& c = j.stories[static_cast<std::size_t>(level)].girderCapacity;
    return c.ok ? MemberVerdict{true, ""} : MemberVerdict{false, CapacityReason(c)};
}

MemberVerdict ColumnVerdict(const DesignState& s, const DesignTargets& targets, int story)
{
    const DesignJudgement j = JudgeDesign(s, targets);
    if (!HasValidStoryCount(s) || story < 1 || story > s.storyCount) return {false, ""};
    const MemberCapacity& c = j.stories[static_cast<std::size_t>(story)].columnCapacity;
    return c.ok ? MemberVerdict{true, ""} : MemberVerdict{false, CapacityReason(c)};
}

double StorySteelMassKg(const DesignState& s, int story)
{
    if (story < 1 || story > kMaxStories) return 0;
    double mass = 0;
    const int c = s.columnSectionIndex[story];
    const int g = s.girderSectionIndex[story];
    if (IsRow(c)) mass += ColumnCatalogue()[static_cast<std::size_t>(c - 1)].massPerMetre * s.storyHeights[story];
    if (IsRow(g)) mass += GirderCatalogue()[static_cast<std::size_t>(g - 1)].massPerMetre * s.spanCalcDirection;
    return mass;
}

double FrameSteelMassKg(const DesignState& s)
{
    if (!HasValidStoryCount(s)) return 0;
    double mass = 0;
    for (int i = 1; i <= s.storyCount; ++i) mass += StorySteelMassKg(s, i);
    return mass;
}

}  // namespace tavro
