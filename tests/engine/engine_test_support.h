// What the engine tests start from: a state with the catalogue built, and the screens'
// entries of a building with the same finish and use on every floor.
#pragma once

#include <string>

#include "engine/calculation.h"
#include "engine/load_tables.h"
#include "engine/screen_entries.h"
#include "model/section_catalogue.h"

namespace tavro::test {

inline constexpr std::int16_t kPinBase = 1;
inline constexpr std::int16_t kFixedBase = 2;

inline DesignState StateWithCatalogue(std::int16_t baseType = kPinBase)
{
    DesignState s;
    BuildSectionCatalogue(s);
    s.columnBaseType = baseType;
    return s;
}

// n stories of 3.5 m, L = 6 m, B = 6 m in 2 spans (B' = 4 m), STKR400; deck plate roof
// walked on, deck plate offices below: the two-story case is the loads' worked example.
inline ScreenEntries UniformBuilding(int n)
{
    ScreenEntries in;
    in.storyCount = std::to_string(n);
    for (int k = 1; k <= n; ++k) in.storyHeights[k] = "3.5";
    in.spanCalcDirection = "6";
    in.spanShortDirection = "6";
    in.shortSideSpanCount = "2";
    in.gradeChoice = 0;
    for (int k = 1; k <= 7; ++k) {
        in.levels[k] = {std::string(kInitialFinish), std::string(kInitialFloorUse), ""};
    }
    in.levels[n].use = std::string(kInitialRoofUse);
    return in;
}

}  // namespace tavro::test

namespace tavro::test {

// Every per-story array of the state; floor arrays (and the joints) end one entry lower.
struct StoryArrayField {
    const char* name;
    StoryReals DesignState::*field;
    bool endsBelowRoof;  // entries 1..n-1 belong to the calculation
};

inline const StoryArrayField kStoryArrayFields[] = {
    {"storyHeights", &DesignState::storyHeights, false},
    {"floorDeadLoads", &DesignState::floorDeadLoads, true},
    {"floorFrameLiveLoads", &DesignState::floorFrameLiveLoads, true},
    {"floorSeismicLiveLoads", &DesignState::floorSeismicLiveLoads, true},
    {"floorFrameLoads", &DesignState::floorFrameLoads, true},
    {"floorSeismicLoads", &DesignState::floorSeismicLoads, true},
    {"levelWeights", &DesignState::levelWeights, false},
    {"cumulativeWeights", &DesignState::cumulativeWeights, false},
    {"weightRatios", &DesignState::weightRatios, false},
    {"storyShears", &DesignState::storyShears, false},
    {"storyShearMoments", &DesignState::storyShearMoments, false},
    {"girderVerticalMoments", &DesignState::girderVerticalMoments, false},
    {"girderSeismicMoments", &DesignState::girderSeismicMoments, false},
    {"girderDesignMoments", &DesignState::girderDesignMoments, false},
    {"columnTopVerticalMoments", &DesignState::columnTopVerticalMoments, false},
    {"columnBottomVerticalMoments", &DesignState::columnBottomVerticalMoments, false},
    {"columnTopSeismicMoments", &DesignState::columnTopSeismicMoments, false},
    {"columnBottomSeismicMoments", &DesignState::columnBottomSeismicMoments, false},
    {"columnBottomDesignMoments", &DesignState::columnBottomDesignMoments, false},
    {"columnDesignMoments", &DesignState::columnDesignMoments, false},
    {"lateralBraceCount", &DesignState::lateralBraceCount, false},
    {"storyDriftInverse", &DesignState::storyDriftInverse, false},
    {"stiffnessRatio", &DesignState::stiffnessRatio, false},
    {"columnGirderStrengthRatio", &DesignState::columnGirderStrengthRatio, true},
    {"upperColumnAxialForce", &DesignState::upperColumnAxialForce, true},
    {"lowerColumnAxialForce", &DesignState::lowerColumnAxialForce, true},
};

// Marks every per-story entry and floor label with a value no step computes.
inline void FillWithMarkers(DesignState& s)
{
    double marker = 1000;
    for (const auto& f : kStoryArrayFields) {
        for (int k = 1; k <= kMaxStories; ++k) (s.*f.field)[k] = marker++;
    }
    for (int k = 0; k < kMaxStories; ++k) {
        s.floorFinishLabels[k] = "old finish " + std::to_string(k);
        s.floorUseLabels[k] = "old use " + std::to_string(k);
    }
    s.totalHeight = -1;
}

}  // namespace tavro::test
