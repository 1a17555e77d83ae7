// The result sheet: the frame elevation from the roof down to the bases with the chosen
// sections, labels, heights and spans, then the table of reference check values; 15 + 7n
// lines for n stories. Built once here; the text report file and the printer use the lines.
#pragma once

#include <string>
#include <vector>

#include "model/design_state.h"
#include "report/sheet_lines.h"

namespace tavro {

// Sheet lines 1 to 10: title, roof labels, roof girder, RF line, column and height of story topStory.
void WriteReportHead(const DesignState& state, SheetLines& sheet, int topStory);

// The two lines above floor line level: floor labels and the girder of story level - 1.
void WriteReportGirder(const DesignState& state, SheetLines& sheet, int level);

// Floor line level and the story below it: four lines.
void WriteReportStory(const DesignState& state, SheetLines& sheet, int level);

// Base, spans and grade, and the reference table with a row per story from storyCount down to 1.
// Caps each story's drift (CapStoryDrift) just before writing it.
void WriteReportFoot(DesignState& state, SheetLines& sheet);

// A reciprocal story drift above 999 becomes exactly 999 in the state itself; it stays so
// until the next section check. Stories outside 1..7 are left alone.
void CapStoryDrift(DesignState& state, int story);

// The whole sheet, in order: head, floor blocks from level storyCount down to 2, foot.
// A value that cannot be obtained (a row outside 1..42, a story outside 1..7, a number that
// is not finite) leaves out just its item; a storyCount outside 1..7 leaves out all
// story-dependent items, floor blocks and table rows.
void BuildResultSheet(DesignState& state, SheetLines& sheet);
std::vector<std::string> BuildResultSheet(DesignState& state);

}  // namespace tavro
