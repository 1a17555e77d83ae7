// The calculator's --pdf output: the A4 page the desktop program prints, as a PDF file.
#pragma once

#include <string>

#include "cli/sheet_output.h"
#include "model/design_state.h"

namespace tavro::cli {

// Loads the printing module from beside the program (only now, so the calculator starts
// without Qt and the printing system), has it draw the sheet of state in the Gothic or the
// Mincho face, and writes the PDF to path whole. Failed names why (the module missing
// included); like every sheet writer it may lower drift values in state.
SheetResult WriteSheetPdf(DesignState& state, const std::string& path, bool gothic);

}  // namespace tavro::cli
