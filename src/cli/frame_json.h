// The frame analysis as the "frame" member of the calculator's --trace: spans, heights, E,
// the loads of G and K, and every node, column, girder and story with the values of both cases.
#pragma once

#include <string>

#include "engine/frame_analysis.h"

namespace tavro::cli {

// The object's text for a member at `depth` (two spaces a level); an analysis that could not
// run is {"error": message}.
std::string FrameAnalysisJson(const FrameAnalysis& analysis, int depth);

}  // namespace tavro::cli
