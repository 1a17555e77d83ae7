// The first catalogue row whose selection modulus covers the required modulus.
#include "engine/calculation.h"
#include "engine/section_selection.h"

namespace tavro {
namespace {

constexpr double kGirderFactor = 47;     // cm3 per t m
constexpr double kColumnStkrFactor = 50;
constexpr double kColumnOtherFactor = 40;

}  // namespace

double RequiredGirderModulus(double designMoment) { return designMoment * kGirderFactor; }

double RequiredColumnModulus(const DesignState& s, double designMoment)
{
    const double factor = s.columnGradeChoice == 0 ? kColumnStkrFactor : kColumnOtherFactor;
    return designMoment * factor;
}

std::int16_t FirstSufficientRow(const CatalogueReals& modulus, double required)
{
    for (int r = 1; r <= kCatalogueRows; ++r) {
        if (!(required > modulus[r])) return static_cast<std::int16_t>(r);
    }
    return kCatalogueRows;
}

void SelectInitialSections(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    for (int k = 1; k <= n; ++k) {
        s.requiredGirderModulus = RequiredGirderModulus(s.girderDesignMoments[k]);
        s.girderSectionIndex[k] = FirstSufficientRow(s.girderModulus, s.requiredGirderModulus);
    }
    for (int k = 1; k <= n; ++k) {
        s.requiredColumnModulus = RequiredColumnModulus(s, s.columnDesignMoments[k]);
        s.columnSectionIndex[k] = FirstSufficientRow(s.columnModulus, s.requiredColumnModulus);
    }
}

}  // namespace tavro
