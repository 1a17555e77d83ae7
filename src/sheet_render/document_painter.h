// The calculation document on A4 pages: laid out block by block (tables split between rows
// with their header repeated, headings kept with what follows, figures whole), every page
// with its header (program, building file, date) and "n / N" at its foot. The same drawing
// goes to a PDF writer, a printer and the print preview.
#pragma once

#include <QByteArray>
#include <QString>

#include "report/calculation_document.h"

class QPagedPaintDevice;

namespace tavro {

struct DocumentPaintResult {
    bool ok = false;
    int pages = 0;
    QString failure;  // when !ok
};

// Sets the device to A4 upright with the document's margins, then paints every page.
DocumentPaintResult PaintCalculationDocument(const CalculationDocument& document, DocumentFace face,
                                             QPagedPaintDevice& device);

// The whole document as PDF bytes (text as text, the face embedded); empty when it failed.
// Needs a GUI application object.
QByteArray CalculationDocumentPdf(const CalculationDocument& document, DocumentFace face, QString* failure,
                                  int* pages = nullptr);

}  // namespace tavro
