// The building file written from what the input screens hold: the calculator's input JSON
// with its keys, each typed text turned into the number the calculation reads from it.
#pragma once

#include <string>

#include "building_file/calc_request.h"

namespace tavro {

// One JSON object in the calculator's key order, UTF-8, two-space indent, ending with a line
// feed. Heights, spans, span count and special loads are read from their texts as the
// calculation reads them (blanks ignored, no number = 0); whole numbers are written without
// a fraction. Levels and sections are written for stories 1..n of the story-count text; a
// count outside 1..7 writes no story entries. Sections are written when both the girder and
// the column rows are given for every story. A text the calculator would refuse (a height of
// 0, an empty finish) is written as it reads, so that reading the file back names the field.
// The limits ("targets", all of them, and "minRank") and "columnTiers" are written where they
// differ from the defaults, and so are the design conditions, key by key; "calcSpans" when bays
// are given, "analysis" when it is "frame".
std::string BuildingFileJson(const CalcRequest& building);

}  // namespace tavro
