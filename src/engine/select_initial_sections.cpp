// The first catalogue row whose selection modulus covers the required modulus.
#include "engine/calculation.h"

namespace tavro {
namespace {

constexpr double kGirderFactor = 47;     // cm3 per t m
constexpr double kColumnStkrFactor = 50;
constexpr double kColumnOtherFactor = 40;

// First row whose modulus is not exceeded by the requirement; a requirement that is not a
// number is exceeded by nothing, so it takes row 1. Row 42 when no row suffices.
std::int16_t FirstSufficientRow(const CatalogueReals& modulus, double required)
{
    for (int r = 1; r <= kCatalogueRows; ++r) {
        if (!(required > modulus[r])) return static_cast<std::int16_t>(r);
    }
    return kCatalogueRows;
}

}  // namespace

double RequiredGirderModulus(const DesignState& s, int level) { return s.girderDesignMoments[level] * kGirderFactor; }

double RequiredColumnModulus(const DesignState& s, int story)
{
    const double factor = s.columnGradeChoice == 0 ? kColumnStkrFactor : kColumnOtherFactor;
    return s.columnDesignMoments[story] * factor;
}

void SelectInitialSections(DesignState& s)
{
    if (!HasValidStoryCount(s)) return;
    const int n = s.storyCount;
    for (int k = 1; k <= n; ++k) {
        s.requiredGirderModulus = RequiredGirderModulus(s, k);
        s.girderSectionIndex[k] = FirstSufficientRow(s.girderModulus, s.requiredGirderModulus);
    }
    for (int k = 1; k <= n; ++k) {
        s.requiredColumnModulus = RequiredColumnModulus(s, k);
        s.columnSectionIndex[k] = FirstSufficientRow(s.columnModulus, s.requiredColumnModulus);
    }
}

}  // namespace tavro
