// The calculation document as PDF bytes, a function the printing module exports: the
// calculator loads the module for its --document output only. Plain C++ types only, so the
// calculator needs no Qt to call it.
#pragma once

#include <string>

#include "report/calculation_document.h"

namespace tavro {

struct DocumentPdfJob {
    const CalculationDocument* document = nullptr;
    DocumentFace face = DocumentFace::Gothic;
};

struct DocumentPdf {
    bool ok = false;
    int pages = 0;
    std::string bytes;    // the whole PDF file when ok
    std::string failure;  // why not, in words, when !ok
};

// Runs without a display: with no application object yet, it makes one for the call, on the
// "offscreen" platform unless QT_QPA_PLATFORM names one.
inline constexpr char kDocumentPdfFunctionName[] = "tavro_print_document_pdf";
using DocumentPdfFunction = void (*)(const DocumentPdfJob* job, DocumentPdf* out);

}  // namespace tavro
