// Seam between the calculator and the result sheet: print the sheet, or write the text
// report file. The calculator uses nothing else of the report code.
#pragma once

#include <ostream>
#include <string>

#include "model/design_state.h"

namespace tavro::cli {

enum class SheetOutcome {
    Done,
    Failed,  // the file could not be written; reason says why
};

struct SheetResult {
    SheetOutcome outcome = SheetOutcome::Failed;
    std::string reason;  // for Failed: the system's reason
};

// The result sheet of state as UTF-8 text with LF line ends. Like every sheet writer it may
// lower drift values in state (the sheet's cap), so callers take other output first.
SheetResult PrintResultSheet(DesignState& state, std::ostream& out);

// The text report file of state at path.
SheetResult WriteTextReportFile(DesignState& state, const std::string& path);

}  // namespace tavro::cli
