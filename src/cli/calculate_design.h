// Runs one calculator request the way the screens run it: catalogue, base type, the full
// calculation, then the sections the user chose and the re-check.
#pragma once

#include "building_file/calc_request.h"
#include "model/design_state.h"

namespace tavro::cli {

// Fills state afresh from request. False when the calculation refused the story count
// (a request from ParseCalcRequest always has a valid one).
bool CalculateDesign(const CalcRequest& request, DesignState& state);

}  // namespace tavro::cli
