// The check of one story or one joint for given catalogue rows: the very arithmetic
// CheckSections runs, shared with the section optimiser so both see the same bits.
#pragma once

#include "model/design_state.h"

namespace tavro {

// Load the interior column receives at level k (the floor or roof on top of story k) from
// the area load q of that level, t: L x q x B of floor plus 2 x 0.1 t/m2 x B x H(k) of walls.
// CheckSections sums it with the seismic-weight floor loads; the column stress check with
// the frame-design ones. Level must be 1..7.
double InteriorColumnLevelLoad(const DesignState& s, int level, double areaLoad);

// The sum of the reciprocal drift angles starts from this, so an all-zero story set never
// divides by zero; the mean is the sum over the story count.
inline constexpr double kDriftInverseSumStart = 0.00001;

// Reciprocal drift angle of a story and its two working terms.
struct StoryDriftTerms {
    double termA = 0;
    double termB = 0;
    double inverse = 0;
};

// Story 1 uses the base type and ignores girderBelowRow. Rows must be 1..42.
StoryDriftTerms StoryDrift(const DesignState& s, int story, int girderRow, int girderBelowRow, int columnRow);

// The parts of the drift of a story 2..n: a girder term (the girders above and below the
// story), a column term, and their combination into the reciprocal drift angle.
double StoryDriftGirderTerm(const DesignState& s, int story, int girderRow, int girderBelowRow);
double StoryDriftColumnTerm(const DesignState& s, int story, int columnRow);
inline double StoryDriftInverse(double girderTerm, double columnTerm) { return 1 / (girderTerm + columnTerm); }

// Lateral braces a girder of span L (m) with weak-axis radius of gyration iy (cm) needs:
// 5 L / iy - 7.5 rounded down, kept within 0..9.
double LateralBraces(double span, double radiusY);
// Its weak-axis slenderness over the whole span, 100 L / iy (the brace count is
// (slenderness - 150) / 20 rounded down).
double GirderSlenderness(double span, double radiusY);

// One column at a joint: its design strength, axial-force ratio and reduced plastic moment.
struct ColumnPlasticTerms {
    double designStrength = 0;
    double yieldAxial = 0;
    double axialRatio = 0;
    double momentReduction = 0;
    double plasticMoment = 0;
};

// Design strength of the columns for the state's grade choice; `fallback` for a choice
// outside 0..2.
double ColumnDesignStrength(const DesignState& s, double fallback);
ColumnPlasticTerms ColumnPlastic(const DesignState& s, int columnRow, double axialForce, double designStrength);
double GirderDesignStrength(const DesignState& s);  // t/cm2 of the girder grade, whatever the column grade
double GirderPlasticMoment(const DesignState& s, int girderRow);
// Sum of the column moments over the sum of the (equal) girder moments either side.
inline double StrengthRatio(double upperColumnMoment, double lowerColumnMoment, double girderMoment)
{
    return (upperColumnMoment + lowerColumnMoment) / (girderMoment + girderMoment);
}

}  // namespace tavro
