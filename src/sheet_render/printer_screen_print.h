// The print of the result sheet: the print settings, then the sheet's lines block by block
// on a print surface through the twins of the report writers.
#pragma once

#include <QString>
#include <cstddef>
#include <span>
#include <string>

#include "model/design_state.h"
#include "platform/print_surface.h"

namespace tavro {

inline constexpr double kPrintPoints = 12;

// The designed face for the font letter of Text8: "G" gives "ＭＳ ゴシック", anything else "ＭＳ 明朝".
std::string PrintFaceForLetter(const QString& fontLetter);

// The sheet's lines on their way to paper; the twins take them block by block.
struct SheetOnPaper {
    std::span<const std::string> lines;
    std::size_t next = 0;
    PrintSurface& surface;
};

// Twins of WriteReportHead, WriteReportGirder and WriteReportStory: the same lines, on paper.
void PrintReportHead(SheetOnPaper& sheet);
void PrintReportGirder(SheetOnPaper& sheet);
void PrintReportStory(SheetOnPaper& sheet);
// Base, spans, grade and the reference table: every line left.
void PrintReportFoot(SheetOnPaper& sheet);

// Builds the sheet (capping drifts above 999 in the state, as the text report does) and,
// when there is a surface, prints it in the face of fontLetter at 12 points. Returns why
// the print failed, if it did.
PrintFailure PrintResultSheet(DesignState& state, PrintSurface* surface, const QString& fontLetter);

}  // namespace tavro
