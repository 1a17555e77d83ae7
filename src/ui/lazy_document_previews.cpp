// The preview function looked up in the printing module and called with the job.
#include "ui/lazy_document_previews.h"

#include "platform/lazy_printing.h"

namespace tavro {

void LazyDocumentPreviews::Preview(const DocumentPreviewJob& job)
{
    QString failure;
    const auto preview = reinterpret_cast<DocumentPreviewFunction>(printing_.Resolve(kDocumentPreviewFunctionName, &failure));
    if (preview == nullptr) {
        if (job.tell) job.tell(failure);
        return;
    }
    preview(&job);
}

}  // namespace tavro
