// The design state after a calculation as one JSON object, keyed by field name, for
// scripts, tests and comparisons. Only the entries of the current story count appear.
#pragma once

#include <string>

#include "model/design_state.h"

namespace tavro::cli {

// One object, one key per line, arrays from story 1; integers as integers, reals in their
// shortest round-trip form, non-finite reals as null. Ends with a line feed.
std::string DesignStateJson(const DesignState& state);

}  // namespace tavro::cli
