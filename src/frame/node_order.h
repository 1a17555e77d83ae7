// The order in which a frame's nodes take their equation numbers: reverse Cuthill-McKee,
// which keeps members' equations close together and so the stiffness matrix's band narrow.
#pragma once

#include <vector>

#include "frame/plane_frame.h"

namespace tavro::frame {

// Every node once; nodes joined by no member come where their turn falls.
std::vector<int> BandNarrowingOrder(const Frame& frame);

}  // namespace tavro::frame
