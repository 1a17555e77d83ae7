// The printed result sheet as PDF bytes, the second function the printing module exports:
// the calculator loads the module for its --pdf output only, and asks it for the page the
// print puts on paper. Plain C++ types only, so the calculator needs no Qt to call it.
#pragma once

#include <string>

#include "model/design_state.h"

namespace tavro {

struct SheetPdfJob {
    DesignState* state = nullptr;  // the sheet caps drifts above 999 in it, as the print does
    bool gothic = true;            // "ＭＳ ゴシック" (the print's "G"), else "ＭＳ 明朝"
};

struct SheetPdf {
    bool ok = false;
    std::string bytes;    // the whole PDF file when ok
    std::string failure;  // why not, in words, when !ok
};

// Runs without a display: with no application object yet, it makes one for the call, on the
// "offscreen" platform unless QT_QPA_PLATFORM names one.
inline constexpr char kSheetPdfFunctionName[] = "tavro_print_sheet_pdf";
using SheetPdfFunction = void (*)(const SheetPdfJob* job, SheetPdf* out);

}  // namespace tavro
