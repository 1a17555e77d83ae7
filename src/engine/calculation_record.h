// The record of a calculation: every intermediate value from the inputs to the judgement,
// level by level, story by story and joint by joint, for a reviewer to follow. Built from a
// checked state by the very engine functions the calculation runs, so it holds the numbers
// the program used, including those the state keeps only for the last member or overwrites.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/design_judgement.h"
#include "engine/frame_analysis.h"
#include "engine/member_checks.h"
#include "engine/screen_entries.h"
#include "model/design_state.h"

namespace tavro {

// Where the rows being checked came from.
enum class RowsOrigin {
    InitialSelection,  // the first catalogue row that covers each requirement
    BuildingFile,      // rows given in a building file
    HandChange,        // picked on the result screen
    Optimiser,         // the lightest rows that meet the limits
};

struct RecordConditions {
    int storyCount = 0;
    std::vector<double> storyHeights;          // story 1 first, m
    double spanCalcDirection = 0;              // L, m
    double spanShortDirection = 0;             // B, m
    std::optional<double> shortSideSpanCount;  // m, when the entries were given
    double tributaryWidth = 0;                 // B' = B m / (m + 1), m
    double totalHeight = 0;                    // sum of the story heights, m
    double naturalPeriod = 0;                  // T = 0.03 x total height, s
    double periodFactor = 0;                   // 2T / (3T + 1) of the Ai distribution
    int columnGradeChoice = 0;                 // 0 STKR400, 1 BCR295, 2 unknown, 3 BCP235, 4 BCP325, 5 STKR490
    std::string columnSteelGrade;              // the name the sheet prints
    double columnDesignStrength = 0;           // F of the columns, t/cm2
    double girderDesignStrength = 0;           // F of the girders, t/cm2
    int columnBaseType = 0;                    // 1 pin, 2 fixed
    DesignConditions design;                   // the design conditions as set
    ConditionValues values;                    // Z, Tc, T, Rt, C0, S, q and the route's scope
    double columnMemberStrengthNmm2 = 0;       // F of the columns' member checks
    double girderMemberStrengthNmm2 = 0;       // F of the girders' member checks
    std::string routeName;                     // "1-1", "1-2", "2"
    bool frameLimitsJudged = true;             // route 2 judges drift, stiffness and strength ratio
    std::string girderGradeName;               // "SN400B", "SS400", "SN490B"
    bool columnStkrFamily = true;              // STKR columns (50 cm3 per t m), else BCR/BCP (40)
    double columnSizingStrengthNmm2 = 235;     // the F the column's required modulus is scaled by
    DesignTargets limits;  // deflection and the least rank included
    int columnTiers = 1;   // stories per column piece the optimiser was held to
    RowsOrigin rowsOrigin = RowsOrigin::InitialSelection;
};

// Level k: the floor or roof on top of story k (level n is the roof); W, alpha, Ai, C and Q
// are those of story k.
struct LevelRecord {
    int level = 0;
    bool roof = false;
    std::string finish;       // list texts, when the entries were given
    std::string use;
    std::string finishLabel;  // the sheet's labels
    std::string useLabel;
    double deadLoad = 0;         // t/m2
    double frameLiveLoad = 0;    // t/m2, frame design
    double seismicLiveLoad = 0;  // t/m2, seismic weight
    double frameLoad = 0;        // dead + frame live, t/m2
    double seismicLoad = 0;      // dead + seismic live, t/m2
    double floorWeight = 0;      // L x seismic load x B', t
    double wallWeight = 0;       // wall term, t
    double weight = 0;           // w, t
    double cumulativeWeight = 0; // W, t
    double weightRatio = 1;      // alpha = W(k) / W(1); 1 at level 1
    double Ai = 1;
    double shearCoefficient = 0; // Ci = Z Rt Ai C0
    double storyShear = 0;       // Q, t
    double windForce = 0;        // wind force at this level, t
    double windShear = 0;        // wind story shear of story k, t
    // The interior column the strength ratio uses (two stories up): the load it takes at
    // this level and its axial force in story k, t.
    std::optional<double> interiorColumnLoad;
    std::optional<double> interiorColumnAxialForce;
};

struct GirderChoice {
    int row = 0;
    std::string designation;  // without padding
    double modulus = 0;         // selection modulus, cm3
    double inertia = 0;         // Ix, cm4
    double radiusY = 0;         // iy, cm
    double plasticModulus = 0;  // Zp, cm3
};

struct ColumnChoice {
    int row = 0;
    std::string designation;
    double modulus = 0;         // Z, cm3
    double inertia = 0;         // I, cm4
    double plasticModulus = 0;  // Zp, cm3
    double area = 0;            // A, cm2
};

// Story k: its columns and the girder of level k.
struct StoryRecord {
    int story = 0;
    double height = 0;  // m
    double storyShearMoment = 0;  // Q H / 2, t m
    // Girder of level k, t m
    double girderVerticalMoment = 0;
    double girderSeismicMoment = 0;
    double girderDesignMomentBeforeEvening = 0;
    double girderDesignMoment = 0;
    // Columns of story k, t m
    double columnTopVerticalMoment = 0;
    double columnBottomVerticalMoment = 0;
    double seismicShareTop = 0;
    double seismicShareBottom = 0;
    double baseFactor = 1;  // 1.4 at a fixed base of STKR400 columns (story 1), else 1
    double columnTopSeismicMoment = 0;
    double columnBottomSeismicMoment = 0;
    double columnTopDesignMoment = 0;
    double columnBottomDesignMoment = 0;
    double columnDesignMomentBeforeEvening = 0;  // the larger of top and bottom
    double columnDesignMoment = 0;
    // Selection, cm3
    double requiredGirderModulus = 0;
    double requiredColumnModulus = 0;
    int initialGirderRow = 0;  // the rows the first selection picks
    int initialColumnRow = 0;
    GirderChoice girder;  // the rows checked
    ColumnChoice column;
    // Checks
    double girderSlenderness = 0;  // lambda_y = 100 L / iy
    double lateralBraces = 0;
    double driftTermA = 0;
    double driftTermB = 0;
    double driftInverse = 0;  // 1/R
    double driftInverseMean = 0;  // the mean the stiffness ratio divides by
    double stiffnessRatio = 0;
    double steelMassKg = 0;  // the column over H and the girder over L
    // Capacity of the rows checked: required over provided selection modulus, as judged
    MemberCapacity girderCapacity;
    MemberCapacity columnCapacity;
    // Member checks of the rows checked (valid false where a row is outside the catalogue)
    ColumnStressCheck columnStress;
    GirderDeflectionCheck girderDeflection;
    ColumnRankCheck columnRank;
    GirderRankCheck girderRank;
    SnowCaseCheck snowCase;    // the top story's roof girder and column under G + S
    bool windGoverns = false;  // the members are designed for the wind's story shear
};

// The interior joint on top of story k (k = 1..n-1).
struct JointRecord {
    int joint = 0;
    int upperColumnRow = 0;
    int lowerColumnRow = 0;
    int girderRow = 0;  // on both sides
    double upperAxialForce = 0;  // t
    double lowerAxialForce = 0;
    double columnDesignStrength = 0;  // t/cm2
    double girderDesignStrength = 0;
    double upperYieldAxial = 0;  // F A, t
    double lowerYieldAxial = 0;
    double upperAxialRatio = 0;  // nu
    double lowerAxialRatio = 0;
    double upperMomentReduction = 0;  // r
    double lowerMomentReduction = 0;
    double upperColumnPlasticMoment = 0;  // t m
    double lowerColumnPlasticMoment = 0;
    double columnPlasticMoment = 0;  // their sum
    double girderPlasticMoment = 0;  // of each girder
    double girderPlasticMomentSum = 0;
    double strengthRatio = 0;
};

// The judged checks: the limits of the frame, then those of each story's girder and column.
enum class CheckKind {
    Drift,           // reciprocal story drift angle, at least the limit
    Stiffness,       // stiffness ratio, at least the limit
    Strength,        // column-to-girder strength ratio of the joint on top of the story
    Deflection,      // L / deflection of the girder on top of the story, at least the limit
    GirderCapacity,  // required over provided selection modulus, at most 1
    ColumnCapacity,
    ColumnStress,    // the larger of the long- and short-term stress ratios, at most 1
    GirderRank,      // width-thickness rank (0 FA .. 3 FD), at most the least rank asked for
    ColumnRank,
    GirderStress,    // "frame" mode: the governing bay's bending or shear stress ratio, at most 1
};

// One judged value; ok is the judgement's verdict (a value that is not a number fails).
struct CheckRecord {
    CheckKind kind = CheckKind::Drift;
    int where = 0;  // story, or joint for the strength ratio (the joint on top of that story)
    double value = 0;
    double limit = 0;
    bool atMost = false;  // the value meets the limit when not above it (else: not below it)
    bool ok = false;
};

struct JudgementRecord {
    // Story by story from story 1, in CheckKind order; the strength ratio where the story has a
    // joint on top, the ranks only when a least rank is asked for.
    std::vector<CheckRecord> checks;
    bool allOk = false;
    double steelMassKg = 0;  // one bay of the frame
    RowsOrigin rowsOrigin = RowsOrigin::InitialSelection;
    // Which method judged: the hand method ("portal") or the frame analysis ("frame"), and in
    // "frame" mode the analyses the selection ran and whether its rows settled.
    AnalysisMode analysis = AnalysisMode::Portal;
    int frameRounds = 0;
    bool frameSettled = false;
};

struct CalculationRecord {
    RecordConditions conditions;
    std::vector<LevelRecord> levels;  // level 1 first, the roof last
    std::vector<StoryRecord> stories; // story 1 first
    std::vector<JointRecord> joints;  // joint 1 first
    JudgementRecord judgement;
    FrameAnalysis frame;  // the stiffness analysis of the frame of the rows checked
};

struct RecordContext {
    DesignTargets limits;  // what the judgement and the member checks are held to
    int columnTiers = 1;   // the optimiser's column tiers, for the conditions
    RowsOrigin rowsOrigin = RowsOrigin::InitialSelection;
    const ScreenEntries* entries = nullptr;  // for the list texts and the span count; may be null
};

// The record of a state the full calculation has run on and whose current rows were
// checked (as after RunCalculation, a re-check, or ApplyOptimum). The state is not changed.
// Empty (story count 0, no levels) for a story count outside 1..7.
CalculationRecord RecordCalculation(const DesignState& state, const RecordContext& context);

}  // namespace tavro
