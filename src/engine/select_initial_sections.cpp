// The first catalogue row whose selection modulus covers the required modulus.
#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/section_selection.h"

namespace tavro {
namespace {

// cm3 per t m at the strength each factor was written for, scaled by that strength over F
constexpr double kGirderFactor = 47;
constexpr double kGirderFactorStrength = 235;
constexpr double kColumnStkrFactor = 50;
constexpr double kColumnStkrFactorStrength = 235;
constexpr double kColumnOtherFactor = 40;
constexpr double kColumnOtherFactorStrength = 295;

}  // namespace

// Required modulus is the design moment times 47 × 235 / F; for example, a design moment of 2 t m
// with F = 235 needs 94 cm3, while F = 325 lowers the factor to about 33.98 cm3 per t m.
double RequiredGirderModulus(const DesignState& s, double designMoment)
{
    const double F = GirderGradeOf(s.conditions.girderGrade).F;
    return designMoment * (kGirderFactor * kGirderFactorStrength / F);
}

double RequiredColumnModulus(const DesignState& s, double designMoment)
{
    // A choice with no grade row takes the flat 40 cm3 per t m without any strength scaling.
    const ColumnGradeRow* grade = ColumnGradeOf(s.columnGradeChoice);
    if (!grade) return designMoment * kColumnOtherFactor;
    const bool stkr = grade->family == ColumnFamily::Stkr;
    const double factor = stkr ? kColumnStkrFactor * kColumnStkrFactorStrength / grade->sizingF
                               : kColumnOtherFactor * kColumnOtherFactorStrength / grade->sizingF;
    return designMoment * factor;
}

std::int16_t FirstSufficientRow(const CatalogueReals& modulus, double required)
{
    for (int r = 1; r <= kCatalogueRows; ++r) {
        // Written as a negated greater-than so that a NaN requirement compares false and takes row
        // 1; a modulus exactly equal to the requirement also counts as sufficient.
        if (!(required > modulus[r])) return static_cast<std::int16_t>(r);
    }
    // The last row comes back even when it falls short, so a caller cannot tell this case apart
    // from a last row that just fits.
    return kCatalogueRows;
}

void SelectInitialSections(DesignState& s)
{
    // With an invalid story count, the section indices keep whatever values they already had.
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    for (int k = 1; k <= n; ++k) {
        // One shared field is overwritten on each story, so after the loop it holds story n's
        // requirement only.
        s.requiredGirderModulus = RequiredGirderModulus(s, s.girderDesignMoments[k]);
        s.girderSectionIndex[k] = FirstSufficientRow(s.girderModulus, s.requiredGirderModulus);
    }
    for (int k = 1; k <= n; ++k) {
        s.requiredColumnModulus = RequiredColumnModulus(s, s.columnDesignMoments[k]);
        s.columnSectionIndex[k] = FirstSufficientRow(s.columnModulus, s.requiredColumnModulus);
    }
}

}  // namespace tavro
