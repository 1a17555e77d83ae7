// The one record of a run: scale and load inputs, loads, moments, catalogue, chosen
// sections, check values and report bookkeeping. Zero and empty at start, never cleared.
#pragma once

#include <cstdint>
#include <string>

#include "model/design_conditions.h"
#include "model/indexed_array.h"

namespace tavro {

inline constexpr int kMaxStories = 7;
inline constexpr int kCatalogueRows = 42;
inline constexpr int kMaxCalcSpans = 10;

using StoryReals = IndexedArray<double, 1, kMaxStories>;           // entry k = story or level k
using StoryRows = IndexedArray<std::int16_t, 1, kMaxStories>;       // catalogue row per story
using LevelLabels = IndexedArray<std::string, 0, kMaxStories - 1>;  // entry 0 never used
using RoofPair = IndexedArray<double, 1, 2>;                        // 1 = frame design, 2 = seismic weight
using CatalogueTexts = IndexedArray<std::string, 1, kCatalogueRows>;
using CatalogueReals = IndexedArray<double, 1, kCatalogueRows>;
using SpanReals = IndexedArray<double, 1, kMaxCalcSpans>;  // entry j = bay j

// How the frame is analysed and judged: the hand method of one portal, or the stiffness
// analysis of the whole frame in the calculation direction.
enum class AnalysisMode : std::int16_t { Portal = 0, Frame = 1 };

struct DesignState {
    // A: scale inputs
    std::int16_t storyCount = 0;
    StoryReals storyHeights;
    double spanCalcDirection = 0;   // L, m
    double spanShortDirection = 0;  // B, m
    double tributaryWidth = 0;      // B' = B m / (m + 1), m
    std::int16_t columnGradeChoice = 0;  // 0 STKR400, 1 BCR295, 2 unknown, 3 BCP235, 4 BCP325, 5 STKR490
    std::int16_t columnBaseType = 0;     // 1 pin, 2 fixed
    double totalHeight = 0;
    // A: the frame in the calculation direction (the stiffness analysis reads these)
    std::int16_t calcSpanCount = 0;  // bays 1..10 given in calcSpans; 0 = one bay of spanCalcDirection
    SpanReals calcSpans;             // m, bay 1 from column line 0
    AnalysisMode analysisMode = AnalysisMode::Portal;

    // B: loads (t/m2) and their report labels
    double roofDeadLoad = 0;
    RoofPair roofLiveLoads;
    RoofPair roofLoads;
    StoryReals floorDeadLoads;
    StoryReals floorFrameLiveLoads;
    StoryReals floorSeismicLiveLoads;
    StoryReals floorFrameLoads;
    StoryReals floorSeismicLoads;
    std::string roofFinishLabel;
    std::string roofUseLabel;
    LevelLabels floorFinishLabels;
    LevelLabels floorUseLabels;

    // C: weights and seismic story shears (t)
    StoryReals levelWeights;
    StoryReals cumulativeWeights;
    StoryReals weightRatios;  // entries 2..n
    StoryReals storyShears;

    // D: design moments (t m)
    StoryReals storyShearMoments;
    StoryReals girderVerticalMoments;
    StoryReals girderSeismicMoments;
    StoryReals girderDesignMoments;
    StoryReals columnTopVerticalMoments;
    StoryReals columnBottomVerticalMoments;
    StoryReals columnTopSeismicMoments;
    StoryReals columnBottomSeismicMoments;
    StoryReals columnBottomDesignMoments;
    StoryReals columnDesignMoments;

    // E: section catalogue (filled by BuildSectionCatalogue)
    CatalogueTexts girderSectionNames;
    CatalogueReals girderModulus;         // cm3, selection only
    CatalogueReals girderInertia;         // Ix, cm4
    CatalogueReals girderRadiusY;         // iy, cm
    CatalogueReals girderPlasticModulus;  // Zp, cm3
    CatalogueTexts columnSectionNames;
    CatalogueReals columnModulus;         // Z, cm3, selection only
    CatalogueReals columnInertia;         // I, cm4
    CatalogueReals columnPlasticModulus;  // Zp, cm3
    CatalogueReals columnArea;            // A, cm2

    // F: chosen sections
    StoryRows girderSectionIndex;
    StoryRows columnSectionIndex;
    double requiredGirderModulus = 0;
    double requiredColumnModulus = 0;

    // G: check results
    StoryReals lateralBraceCount;
    StoryReals storyDriftInverse;
    StoryReals stiffnessRatio;
    StoryReals columnGirderStrengthRatio;  // entries 1..n-1
    std::string columnSteelGrade;
    StoryReals upperColumnAxialForce;  // entries 1..n-1
    StoryReals lowerColumnAxialForce;  // entries 1..n-1
    double storyDriftInverseSum = 0;
    double storyDriftInverseMean = 0;
    // G: "frame" mode's selection: the analyses it ran and whether the rows stayed
    std::int16_t frameRounds = 0;
    bool frameSettled = false;
    // G: working values of the check of the story or joint in hand
    double driftTermA = 0;
    double driftTermB = 0;
    double upperColumnRow = 0;
    double lowerColumnRow = 0;
    double leftGirderRow = 0;
    double rightGirderRow = 0;
    double girderDesignStrength = 0;
    double upperColumnDesignStrength = 0;
    double lowerColumnDesignStrength = 0;
    double upperColumnYieldAxial = 0;
    double lowerColumnYieldAxial = 0;
    double upperAxialRatio = 0;
    double lowerAxialRatio = 0;
    double upperMomentReduction = 0;
    double lowerMomentReduction = 0;
    double upperColumnPlasticMoment = 0;
    double lowerColumnPlasticMoment = 0;
    double jointColumnPlasticMoment = 0;
    double leftGirderPlasticMoment = 0;
    double rightGirderPlasticMoment = 0;
    double jointGirderPlasticMoment = 0;

    // I: design conditions (set before the calculation) and what ComputeLoads derives from them
    DesignConditions conditions;
    ConditionValues conditionValues;

    // H: report bookkeeping
    float reportChannel = 0;

    bool operator==(const DesignState&) const = default;
};

}  // namespace tavro
