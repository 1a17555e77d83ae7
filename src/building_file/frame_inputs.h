// The frame's bays and the analysis mode between a building file's request and the design
// state, both ways, for the calculator and the screens alike.
#pragma once

#include "building_file/calc_request.h"
#include "model/design_state.h"

namespace tavro {

// Writes the request's bays (none: one bay of spanCalcDirection) and analysis into the state.
void SetFrameInputs(const CalcRequest& request, DesignState& state);
// Reads them back from the state into the request, as a building file keeps them.
void GetFrameInputs(const DesignState& state, CalcRequest& request);

}  // namespace tavro
