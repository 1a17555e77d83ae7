// A document preview for tests: keeps every job, builds its document in both units as the
// preview and its units choice would, and asks once where "PDF保存" would write.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "sheet_render/document_preview_job.h"

namespace tavro {

class RecordingDocumentPreviews final : public DocumentPreviews {
public:
    void Preview(const DocumentPreviewJob& job) override
    {
        jobs.push_back(job);
        tonne = job.build(DocumentUnits::Tonne);
        si = job.build(DocumentUnits::Si);
        if (job.askPdfPath) pdfPath = job.askPdfPath();
    }

    std::vector<DocumentPreviewJob> jobs;
    CalculationDocument tonne;  // the document in t, as the preview opens
    CalculationDocument si;     // and in SI units
    std::optional<QString> pdfPath;
};

}  // namespace tavro
