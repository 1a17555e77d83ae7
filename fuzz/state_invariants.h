// What a calculation may and may not change in the design state: the per-story arrays it
// owns, entries by entry, and the tables it must leave alone. Doubles compare bit for bit,
// so a not-a-number or a negative zero left in place counts as unchanged.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "fuzz/require.h"
#include "model/design_state.h"

namespace tavro::fuzz {

// Arrays with one entry per story or level 1..n.
inline constexpr StoryReals DesignState::*kStoryArrays[] = {
    &DesignState::storyHeights,           &DesignState::levelWeights,
    &DesignState::cumulativeWeights,      &DesignState::weightRatios,
    &DesignState::storyShears,            &DesignState::storyShearMoments,
    &DesignState::girderVerticalMoments,  &DesignState::girderSeismicMoments,
    &DesignState::girderDesignMoments,    &DesignState::columnTopVerticalMoments,
    &DesignState::columnBottomVerticalMoments, &DesignState::columnTopSeismicMoments,
    &DesignState::columnBottomSeismicMoments,  &DesignState::columnBottomDesignMoments,
    &DesignState::columnDesignMoments,    &DesignState::lateralBraceCount,
    &DesignState::storyDriftInverse,      &DesignState::stiffnessRatio,
};

// Arrays with one entry per floor level or floor joint 1..n-1.
inline constexpr StoryReals DesignState::*kFloorArrays[] = {
    &DesignState::floorDeadLoads,         &DesignState::floorFrameLiveLoads,
    &DesignState::floorSeismicLiveLoads,  &DesignState::floorFrameLoads,
    &DesignState::floorSeismicLoads,      &DesignState::columnGirderStrengthRatio,
    &DesignState::upperColumnAxialForce,  &DesignState::lowerColumnAxialForce,
};

inline constexpr StoryRows DesignState::*kChosenRows[] = {
    &DesignState::girderSectionIndex,
    &DesignState::columnSectionIndex,
};

inline constexpr LevelLabels DesignState::*kFloorLabels[] = {
    &DesignState::floorFinishLabels,
    &DesignState::floorUseLabels,
};

inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Entries from..last of every array in the table hold the same bits in a and b.
template <typename Array, std::size_t N>
bool SameEntries(const DesignState& a, const DesignState& b, Array DesignState::*const (&fields)[N], int from)
{
    for (auto field : fields) {
        for (int k = from; k <= Array::last; ++k) {
            if constexpr (std::is_same_v<Array, StoryReals>) {
                if (!SameBits((a.*field)[k], (b.*field)[k])) return false;
            } else {
                if ((a.*field)[k] != (b.*field)[k]) return false;
            }
        }
    }
    return true;
}

inline bool SameCatalogue(const DesignState& a, const DesignState& b)
{
    return a.girderSectionNames == b.girderSectionNames && a.girderModulus == b.girderModulus &&
           a.girderInertia == b.girderInertia && a.girderRadiusY == b.girderRadiusY &&
           a.girderPlasticModulus == b.girderPlasticModulus && a.columnSectionNames == b.columnSectionNames &&
           a.columnModulus == b.columnModulus && a.columnInertia == b.columnInertia &&
           a.columnPlasticModulus == b.columnPlasticModulus && a.columnArea == b.columnArea;
}

// Every text of the state (the bytes of a state object hold only where the texts are).
inline bool SameTexts(const DesignState& a, const DesignState& b)
{
    return a.roofFinishLabel == b.roofFinishLabel && a.roofUseLabel == b.roofUseLabel &&
           a.floorFinishLabels == b.floorFinishLabels && a.floorUseLabels == b.floorUseLabels &&
           a.girderSectionNames == b.girderSectionNames && a.columnSectionNames == b.columnSectionNames &&
           a.columnSteelGrade == b.columnSteelGrade;
}

// The bytes of a state object, to show that a refused calculation wrote nothing at all.
struct StateBytes {
    unsigned char bytes[sizeof(DesignState)];
    explicit StateBytes(const DesignState& s) { std::memcpy(bytes, static_cast<const void*>(&s), sizeof bytes); }
    bool operator==(const StateBytes& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};

// What no step may change: entries above the story count (floor entries from n on), label
// entry 0, the catalogue, the base type and the report channel.
inline void RequireKeptAboveStoryCount(const DesignState& before, const DesignState& after)
{
    const int n = after.storyCount;
    Require(n >= 1 && n <= kMaxStories, "a calculated state has 1..7 stories");
    Require(SameEntries(before, after, kStoryArrays, n + 1), "story entries above n are kept");
    Require(SameEntries(before, after, kFloorArrays, n), "floor entries from n on are kept");
    Require(SameEntries(before, after, kChosenRows, n + 1), "chosen rows above n are kept");
    Require(SameEntries(before, after, kFloorLabels, n), "floor labels from n on are kept");
    Require(after.floorFinishLabels[0] == before.floorFinishLabels[0] &&
                after.floorUseLabels[0] == before.floorUseLabels[0],
            "label entry 0 is never written");
    Require(SameCatalogue(before, after), "the catalogue is kept");
    Require(after.columnBaseType == before.columnBaseType, "the calculation leaves the base type alone");
    Require(SameBits(after.reportChannel, before.reportChannel), "the calculation leaves the report channel alone");
}

// Checks one calculation: `before` is a copy of the state taken just before it ran on `after`,
// `beforeBytes` the bytes of `after` at that moment.
inline void RequireCalculationBounds(bool accepted, const DesignState& before, const StateBytes& beforeBytes,
                                     const DesignState& after)
{
    if (!accepted) {
        Require(StateBytes(after) == beforeBytes && SameTexts(before, after), "a refused calculation leaves the state as it was");
        return;
    }
    RequireKeptAboveStoryCount(before, after);
    for (int k = 1; k <= after.storyCount; ++k) {
        Require(after.girderSectionIndex[k] >= 1 && after.girderSectionIndex[k] <= kCatalogueRows &&
                    after.columnSectionIndex[k] >= 1 && after.columnSectionIndex[k] <= kCatalogueRows,
                "chosen rows 1..n are catalogue rows 1..42");
    }
}

}  // namespace tavro::fuzz
