// Loading the printing module on the first call, and printing without it.
#include "platform/lazy_printing.h"

#include <QDir>
#include <QFileInfo>

#include "platform/install_layout.h"

namespace tavro {
namespace {

// Every load failure reaches the user in this form: the fixed text, then the reason on a line of
// its own.
QString ModuleMissing(const QString& reason)
{
    return QStringLiteral("印刷の機能を読み込めないため、印刷できません。\n%1").arg(reason);
}

// The surface when the module is not there: nothing can be printed.
class UnavailableSurface final : public PrintSurface {
public:
    explicit UnavailableSurface(QString reason) : reason_(std::move(reason)) {}
    // Begin and End both return the reason, so a caller that checks only one of them still learns
    // why nothing printed.
    PrintFailure Begin(const PrintSettings&) override { return reason_; }
    void Line(const QString&) override {}
    PrintFailure End() override { return reason_; }

private:
    QString reason_;
};

}  // namespace

LazyPrinting::LazyPrinting(QString moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

// tried_ limits loading to one attempt; later calls return the stored outcome, so a module that
// appears after a failed load is not picked up until restart.
bool LazyPrinting::Load()
{
    if (tried_) return !failure_;
    tried_ = true;
    library_.setFileName(QDir(moduleFolder_).filePath(QString::fromLatin1(kPrintingModuleName)));
    // QLibrary::resolve loads the library first if needed; when loading or lookup fails, the
    // result is null and errorString says why.
    auto factory = reinterpret_cast<PrintingFactory>(library_.resolve(kPrintingFactoryName));
    if (factory != nullptr) factory(&services_);
    if (factory == nullptr) {
        failure_ = ModuleMissing(library_.errorString());
    } else if (!services_.printers || !services_.surfaces) {
        services_ = {};
        failure_ = ModuleMissing(QStringLiteral("%1: no printing services").arg(library_.fileName()));
    }
    return !failure_;
}

// Example: for programFolder /opt/x/bin without the module beside it, the next folder tried is
// /opt/x/lib/tavro_k9 under the default layout, since cleanPath folds the "..".
QString PrintingModuleFolder(const QString& programFolder)
{
    const QString fileName = QStringLiteral("lib%1.so").arg(QString::fromLatin1(kPrintingModuleName));
    for (const QString& folder : {programFolder, InstalledModuleFolder(programFolder)}) {
        if (QFileInfo(QDir(folder).filePath(fileName)).isFile()) return folder;
    }
    return programFolder;
}

std::optional<QString> LazyPrinting::LoadFailure()
{
    // Load's result is not needed: failure_ alone carries the outcome.
    Load();
    return failure_;
}

std::vector<PrinterEntry> LazyPrinting::InstalledPrinters()
{
    return Load() ? services_.printers->InstalledPrinters() : std::vector<PrinterEntry>{};
}

QString LazyPrinting::DefaultPrinterName() { return Load() ? services_.printers->DefaultPrinterName() : QString(); }

void LazyPrinting::SetDefaultPrinter(const PrinterEntry& printer)
{
    if (Load()) services_.printers->SetDefaultPrinter(printer);
}

std::unique_ptr<PrintSurface> LazyPrinting::Open(const QString& printerName)
{
    // failure_ is always set when Load returns false, so the dereference holds.
    if (!Load()) return std::make_unique<UnavailableSurface>(*failure_);
    return services_.surfaces->Open(printerName);
}

QFunctionPointer LazyPrinting::Resolve(const char* name, QString* failure)
{
    if (!Load()) {
        if (failure) *failure = *failure_;
        return nullptr;
    }
    const QFunctionPointer function = library_.resolve(name);
    // A missing symbol leaves the module loaded and failure_ untouched; only *failure reports it.
    if (function == nullptr && failure) *failure = ModuleMissing(library_.errorString());
    return function;
}

}  // namespace tavro
