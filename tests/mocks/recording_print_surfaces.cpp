// The recording print surfaces.
#include "mocks/recording_print_surfaces.h"

namespace tavro {
namespace {

// Writes into one entry of its owner's documents by index, because a reference would be
// invalidated when the vector grows as later surfaces open.
class RecordingSurface final : public PrintSurface {
public:
    RecordingSurface(RecordingPrintSurfaces& owner, std::size_t document) : owner_(owner), document_(document) {}

    PrintFailure Begin(const PrintSettings& settings) override
    {
        Document().settings = settings;
        // The owner's failure is read when Begin is called, so a test may set it after the surface
        // is open.
        return owner_.beginFailure;
    }
    void Line(const QString& text) override { Document().lines.push_back(text); }
    PrintFailure End() override
    {
        Document().ended = true;
        return owner_.endFailure;
    }

private:
    RecordingPrintSurfaces::Document& Document() { return owner_.documents[document_]; }

    RecordingPrintSurfaces& owner_;
    std::size_t document_;
};

}  // namespace

std::unique_ptr<PrintSurface> RecordingPrintSurfaces::Open(const QString& printerName)
{
    Document document;
    document.printerName = printerName;
    documents.push_back(std::move(document));
    // The new document is the last entry; the surface refers to its owner, which must outlive it.
    return std::make_unique<RecordingSurface>(*this, documents.size() - 1);
}

}  // namespace tavro
