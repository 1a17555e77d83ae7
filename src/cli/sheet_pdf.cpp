// The PDF of the printed sheet through the printing module.
#include "cli/sheet_pdf.h"

#include "cli/printing_module_loader.h"
#include "os_files/whole_file.h"
#include "sheet_render/sheet_pdf_job.h"

namespace tavro::cli {

// Each step stops at the first failure and passes its reason on; the file is written only after
// the module reports a finished PDF, so a failed draw never writes to path.
SheetResult WriteSheetPdf(DesignState& state, const std::string& path, bool gothic)
{
    const ModuleFunction found = FindPrintingModuleFunction(kSheetPdfFunctionName);
    if (!found.function) return {SheetOutcome::Failed, found.failure};
    const auto print = reinterpret_cast<SheetPdfFunction>(found.function);

    const SheetPdfJob job{.state = &state, .gothic = gothic};
    SheetPdf pdf;
    // The module fills pdf through the pointer, and ok, failure and bytes are read only after the
    // call returns.
    print(&job, &pdf);
    if (!pdf.ok) return {SheetOutcome::Failed, pdf.failure};
    const FileWriteResult written = WriteWholeFile(path, pdf.bytes);
    if (!written.ok) return {SheetOutcome::Failed, written.reason};
    return {SheetOutcome::Done, {}};
}

}  // namespace tavro::cli
