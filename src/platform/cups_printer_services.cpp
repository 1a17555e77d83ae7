// CUPS destinations as the program's printer list and default printer.
#include "platform/cups_printer_services.h"

#include <cups/cups.h>

#include <span>

namespace tavro {
namespace {

// The destinations of the default server; freed when the list goes out of scope.
class Destinations {
public:
    // cupsGetDests2 fills dests_ and returns the count; the destructor frees both together.
    Destinations() { count_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
    ~Destinations() { cupsFreeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    std::span<cups_dest_t> All() const
    {
        // A missing list, or a count of zero or less, gives an empty span, so every loop runs zero
        // times when CUPS does not answer.
        if (dests_ == nullptr || count_ <= 0) return {};
        return {dests_, static_cast<std::size_t>(count_)};
    }
    cups_dest_t* Data() const { return dests_; }
    int Count() const { return count_; }

private:
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

// A destination with an instance name is an option set of a printer, not a printer of its own, so
// only base destinations count.
bool IsPrinter(const cups_dest_t& dest) { return dest.name != nullptr && dest.instance == nullptr; }

QString Option(const cups_dest_t& dest, const char* name)
{
    // An option the destination lacks gives an empty text.
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

}  // namespace

std::vector<PrinterEntry> CupsPrinterServices::InstalledPrinters()
{
    Destinations dests;
    std::vector<PrinterEntry> printers;
    for (const cups_dest_t& dest : dests.All()) {
        if (!IsPrinter(dest)) continue;
        printers.push_back({QString::fromUtf8(dest.name), Option(dest, "printer-make-and-model"),
                            Option(dest, "device-uri")});
    }
    return printers;
}

QString CupsPrinterServices::DefaultPrinterName()
{
    Destinations dests;
    for (const cups_dest_t& dest : dests.All()) {
        // The first destination flagged as default wins. When that is an instance, its printer's
        // name is returned.
        if (dest.is_default && dest.name != nullptr) return QString::fromUtf8(dest.name);
    }
    return {};
}

void CupsPrinterServices::SetDefaultPrinter(const PrinterEntry& printer)
{
    Destinations dests;
    const QByteArray name = printer.deviceName.toUtf8();
    bool found = false;
    // The name must still be a base destination before anything is changed.
    for (const cups_dest_t& dest : dests.All()) found = found || (IsPrinter(dest) && name == dest.name);
    if (!found) return;  // not (or no longer) a printer of this system: nothing to write
    // Only that printer's base entry is flagged default; every other entry, instances included, is
    // cleared. The whole list is then written back.
    for (cups_dest_t& dest : dests.All()) dest.is_default = IsPrinter(dest) && name == dest.name ? 1 : 0;
    (void)cupsSetDests2(CUPS_HTTP_DEFAULT, dests.Count(), dests.Data());
}

}  // namespace tavro
