// Result sheet output of the calculator: not available in this build yet.
#include "cli/sheet_output.h"

namespace tavro::cli {

SheetResult PrintResultSheet(DesignState&, std::ostream&) { return {SheetOutcome::NotAvailable, {}}; }

SheetResult WriteTextReportFile(DesignState&, const std::string&) { return {SheetOutcome::NotAvailable, {}}; }

}  // namespace tavro::cli
