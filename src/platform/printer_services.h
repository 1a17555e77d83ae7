// The installed printers and the default printer, behind one small interface: the program
// lists the printers, reads which one is the default and makes another one the default
// (the printer the user's next print goes to). The tests have a recording twin.
#pragma once

#include <QString>
#include <vector>

namespace tavro {

struct PrinterEntry {
    QString deviceName;  // the printer's name
    QString driverName;  // make and model of its driver
    QString port;        // where it is connected (device address)
    bool operator==(const PrinterEntry&) const = default;
};

class PrinterServices {
public:
    virtual ~PrinterServices() = default;
    // Installed printers in the system's order; empty when there are none or the printing
    // system cannot be reached.
    virtual std::vector<PrinterEntry> InstalledPrinters() = 0;
    // Name of the default printer; empty when there is none.
    virtual QString DefaultPrinterName() = 0;
    // Makes the printer the default. Reports nothing: a change that does not take is not noticed.
    virtual void SetDefaultPrinter(const PrinterEntry& printer) = 0;
};

}  // namespace tavro
