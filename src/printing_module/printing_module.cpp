// The printing module's factory export: the CUPS services and the printer surfaces.
#include "platform/printing_factory.h"

#include <string_view>

#include "platform/cups_printer_services.h"
#include "platform/printer_print_surfaces.h"

extern "C" __attribute__((visibility("default"))) void tavro_make_printing(tavro::PrintingServices* out) noexcept
{
    if (out == nullptr) return;
    try {
        tavro::PrintingServices made;
        made.printers = std::make_unique<tavro::CupsPrinterServices>();
        made.surfaces = std::make_unique<tavro::PrinterPrintSurfaces>();
        *out = std::move(made);
    } catch (...) {
        *out = {};  // out of memory: no printing, and nothing thrown into the program
    }
}

// The name the loader looks up and the function's type must stay in step.
static_assert(std::string_view(tavro::kPrintingFactoryName) == "tavro_make_printing");
[[maybe_unused]] static constexpr tavro::PrintingFactory kFactoryType = &tavro_make_printing;
