// The design limits in one table: per limit its name (the calculator's --targets key and the
// building file's "targets" key), its default, how a check value is compared with it, the
// value it judges, and the texts the summary, the CSV and the help label it with. Adding a
// limit is a row here, its field in DesignTargets and StoryJudgement, and its check value.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/design_conditions.h"
#include "engine/member_capacity.h"
#include "engine/frame_checks.h"
#include "engine/member_checks.h"
#include "model/design_state.h"

namespace tavro {

enum class LimitId : std::size_t { Drift, Stiffness, Strength, Deflection };
inline constexpr std::size_t kLimitCount = 4;

// The optimiser's column tiers: columns change only every K stories from story 1, K in 1..7.
inline constexpr int kMinColumnTiers = 1;
inline constexpr int kMaxColumnTiers = 7;

// The limit's default, from the table below.
constexpr double DefaultLimit(LimitId id);

// The limits the checks are judged against: story drift 1/200 or less, stiffness ratio 0.6
// or more, column-to-girder strength ratio 1.5 or more at every interior joint, girder
// deflection L/300 or less; and, when asked for, the least width-thickness rank.
struct DesignTargets {
    double drift = DefaultLimit(LimitId::Drift);  // least reciprocal drift angle
    double stiffness = DefaultLimit(LimitId::Stiffness);
    double strength = DefaultLimit(LimitId::Strength);
    double deflection = DefaultLimit(LimitId::Deflection);  // least span over deflection
    std::optional<WidthThicknessRank> minRank;             // none: the rank is shown, not judged

    bool operator==(const DesignTargets&) const = default;
};

// One story's verdicts: one per limit, and the checks of its girder (the level on top of the
// story) and its column.
struct StoryJudgement {
    bool driftOk = false;
    bool stiffnessOk = false;
    bool hasJoint = false;   // a joint on top of this story (stories 1..n-1)
    bool strengthOk = true;  // true where there is no joint
    bool deflectionOk = false;
    MemberCapacity girderCapacity;
    MemberCapacity columnCapacity;
    GirderDeflectionCheck girderDeflection;
    ColumnStressCheck columnStress;
    GirderRankCheck girderRank;
    ColumnRankCheck columnRank;
    SnowCaseCheck snowCase;  // the top story's, when there is snow
    bool governedByWind = false;  // the members of the story are designed for the wind's shear

    bool frame = false;                 // judged by the frame analysis ("frame" mode)
    GirderStressCheck girderStress;     // "frame" mode: the governing bay's bending and shear
    bool GirderOk() const
    {
        return girderCapacity.ok && deflectionOk && girderRank.ok && snowCase.girderOk && (!frame || girderStress.ok);
    }
    bool ColumnOk() const { return columnCapacity.ok && columnStress.ok && columnRank.ok && snowCase.columnOk; }
};

// Every limit is a least value: a check value meets it when it is at least the limit; a
// value that is not a number meets nothing.
enum class Comparison { AtLeast };

struct DesignLimit {
    LimitId id;
    bool perStory;                // a value of the story (else of its girder, shown with the girder)
    std::string_view name;        // "drift": --targets, the file's "targets", the summary's "limits"
    std::string_view okName;      // "driftOk": the summary JSON's and the CSV's verdict
    double defaultValue;
    Comparison comparison;
    bool zeroAllowed;             // a limit of 0 is accepted (else it must be > 0)
    double DesignTargets::*target;
    bool StoryJudgement::*ok;
    // The check value of story k (1..n), and whether the story has one (a joint on top).
    double (*value)(const DesignState& state, int story);
    bool (*applies)(const DesignState& state, int story);

