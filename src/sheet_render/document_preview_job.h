// The print preview of the calculation document, behind one small interface: the program
// shows Qt's print preview from the printing module (pages, zoom, printing on any printer,
// "PDF保存", the units and the face), tests record what they were asked to show.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "report/calculation_document.h"

class QWidget;

namespace tavro {

struct DocumentPreviewJob {
    QWidget* parent = nullptr;
    DocumentUnits units = DocumentUnits::Tonne;  // what the preview opens with
    DocumentFace face = DocumentFace::Gothic;
    // The document in the given units, built afresh for the preview and for every change of units.
    std::function<CalculationDocument(DocumentUnits)> build;
    // Where "PDF保存" writes the document; nothing when the user cancelled.
    std::function<std::optional<QString>()> askPdfPath;
    // A failure to tell the user (a PDF that could not be written), in words.
    std::function<void(const QString&)> tell;
    // The path of a PDF "PDF保存" has written.
    std::function<void(const QString&)> saved;
    // F1 in the preview: the help at the document's page.
    std::function<void()> help;
};

class DocumentPreviews {
public:
    virtual ~DocumentPreviews() = default;
    // Shows the preview modally over the job's parent; returns when the user closed it.
    virtual void Preview(const DocumentPreviewJob& job) = 0;
};

// The module's preview function, looked up by name; it throws nothing.
inline constexpr char kDocumentPreviewFunctionName[] = "tavro_preview_document";
using DocumentPreviewFunction = void (*)(const DocumentPreviewJob* job);

}  // namespace tavro
