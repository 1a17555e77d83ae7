// Printer services for tests: a fixed list and default; every change of the default is kept
// and takes effect.
#pragma once

#include <QString>
#include <vector>

#include "platform/printer_services.h"

namespace tavro {

class RecordingPrinterServices final : public PrinterServices {
public:
    std::vector<PrinterEntry> InstalledPrinters() override { return printers; }
    QString DefaultPrinterName() override { return defaultName; }
    void SetDefaultPrinter(const PrinterEntry& printer) override;

    std::vector<PrinterEntry> printers;
    QString defaultName;
    std::vector<PrinterEntry> defaultsSet;  // every SetDefaultPrinter call, in order
};

}  // namespace tavro
