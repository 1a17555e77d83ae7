// Print surfaces on the system's printers (QPrinter in the printer's own format).
#pragma once

#include "platform/print_surface.h"

namespace tavro {

// A surface for the named printer. A name the printing system does not know gives a
// surface whose Begin fails, so nothing is sent anywhere else.
class PrinterPrintSurfaces final : public PrintSurfaces {
public:
    std::unique_ptr<PrintSurface> Open(const QString& printerName) override;
};

}  // namespace tavro
