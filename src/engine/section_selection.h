// The required section moduli and the first catalogue row that covers one: what
// SelectInitialSections runs for every member and the record shows per story.
#pragma once

#include <cstdint>

#include "model/design_state.h"

namespace tavro {

// Required selection modulus, cm3, for a design moment in t m: 47 per t m for girders of
// 235 N/mm2 steel, 50 for STKR400 columns, 40 for BCR295 (and an unknown grade); other
// grades scale them by 235 / F (girders, STKR) or 295 / F (BCR, BCP).
double RequiredGirderModulus(const DesignState& state, double designMoment);
double RequiredColumnModulus(const DesignState& state, double designMoment);

// First row whose modulus is not exceeded by the requirement; a requirement that is not a
// number is exceeded by nothing, so it takes row 1. Row 42 when no row suffices.
std::int16_t FirstSufficientRow(const CatalogueReals& modulus, double required);

}  // namespace tavro
