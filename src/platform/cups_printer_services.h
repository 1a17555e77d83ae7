// The printer services of the system's printing service (CUPS): the destinations it lists,
// its default destination, and a change of the user's default destination.
#pragma once

#include "platform/printer_services.h"

namespace tavro {

// Printers are the destinations without an instance name, in the order CUPS gives them.
// Making one the default writes the user's destination options (as lpoptions -d does),
// which is where the user's next print goes. When CUPS does not answer there are no
// printers and no default, and nothing is changed.
class CupsPrinterServices final : public PrinterServices {
public:
    std::vector<PrinterEntry> InstalledPrinters() override;
    QString DefaultPrinterName() override;
    void SetDefaultPrinter(const PrinterEntry& printer) override;
};

}  // namespace tavro