    std::string_view meaning;     // English, for --targets errors and --help
    std::string_view label;       // Japanese name of the value: "層間変形角"
    std::string_view limitPrefix; // before the limit when written: "1/"
    std::string_view limitSuffix; // after it: " 以下"
    // Summary table column: heading, value width and cell width (display columns), decimals.
    std::string_view heading;
    int valueWidth;
    int cellWidth;
    int decimals;
    std::string_view valuePrefix; // before the value in the table: "1/"
};

namespace limit_values {
inline double DriftInverse(const DesignState& s, int k) { return s.storyDriftInverse[k]; }
inline double Stiffness(const DesignState& s, int k) { return s.stiffnessRatio[k]; }
inline double Strength(const DesignState& s, int k) { return s.columnGirderStrengthRatio[k]; }
inline bool EveryStory(const DesignState&, int) { return true; }
inline bool JointOnTop(const DesignState& s, int k) { return k < s.storyCount; }
// L / deflection of the girder on top of story k in its chosen row; not a number for row 42
// or a row outside the catalogue, so it meets no limit.
double GirderSpanRatio(const DesignState& s, int k);
}  // namespace limit_values

inline constexpr std::array<DesignLimit, kLimitCount> kDesignLimits{{
    {LimitId::Drift, true, "drift", "driftOk", 200, Comparison::AtLeast, false, &DesignTargets::drift,
     &StoryJudgement::driftOk, limit_values::DriftInverse, limit_values::EveryStory,
     "least reciprocal story drift angle, a number > 0", "層間変形角", "1/", " 以下", "変形角", 7, 12, 0, "1/"},
    {LimitId::Stiffness, true, "stiffness", "stiffnessOk", 0.6, Comparison::AtLeast, true, &DesignTargets::stiffness,
     &StoryJudgement::stiffnessOk, limit_values::Stiffness, limit_values::EveryStory,
     "least stiffness ratio, a number >= 0", "剛性率", "", " 以上", "剛性率", 6, 11, 2, ""},
    {LimitId::Strength, true, "strength", "strengthOk", 1.5, Comparison::AtLeast, true, &DesignTargets::strength,
     &StoryJudgement::strengthOk, limit_values::Strength, limit_values::JointOnTop,
     "least column-to-girder strength ratio, a number >= 0", "柱梁耐力比", "", " 以上（中柱）", "柱梁耐力比", 6, 12, 2,
     ""},
    {LimitId::Deflection, false, "deflection", "deflectionOk", kDefaultDeflectionLimit, Comparison::AtLeast, false, &DesignTargets::deflection,
     &StoryJudgement::deflectionOk, limit_values::GirderSpanRatio, limit_values::EveryStory,
     "least girder span over its long-term deflection, L/x, a number > 0", "大梁たわみ", "L/", " 以下", "たわみ", 7, 12,
     0, "L/"},
}};

constexpr bool RowsInIdOrder()
{
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        if (static_cast<std::size_t>(kDesignLimits[i].id) != i) return false;
    }
    return true;
}
static_assert(RowsInIdOrder(), "kDesignLimits lists the limits in LimitId order");

constexpr const DesignLimit& LimitOf(LimitId id) { return kDesignLimits[static_cast<std::size_t>(id)]; }
constexpr double DefaultLimit(LimitId id) { return LimitOf(id).defaultValue; }

// The row named name, or nullptr.
const DesignLimit* FindLimit(std::string_view name);

// True when value meets the limit as the row compares them.
bool MeetsLimit(const DesignLimit& limit, double value, double limitValue);

// A limit value the row accepts: finite, not negative, and not 0 unless the row allows it.
bool IsAcceptableLimit(const DesignLimit& limit, double value);

// A limit as an engineer writes it: the number alone ("250"), or for a limit written as a
// reciprocal also with "1/" before it ("1/250"; the deflection "L/300" too). Blanks around
// the parts are allowed; anything else, or a value the row does not accept, reads as nothing.
std::optional<double> ReadLimitText(const DesignLimit& limit, std::string_view text);

// What the row accepts, in the words of the screens: "250 または 1/250 の形の 0 より大きい数".
std::string AcceptedLimitText(const DesignLimit& limit);

}  // namespace tavro
