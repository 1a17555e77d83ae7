// The calculation document's PDF through the printing module, loaded on demand.
#include "cli/document_pdf.h"

#include <ctime>

#include "cli/printing_module_loader.h"
#include "os_files/process.h"
#include "os_files/whole_file.h"
#include "sheet_render/document_pdf_job.h"

namespace tavro::cli {

SheetResult WriteDocumentPdf(const CalculationDocument& document, DocumentFace face, const std::string& path)
{
    // A missing module or function returns the loader's failure text, and nothing is written.
    const ModuleFunction found = FindPrintingModuleFunction(kDocumentPdfFunctionName);
    if (!found.function) return {SheetOutcome::Failed, found.failure};
    const auto print = reinterpret_cast<DocumentPdfFunction>(found.function);
    const DocumentPdfJob job{.document = &document, .face = face};
    DocumentPdf pdf;
    // The module fills pdf. The file is written, in one piece, only after the module reports
    // success, so a failed drawing leaves no file behind.
    print(&job, &pdf);
    if (!pdf.ok) return {SheetOutcome::Failed, pdf.failure};
    const FileWriteResult written = WriteWholeFile(path, pdf.bytes);
    if (!written.ok) return {SheetOutcome::Failed, written.reason};
    return {SheetOutcome::Done, {}};
}

std::string DocumentDateToday()
{
    const std::time_t now = std::time(nullptr);
    const std::tm local = os::LocalTime(now);
    char text[64];
    // Writes year, month and day with Japanese unit characters, with month and day zero-padded to
    // two digits. The 64-byte buffer is large enough for this format.
    std::strftime(text, sizeof text, "%Y年%m月%d日", &local);
    return text;
}

}  // namespace tavro::cli
