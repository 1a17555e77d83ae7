// The printing module's PDF function: the print of the result sheet, drawn into a PDF in
// memory through the same print procedure and painter surface as a print on paper.
#include "sheet_render/sheet_pdf_job.h"

#include <QBuffer>
#include <QPdfWriter>
#include <memory>
#include <string_view>

#include "platform/painter_print_surface.h"
#include "printing_module/calculator_session.h"
#include "sheet_render/printer_screen_print.h"

extern "C" __attribute__((visibility("default"))) void tavro_print_sheet_pdf(const tavro::SheetPdfJob* job,
                                                                              tavro::SheetPdf* out) noexcept
{
    if (out == nullptr) return;
    try {
        *out = {};
        if (job == nullptr || job->state == nullptr) {
            out->failure = "nothing to print";
            return;
        }
        const tavro::CalculatorSession session;
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            auto writer = std::make_unique<QPdfWriter>(&pdf);
            writer->setCreator(QStringLiteral("tavro_k9_calc"));
            tavro::PainterPrintSurface surface(std::move(writer), QStringLiteral("PDF"));
            const QString letter = job->gothic ? QStringLiteral("G") : QStringLiteral("M");
            if (const tavro::PrintFailure failure = tavro::PrintResultSheet(*job->state, &surface, letter)) {
                out->failure = failure->toStdString();
                return;
            }
        }
        out->bytes = pdf.data().toStdString();
        out->ok = true;
    } catch (...) {
        *out = {};
        out->failure = "the PDF could not be made";
    }
}

// The name the calculator looks up and the function's type must stay in step.
static_assert(std::string_view(tavro::kSheetPdfFunctionName) == "tavro_print_sheet_pdf");
[[maybe_unused]] static constexpr tavro::SheetPdfFunction kSheetPdfType = &tavro_print_sheet_pdf;
