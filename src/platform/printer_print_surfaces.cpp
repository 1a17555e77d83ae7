// QPrinter for the named printer behind the painter surface.
#include "platform/printer_print_surfaces.h"

#include <QPrinter>

#include "platform/painter_print_surface.h"

namespace tavro {
namespace {

class UnknownPrinterSurface final : public PrintSurface {
public:
    explicit UnknownPrinterSurface(QString name) : name_(std::move(name)) {}
    PrintFailure Begin(const PrintSettings&) override { return CannotStartPrinting(name_); }
    void Line(const QString&) override {}
    PrintFailure End() override { return std::nullopt; }

private:
    QString name_;
};

}  // namespace

std::unique_ptr<PrintSurface> PrinterPrintSurfaces::Open(const QString& printerName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(printerName);
    // Qt falls back to another printer or to a file when it does not know the name.
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != printerName) {
        return std::make_unique<UnknownPrinterSurface>(printerName);
    }
    printer->setFullPage(false);  // origin at the printable area's top-left corner
    printer->setDocName(QStringLiteral("仮定断面"));
    return std::make_unique<PainterPrintSurface>(std::move(printer), printerName, [](QPagedPaintDevice& device) {
        return static_cast<QPrinter&>(device).printerState() == QPrinter::Error;
    });
}

}  // namespace tavro
