// The recording printer services.
#include "mocks/recording_printer_services.h"

namespace tavro {

void RecordingPrinterServices::SetDefaultPrinter(const PrinterEntry& printer)
{
    defaultsSet.push_back(printer);
    defaultName = printer.deviceName;
}

}  // namespace tavro
