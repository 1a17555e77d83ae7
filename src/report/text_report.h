// The text report file: the result sheet in Shift-JIS with CR LF after every line, no
// byte-order mark, nothing before or after the sheet, written in one piece.
#pragma once

#include <string>

#include "model/design_state.h"
#include "report/shift_jis.h"
#include "os_files/whole_file.h"

namespace tavro {

// The bytes of the text report file. Builds the sheet, so the drift cap applies to state.
ShiftJisText EncodeResultSheet(DesignState& state);

// Writes the text report file of state to path. On failure nothing is left at path but what
// was there before, and the result carries the path and the reason.
FileWriteResult WriteTextReport(DesignState& state, const std::string& path);  // UTF-8

}  // namespace tavro
