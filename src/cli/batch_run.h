// Several buildings in one call of the calculator: every input file, and for each every
// point of the --vary grid, calculated (and optimised with --optimise) and given as a
// summary or as CSV rows. A building that cannot be read or calculated does not stop the
// others: its error stands in its place.
#pragma once

#include <functional>
#include <string>

#include "cli/calc_options.h"

namespace tavro::cli {

// True when the options ask for more than one building or for CSV.
bool IsBatch(const CalcOptions& options);

// write gets the output piece by piece and returns false when it could not be written;
// complain gets one message per building that failed. The CSV is written in the encoding the
// options ask for; in cp932 it is written whole at the end, or, when a text has no Shift-JIS
// form, not at all. Returns the exit status: 1 when the output could not be written, else 2 when an input was bad, else 3 when no rows met the
// limits for a building (--optimise), else 0.
int RunBatch(const CalcOptions& options, const std::function<bool(const std::string&)>& write,
             const std::function<void(const std::string&)>& complain);

}  // namespace tavro::cli
