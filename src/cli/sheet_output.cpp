// Result sheet output of the calculator: the sheet's lines as UTF-8 with LF, or the text
// report file exactly as the text export writes it.
#include "cli/sheet_output.h"

#include "report/result_sheet.h"
#include "report/text_report.h"

namespace tavro::cli {

SheetResult PrintResultSheet(DesignState& state, std::ostream& out)
{
    for (const std::string& line : BuildResultSheet(state)) out << line << '\n';
    if (!out) return {SheetOutcome::Failed, "write error"};
    return {SheetOutcome::Done, {}};
}

SheetResult WriteTextReportFile(DesignState& state, const std::string& path)
{
    const FileWriteResult written = WriteTextReport(state, path);
    if (!written.ok) return {SheetOutcome::Failed, written.reason};
    return {SheetOutcome::Done, {}};
}

}  // namespace tavro::cli
