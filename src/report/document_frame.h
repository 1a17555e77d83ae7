// The chapter on the stiffness analysis of the frame: the model and its loads, the frame to
// scale, its deformed shape under the seismic forces K, the moment diagrams of G and K, and per
// story and column line the analysis' drift and moments beside the hand method's.
#pragma once

#include <string>
#include <vector>

#include "engine/calculation_record.h"
#include "report/calculation_document.h"

namespace tavro {

// The magnification that draws the largest horizontal displacement as at most a tenth of the
// building's height: 1, 2 or 5 times a power of ten. 1 when nothing moves.
double DisplacementMagnification(double largestMm, double heightM);

// Appends the chapter on the record's analysis (its heading numbered as given) to the document;
// judged: the analysis' values judge the design, or they stand beside the hand method's for reference.
void WriteFrameAnalysis(CalculationDocument& document, DocumentUnits units, const std::string& heading,
                        const CalculationRecord& record, bool judged);

}  // namespace tavro
