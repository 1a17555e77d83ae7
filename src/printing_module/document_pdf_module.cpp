// The printing module's document function: the calculation document drawn into a PDF in
// memory by the painter the print preview and the printers use.
#include <memory>
#include <string_view>

#include "printing_module/calculator_session.h"
#include "sheet_render/document_painter.h"
#include "sheet_render/document_pdf_job.h"

extern "C" __attribute__((visibility("default"))) void tavro_print_document_pdf(const tavro::DocumentPdfJob* job,
                                                                                 tavro::DocumentPdf* out) noexcept
{
    if (out == nullptr) return;
    try {
        *out = {};
        if (job == nullptr || job->document == nullptr) {
            out->failure = "nothing to print";
            return;
        }
        const tavro::CalculatorSession session;
        QString failure;
        int pages = 0;
        const QByteArray pdf = tavro::CalculationDocumentPdf(*job->document, job->face, &failure, &pages);
        if (pdf.isEmpty()) {
            out->failure = failure.toStdString();
            return;
        }
        out->bytes = pdf.toStdString();
        out->pages = pages;
        out->ok = true;
    } catch (...) {
        *out = {};
        out->failure = "the PDF could not be made";
    }
}

// The name the calculator looks up and the function's type must stay in step.
static_assert(std::string_view(tavro::kDocumentPdfFunctionName) == "tavro_print_document_pdf");
[[maybe_unused]] static constexpr tavro::DocumentPdfFunction kDocumentPdfType = &tavro_print_document_pdf;
