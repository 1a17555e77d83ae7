// What the printing module (libtavro_printing.so beside the program) gives the program: the
// CUPS printer services and the QPrinter print surfaces, built apart so that the program
// starts without the printing libraries and loads them when the printer screen first asks
// for a printer. The program looks up the factory below by name; it throws nothing. (The
// module's other export, the sheet as PDF for the calculator, is in sheet_render/sheet_pdf_job.h.)
#pragma once

#include <memory>

#include "platform/print_surface.h"
#include "platform/printer_services.h"

namespace tavro {

// What the module gives: both members set, or both null when it could not make them.
struct PrintingServices {
    std::unique_ptr<PrinterServices> printers;
    std::unique_ptr<PrintSurfaces> surfaces;
};

// The module's base name (QLibrary adds "lib" and ".so") and its printing factory.
inline constexpr char kPrintingModuleName[] = "tavro_printing";
inline constexpr char kPrintingFactoryName[] = "tavro_make_printing";
using PrintingFactory = void (*)(PrintingServices* out);

}  // namespace tavro
