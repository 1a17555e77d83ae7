// The check values judged against their design limits, and the steel mass of the frame.
#pragma once

#include <array>
#include <string>

#include "engine/design_limits.h"
#include "model/design_state.h"

namespace tavro {

struct DesignJudgement {
    std::array<StoryJudgement, kMaxStories + 1> stories{};  // entry k = story k, entry 0 unused
    RouteScope scope;           // the route's scope ("適用範囲")
    bool frameLimitsJudged = true;  // route 2; routes 1-1 and 1-2 show drift, stiffness and strength ratio unjudged
    bool allOk = false;
};

// Judges the check values in the state as CheckSections left them, and the capacity of
// every chosen section. A value that is not a number fails its check. Nothing is OK for a
// story count outside 1..7.
DesignJudgement JudgeDesign(const DesignState& state, const DesignTargets& targets);

// One member's verdict, for the mark of its selector on the result screen: OK, or the
// reason it is not (Japanese; one clause per failing check, joined by "、"): capacity
// "必要 515 cm³ に対し 514 cm³", column stress "応力度の検定比 長期 0.84・短期 1.07（限界 1.0）",
// deflection "たわみ L/250（限界 L/300）", rank "幅厚比 FC（FB 以上が必要）", the roof's snow case
// "積雪時の検定比 1.05（限界 1.0）". Row 42 has no
// section: its reasons say so.
struct MemberVerdict {
    bool ok = false;
    std::string reason;  // empty when OK
};

// The girder of level k (on top of story k) and the column of story k, k = 1..n.
MemberVerdict GirderVerdict(const DesignState& state, const DesignTargets& targets, int level);
MemberVerdict ColumnVerdict(const DesignState& state, const DesignTargets& targets, int story);

// Steel of one bay of the frame, kg: the column of every story over its height and the
// girder of every level over the span L, at the catalogue's masses per metre. A row outside
// 1..42 adds nothing.
double StorySteelMassKg(const DesignState& state, int story);
double FrameSteelMassKg(const DesignState& state);

// How many members of stories 1..n (girders and columns) have another catalogue row in after
// than in before; 0 when after's story count is not a valid one.
int ChangedMemberCount(const DesignState& before, const DesignState& after);

}  // namespace tavro
