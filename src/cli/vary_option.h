// --vary KEY=FROM:TO:STEP of the calculator: a range of one input value, and the grid of
// several ranges, each point a variant of the building run once.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::cli {

struct VaryRange {
    std::string key;             // one of kVaryKeys
    std::vector<double> values;  // FROM, FROM + STEP, ... up to TO inclusive
};

// One point of the grid: a value per range, in the order the ranges were given.
using Variant = std::vector<std::pair<std::string, double>>;

// Keys a range may vary; storyHeights sets every story's height to the value; snow.depthCm
// sets the depth inside "snow" (made when the building has none).
inline constexpr std::string_view kVaryKeys[] = {"spanCalcDirection", "spanShortDirection", "storyHeights",
                                                 "shortSideSpanCount", "seismicZone", "snow.depthCm"};
inline constexpr std::size_t kMaxVariants = 10000;  // points of one grid

// Reads "KEY=FROM:TO:STEP". Values are rounded to the decimals written in FROM, TO and STEP,
// so 6:6.3:0.1 gives 6.3, not 6.300000000000001. False with a message on a fault.
bool ParseVaryRange(std::string_view text, VaryRange& range, std::string& error);

// Every combination, the first range outermost; one empty variant when there are no ranges.
std::vector<Variant> VaryGrid(const std::vector<VaryRange>& ranges);

// The input document with the variant's values put in; the document is read again by the
// caller, so a value the input rules refuse is named like any input fault. A document that
// is not an object is returned unchanged.
std::string ApplyVariant(std::string_view jsonText, const Variant& variant);

// "spanCalcDirection=6.5 storyHeights=3" (empty for no ranges).
std::string VariantText(const Variant& variant);

}  // namespace tavro::cli
