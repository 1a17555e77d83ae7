// The calculation record written as JSON, one member per line.
#include "cli/record_json.h"

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "building_file/shortest_number.h"
#include "cli/frame_json.h"
#include "cli/json_text.h"
#include "engine/design_conditions.h"

namespace tavro::cli {
namespace {

// Looks the choice up in the column grade table. A choice with no row is written as "unknown"
// instead of failing.
const char* GradeName(int choice)
{
    // The choice is narrowed to std::int16_t, the type that ColumnGradeOf takes.
    const ColumnGradeRow* grade = ColumnGradeOf(static_cast<std::int16_t>(choice));
    return grade ? grade->name.data() : "unknown";
}
// Only 2 gives "fixed"; every other value, 0 included, is written as "pin".
const char* BaseName(int type) { return type == 2 ? "fixed" : "pin"; }
// Gives the JSON name of each check kind.
const char* CheckName(CheckKind kind)
{
    switch (kind) {
    case CheckKind::Drift: return "drift";
    case CheckKind::Stiffness: return "stiffness";
    case CheckKind::Strength: return "strength";
    case CheckKind::Deflection: return "deflection";
    case CheckKind::GirderCapacity: return "girderCapacity";
    case CheckKind::ColumnCapacity: return "columnCapacity";
    case CheckKind::ColumnStress: return "columnStress";
    case CheckKind::GirderRank: return "girderRank";
    case CheckKind::ColumnRank: return "columnRank";
    case CheckKind::GirderStress: return "girderStress";
    }
    // Reached only for a value outside the listed kinds, which gets an empty name.
    return "";
}

// A rank check's value and limit as rank texts, the others as numbers.
std::string CheckValue(CheckKind kind, double value)
{
    // Rank checks store their ranks as numbers. A value from 0 to 3 is truncated to a whole rank
    // and written as that rank's text, so 2.0 and 2.7 both print the text of rank 2. Any other
    // value, NaN included since both comparisons fail for it, stays a number, so no out-of-range
    // enum value is ever formed.
    const bool rank = kind == CheckKind::GirderRank || kind == CheckKind::ColumnRank;
    if (!rank || !(value >= 0 && value <= 3)) return Number(value);
    return Text(std::string(RankText(static_cast<WidthThicknessRank>(static_cast<int>(value)))));
}

// Writes the building's conditions as recorded: geometry and grades first, then the limits in
// force and the origin of the rows, then the seismic, snow and wind values, and the member
// strengths last.
std::string Conditions(const RecordConditions& c, int depth)
{
    // Grade and base each appear twice, as the stored number and as a name from GradeName or
    // BaseName. An absent minRank is null. A soilType of 0 makes both soilType and Tc null. Route,
    // girder grade and live-load units are written as names, and the diaphragm as "inner" or
    // "through". limits is a nested object written for depth + 1.
    return Object({{"storyCount", Integer(c.storyCount)},
                   {"storyHeights", Numbers(c.storyHeights)},
                   {"spanCalcDirection", Number(c.spanCalcDirection)},
                   {"spanShortDirection", Number(c.spanShortDirection)},
                   {"shortSideSpanCount", Number(c.shortSideSpanCount)},
                   {"tributaryWidth", Number(c.tributaryWidth)},
                   {"totalHeight", Number(c.totalHeight)},
                   {"naturalPeriod", Number(c.naturalPeriod)},
                   {"periodFactor", Number(c.periodFactor)},
                   {"columnGradeChoice", Integer(c.columnGradeChoice)},
                   {"columnGrade", Text(GradeName(c.columnGradeChoice))},
                   {"columnSteelGrade", Text(c.columnSteelGrade)},
                   {"columnDesignStrength", Number(c.columnDesignStrength)},
                   {"girderDesignStrength", Number(c.girderDesignStrength)},
                   {"columnBaseType", Integer(c.columnBaseType)},
                   {"columnBase", Text(BaseName(c.columnBaseType))},
                   {"limits", Object({{"drift", Number(c.limits.drift)},
                                      {"stiffness", Number(c.limits.stiffness)},
                                      {"strength", Number(c.limits.strength)},
                                      {"deflection", Number(c.limits.deflection)},
                                      {"minRank", c.limits.minRank ? Text(std::string(RankText(*c.limits.minRank)))
                                                                   : std::string("null")}},
                                     depth + 1)},
                   {"columnTiers", Integer(c.columnTiers)},
                   {"rowsOrigin", Text(RowsOriginName(c.rowsOrigin))},
                   {"Z", Number(c.values.Z)},
                   {"soilType", c.design.soilType ? Integer(c.design.soilType) : std::string("null")},
                   {"Tc", c.design.soilType ? Number(c.values.Tc) : std::string("null")},
                   {"T", Number(c.values.T)},
                   {"Rt", Number(c.values.Rt)},
                   {"route", Text(std::string(RouteOf(c.design.route).name))},
                   {"C0", Number(c.values.C0)},
                   {"routeScopeOk", Boolean(c.values.scope.ok)},
                   {"routeScopeReason", Text(c.values.scope.reason)},
                   {"floorArea", Number(c.values.scope.floorArea)},
                   {"diaphragm", Text(c.design.diaphragm == Diaphragm::Inner ? "inner" : "through")},
                   {"snowLoad", Number(c.values.snowLoad)},
                   {"heavySnowArea", Boolean(c.design.snow.heavySnowArea)},
                   {"windPressure", Number(c.values.windPressure)},
                   {"windE", Number(c.values.windE)},
                   {"windGf", Number(c.values.windGf)},
                   {"girderGrade", Text(std::string(GirderGradeOf(c.design.girderGrade).name))},
                   {"girderF", Number(c.girderMemberStrengthNmm2)},
                   {"columnF", Number(c.columnMemberStrengthNmm2)},
                   {"liveLoadUnits", Text(c.design.liveLoadUnits == LiveLoadUnits::Newton ? "N" : "kgf")}},
                  depth);
}

// An invalid snow case is written as null instead of an object, so readers have to test for null
// before reading its members.
std::string SnowCaseJson(const SnowCaseCheck& c, int depth)
{
    if (!c.valid) return "null";
    // load leads, and the girder and column groups each end with their own ratio and ok.
    return Object({{"load", Number(c.load)},
                   {"girderMoment", Number(c.girderMoment)},
                   {"girderStress", Number(c.girderStress)},
                   {"girderAllowable", Number(c.girderAllowable)},
                   {"girderRatio", Number(c.girderRatio)},
                   {"girderOk", Boolean(c.girderOk)},
                   {"columnAxial", Number(c.columnAxial)},
                   {"columnMoment", Number(c.columnMoment)},
                   {"columnRatio", Number(c.columnRatio)},
                   {"columnOk", Boolean(c.columnOk)}},
                  depth);
}

// finish and use are each written twice, as stored text and as their labels.
std::string Level(const LevelRecord& l, int depth)
{
    // Ci repeats the value of shearCoefficient under a second key.
    return Object({{"level", Integer(l.level)},
                   {"roof", Boolean(l.roof)},
                   {"finish", Text(l.finish)},
                   {"use", Text(l.use)},
                   {"finishLabel", Text(l.finishLabel)},
                   {"useLabel", Text(l.useLabel)},
                   {"deadLoad", Number(l.deadLoad)},
                   {"frameLiveLoad", Number(l.frameLiveLoad)},
                   {"seismicLiveLoad", Number(l.seismicLiveLoad)},
                   {"frameLoad", Number(l.frameLoad)},
                   {"seismicLoad", Number(l.seismicLoad)},
                   {"floorWeight", Number(l.floorWeight)},
                   {"wallWeight", Number(l.wallWeight)},
                   {"weight", Number(l.weight)},
                   {"cumulativeWeight", Number(l.cumulativeWeight)},
                   {"weightRatio", Number(l.weightRatio)},
                   {"Ai", Number(l.Ai)},
                   {"shearCoefficient", Number(l.shearCoefficient)},
                   {"storyShear", Number(l.storyShear)},
                   {"Ci", Number(l.shearCoefficient)},
                   {"windShear", Number(l.windShear)},
                   {"interiorColumnLoad", Number(l.interiorColumnLoad)},
                   {"interiorColumnAxialForce", Number(l.interiorColumnAxialForce)}},
                  depth);
}

// An invalid column stress check is written as null.
std::string ColumnStressJson(const ColumnStressCheck& c, int depth)
{
    if (!c.valid) return "null";
    // Compression, bending, moment, bending stress and ratio are each written in a Long and a
    // Short form, with a single ok after them.
    return Object({{"axialForce", Number(c.axialForce)},
                   {"area", Number(c.area)},
                   {"inertia", Number(c.inertia)},
                   {"modulus", Number(c.modulus)},
                   {"radiusOfGyration", Number(c.radiusOfGyration)},
                   {"bucklingLength", Number(c.bucklingLength)},
                   {"slenderness", Number(c.slenderness)},
                   {"limitSlenderness", Number(c.limitSlenderness)},
                   {"designStrength", Number(c.designStrength)},
                   {"compressionLong", Number(c.compressionLong)},
                   {"bendingLong", Number(c.bendingLong)},
                   {"compressionShort", Number(c.compressionShort)},
                   {"bendingShort", Number(c.bendingShort)},
                   {"axialStress", Number(c.axialStress)},
                   {"momentLong", Number(c.momentLong)},
                   {"momentShort", Number(c.momentShort)},
                   {"bendingStressLong", Number(c.bendingStressLong)},
                   {"bendingStressShort", Number(c.bendingStressShort)},
                   {"ratioLong", Number(c.ratioLong)},
                   {"ratioShort", Number(c.ratioShort)},
                   {"ok", Boolean(c.ok)}},
                  depth);
}

// An invalid deflection check is written as null.
std::string GirderDeflectionJson(const GirderDeflectionCheck& g, int depth)
{
    if (!g.valid) return "null";
    // span, load, endMoment, inertia and youngModulus come before deflectionMm, spanRatio and ok.
    return Object({{"span", Number(g.span)},
                   {"load", Number(g.load)},
                   {"endMoment", Number(g.endMoment)},
                   {"inertia", Number(g.inertia)},
                   {"youngModulus", Number(g.youngModulus)},
                   {"deflectionMm", Number(g.deflectionMm)},
                   {"spanRatio", Number(g.spanRatio)},
                   {"ok", Boolean(g.ok)}},
                  depth);
}

// A plate has no validity test and is always written as an object: its ratio, the three limits,
// and the rank as text.
std::string PlateJson(const PlateRank& p, int depth)
{
    return Object({{"ratio", Number(p.ratio)},
                   {"limitFA", Number(p.limitFA)},
                   {"limitFB", Number(p.limitFB)},
                   {"limitFC", Number(p.limitFC)},
                   {"rank", Text(std::string(RankText(p.rank)))}},
                  depth);
}

// Null when invalid. A column's rank rests on one plate, its wall, which is nested at depth + 1.
std::string ColumnRankJson(const ColumnRankCheck& c, int depth)
{
    if (!c.valid) return "null";
    return Object({{"designStrength", Number(c.designStrength)},
                   {"wall", PlateJson(c.wall, depth + 1)},
                   {"rank", Text(std::string(RankText(c.rank)))},
                   {"ok", Boolean(c.ok)}},
                  depth);
}

// Null when invalid. A girder carries two plates, flange and web, each nested at depth + 1 beside
// the girder's own rank and ok.
std::string GirderRankJson(const GirderRankCheck& g, int depth)
{
    if (!g.valid) return "null";
    return Object({{"designStrength", Number(g.designStrength)},
                   {"flange", PlateJson(g.flange, depth + 1)},
                   {"web", PlateJson(g.web, depth + 1)},
                   {"rank", Text(std::string(RankText(g.rank)))},
                   {"ok", Boolean(g.ok)}},
                  depth);
}

// Capacity has no validity test, so the object is always written, with sectionExists alongside
// ratio and ok.
std::string CapacityJson(const MemberCapacity& c, int depth)
{
    return Object({{"requiredModulus", Number(c.requiredModulus)},
                   {"providedModulus", Number(c.providedModulus)},
                   {"ratio", Number(c.ratio)},
                   {"sectionExists", Boolean(c.sectionExists)},
                   {"ok", Boolean(c.ok)}},
                  depth);
}

// Writes one story: its moments, shares and factors first, then the girder and column rows with
// their designations and section properties, then the drift and stiffness terms, the steel mass,
// and the nested checks at depth + 1.
std::string Story(const StoryRecord& s, int depth)
{
    // initialGirderRow and initialColumnRow sit beside girderRow and columnRow. governingLateral
    // is "wind" when windGoverns is set and "seismic" otherwise.
    return Object({{"story", Integer(s.story)},
                   {"height", Number(s.height)},
                   {"storyShearMoment", Number(s.storyShearMoment)},
                   {"girderVerticalMoment", Number(s.girderVerticalMoment)},
                   {"girderSeismicMoment", Number(s.girderSeismicMoment)},
                   {"girderDesignMomentBeforeEvening", Number(s.girderDesignMomentBeforeEvening)},
                   {"girderDesignMoment", Number(s.girderDesignMoment)},
                   {"columnTopVerticalMoment", Number(s.columnTopVerticalMoment)},
                   {"columnBottomVerticalMoment", Number(s.columnBottomVerticalMoment)},
                   {"seismicShareTop", Number(s.seismicShareTop)},
                   {"seismicShareBottom", Number(s.seismicShareBottom)},
                   {"baseFactor", Number(s.baseFactor)},
                   {"columnTopSeismicMoment", Number(s.columnTopSeismicMoment)},
                   {"columnBottomSeismicMoment", Number(s.columnBottomSeismicMoment)},
                   {"columnTopDesignMoment", Number(s.columnTopDesignMoment)},
                   {"columnBottomDesignMoment", Number(s.columnBottomDesignMoment)},
                   {"columnDesignMomentBeforeEvening", Number(s.columnDesignMomentBeforeEvening)},
                   {"columnDesignMoment", Number(s.columnDesignMoment)},
                   {"requiredGirderModulus", Number(s.requiredGirderModulus)},
                   {"requiredColumnModulus", Number(s.requiredColumnModulus)},
                   {"initialGirderRow", Integer(s.initialGirderRow)},
                   {"initialColumnRow", Integer(s.initialColumnRow)},
                   {"girderRow", Integer(s.girder.row)},
                   {"girderDesignation", Text(s.girder.designation)},
                   {"girderModulus", Number(s.girder.modulus)},
                   {"girderInertia", Number(s.girder.inertia)},
                   {"girderRadiusY", Number(s.girder.radiusY)},
                   {"girderPlasticModulus", Number(s.girder.plasticModulus)},
                   {"columnRow", Integer(s.column.row)},
                   {"columnDesignation", Text(s.column.designation)},
                   {"columnModulus", Number(s.column.modulus)},
                   {"columnInertia", Number(s.column.inertia)},
                   {"columnPlasticModulus", Number(s.column.plasticModulus)},
                   {"columnArea", Number(s.column.area)},
                   {"girderSlenderness", Number(s.girderSlenderness)},
                   {"lateralBraces", Number(s.lateralBraces)},
                   {"driftTermA", Number(s.driftTermA)},
                   {"driftTermB", Number(s.driftTermB)},
                   {"driftInverse", Number(s.driftInverse)},
                   {"driftInverseMean", Number(s.driftInverseMean)},
                   {"stiffnessRatio", Number(s.stiffnessRatio)},
                   {"steelMassKg", Number(s.steelMassKg)},
                   {"girderCapacity", CapacityJson(s.girderCapacity, depth + 1)},
                   {"columnCapacity", CapacityJson(s.columnCapacity, depth + 1)},
                   {"columnStress", ColumnStressJson(s.columnStress, depth + 1)},
                   {"girderDeflection", GirderDeflectionJson(s.girderDeflection, depth + 1)},
                   {"columnRank", ColumnRankJson(s.columnRank, depth + 1)},
                   {"girderRank", GirderRankJson(s.girderRank, depth + 1)},
                   {"snowCase", SnowCaseJson(s.snowCase, depth + 1)},
                   {"governingLateral", Text(s.windGoverns ? "wind" : "seismic")}},
                  depth);
}

// Writes one joint. Upper and lower values of each quantity come in pairs, followed by the single
// column and girder plastic moments, their sum, and strengthRatio.
std::string Joint(const JointRecord& j, int depth)
{
    return Object({{"joint", Integer(j.joint)},
                   {"upperColumnRow", Integer(j.upperColumnRow)},
                   {"lowerColumnRow", Integer(j.lowerColumnRow)},
                   {"girderRow", Integer(j.girderRow)},
                   {"upperAxialForce", Number(j.upperAxialForce)},
                   {"lowerAxialForce", Number(j.lowerAxialForce)},
                   {"columnDesignStrength", Number(j.columnDesignStrength)},
                   {"girderDesignStrength", Number(j.girderDesignStrength)},
                   {"upperYieldAxial", Number(j.upperYieldAxial)},
                   {"lowerYieldAxial", Number(j.lowerYieldAxial)},
                   {"upperAxialRatio", Number(j.upperAxialRatio)},
                   {"lowerAxialRatio", Number(j.lowerAxialRatio)},
                   {"upperMomentReduction", Number(j.upperMomentReduction)},
                   {"lowerMomentReduction", Number(j.lowerMomentReduction)},
                   {"upperColumnPlasticMoment", Number(j.upperColumnPlasticMoment)},
                   {"lowerColumnPlasticMoment", Number(j.lowerColumnPlasticMoment)},
                   {"columnPlasticMoment", Number(j.columnPlasticMoment)},
                   {"girderPlasticMoment", Number(j.girderPlasticMoment)},
                   {"girderPlasticMomentSum", Number(j.girderPlasticMomentSum)},
                   {"strengthRatio", Number(j.strengthRatio)}},
                  depth);
}

std::string Judgement(const JudgementRecord& j, int depth)
{
    std::vector<std::string> checks;
    // One object per check, in the order the record holds them.
    for (const CheckRecord& c : j.checks) {
        // A strength check is placed at a joint and every other kind at a story, so c.where is
        // written under "joint" or "story" accordingly.
        const char* where = c.kind == CheckKind::Strength ? "joint" : "story";
        // Each check object is written for depth + 2, since it is an item of the checks array,
        // which is itself a member at depth + 1. value and limit both pass through CheckValue, so
        // rank checks show rank text.
        checks.push_back(Object({{"check", Text(CheckName(c.kind))},
                                 {where, Integer(c.where)},
                                 {"value", CheckValue(c.kind, c.value)},
                                 {"limit", CheckValue(c.kind, c.limit)},
                                 {"comparison", Text(c.atMost ? "atMost" : "atLeast")},
                                 {"ok", Boolean(c.ok)}},
                                depth + 2));
    }
    // The analysis is "frame" only for AnalysisMode::Frame; any other mode is written as "portal".
    // frameRounds and frameSettled are written whichever mode applies.
    return Object({{"checks", Array(checks, depth + 1)},
                   {"allOk", Boolean(j.allOk)},
                   {"steelMassKg", Number(j.steelMassKg)},
                   {"rowsOrigin", Text(RowsOriginName(j.rowsOrigin))},
                   {"analysis", Text(j.analysis == AnalysisMode::Frame ? "frame" : "portal")},
                   {"frameRounds", Integer(j.frameRounds)},
                   {"frameSettled", Boolean(j.frameSettled)}},
                  depth);
}

}  // namespace

// Gives the names used for each origin of the rows, both in the conditions and in the judgement. A
// value outside the listed origins gets an empty name.
const char* RowsOriginName(RowsOrigin origin)
{
    switch (origin) {
    case RowsOrigin::InitialSelection: return "initialSelection";
    case RowsOrigin::BuildingFile: return "buildingFile";
    case RowsOrigin::HandChange: return "handChange";
    case RowsOrigin::Optimiser: return "optimiser";
    }
    return "";
}

// Writes the whole calculation record that --trace prints.
std::string CalculationRecordJson(const CalculationRecord& r)
{
    // The record is a single object at depth 0, with each part a member at depth 1, frame included
    // through FrameAnalysisJson. A newline ends the text so that it forms a complete last line on
    // standard output.
    return Object({{"conditions", Conditions(r.conditions, 1)},
                   {"levels", Items(r.levels, Level, 1)},
                   {"stories", Items(r.stories, Story, 1)},
                   {"joints", Items(r.joints, Joint, 1)},
                   {"judgement", Judgement(r.judgement, 1)},
                   {"frame", FrameAnalysisJson(r.frame, 1)}},
                  0) +
           "\n";
}

}  // namespace tavro::cli
