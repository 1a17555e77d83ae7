// Sheet, encoding and the one-piece write put together.
#include "report/text_report.h"

#include "report/result_sheet.h"

namespace tavro {

ShiftJisText EncodeResultSheet(DesignState& state)
{
    thread_local SheetLines sheet;  // its line storage is reused from one sheet to the next
    BuildResultSheet(state, sheet);
    return EncodeShiftJis(sheet.Lines());
}

FileWriteResult WriteTextReport(DesignState& state, const std::string& path)
{
    const ShiftJisText text = EncodeResultSheet(state);
    if (!text.ok) {
        FileWriteResult refused;
        refused.path = path;
        refused.reason = text.reason;
        return refused;
    }
    return WriteWholeFile(path, text.bytes);
}

}  // namespace tavro
