// The optimiser's table shapes: entries per real catalogue row (2..41; rows 1 and 42 only
// repeat their neighbours), per pair of rows and per story, and the constants its bounds share.
#pragma once

#include <limits>

#include "model/design_state.h"
#include "model/indexed_array.h"
#include "model/section_catalogue.h"

namespace tavro::optimise {

inline constexpr int kLowRow = 2;
inline constexpr int kHighRow = kCatalogueRows - 1;
inline constexpr double kInf = std::numeric_limits<double>::infinity();
// Bounds are lowered by this relative margin, so a different order of the same additions
// never drops a design.
inline constexpr double kBoundMargin = 1 - 1e-9;

template <typename T>
using ByRow = IndexedArray<T, kLowRow, kHighRow>;
template <typename T>
using ByRowPair = ByRow<ByRow<T>>;
template <typename T>
using ByStory = IndexedArray<T, 1, kMaxStories>;

}  // namespace tavro::optimise
