// The calculation document's preview of the program: the printing module's preview
// function, loaded with the printing module when "計算書" is first pressed.
#pragma once

#include "sheet_render/document_preview_job.h"

namespace tavro {

class LazyPrinting;

// Without the module, the job is told why and nothing is shown.
class LazyDocumentPreviews final : public DocumentPreviews {
public:
    explicit LazyDocumentPreviews(LazyPrinting& printing) : printing_(printing) {}
    void Preview(const DocumentPreviewJob& job) override;

private:
    LazyPrinting& printing_;
};

}  // namespace tavro
