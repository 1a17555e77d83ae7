// The printer services and print surfaces of the program, loaded on first use: nothing of
// the printing system (CUPS, Qt's printer support) is loaded until the printer screen first
// lists the printers or opens a surface; then the printing module is loaded from the given
// folder (the program's own) and every call goes to its services.
#pragma once

#include <QLibrary>
#include <QString>
#include <optional>

#include "platform/printing_factory.h"

namespace tavro {

// When the module cannot be loaded there are no printers and no default, a change of the
// default does nothing, and an opened surface's Begin fails, saying why the module did not
// load. The module stays loaded until the program ends.
class LazyPrinting final : public PrinterServices, public PrintSurfaces {
public:
    explicit LazyPrinting(QString moduleFolder);

    std::vector<PrinterEntry> InstalledPrinters() override;
    QString DefaultPrinterName() override;
    void SetDefaultPrinter(const PrinterEntry& printer) override;
    std::unique_ptr<PrintSurface> Open(const QString& printerName) override;

    // Why the module is not there (loads it first if not yet tried); none once it is loaded.
    std::optional<QString> LoadFailure();
    // Another function the module exports, by name (loads the module first); null when the
    // module cannot be loaded (LoadFailure says why) or has no such function (*failure says).
    QFunctionPointer Resolve(const char* name, QString* failure);

private:
    // The module's services, loading it on the first call; false when it cannot be loaded.
    bool Load();

    QString moduleFolder_;
    QLibrary library_;  // declared before the services: their code lives in it
    bool tried_ = false;
    std::optional<QString> failure_;
    PrintingServices services_;
};

// The folder to load the printing module from: the program's own folder when the module is
// there (the build folder), else the module folder of the installation the program belongs
// to when it is there, else the program's folder (the load then fails and says so).
QString PrintingModuleFolder(const QString& programFolder);

}  // namespace tavro
