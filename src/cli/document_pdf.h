// The calculator's --document output: the calculation document as a PDF file, drawn by the
// printing module (loaded for this option only, so the calculator otherwise loads no Qt).
#pragma once

#include <string>

#include "cli/sheet_output.h"
#include "report/calculation_document.h"

namespace tavro::cli {

// Has the module draw the document in the face and writes the PDF to path whole: nothing is
// left behind when it fails. Failed names why (the module missing included).
SheetResult WriteDocumentPdf(const CalculationDocument& document, DocumentFace face, const std::string& path);

// The day as the document's header gives it: "2026年12月13日" (local time).
std::string DocumentDateToday();

}  // namespace tavro::cli
