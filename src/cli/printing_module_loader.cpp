// The printing module loaded through the system's module loader, looked up by name.
#include "cli/printing_module_loader.h"

#include "os_files/process.h"

namespace tavro::cli {
namespace {

#ifndef TAVRO_MODULES_FROM_BIN
#define TAVRO_MODULES_FROM_BIN "../lib/tavro_k9"
#endif

// Beside the program (the build folder), else in the installation's module folder.
std::string ModulePath()
{
    const std::string file = os::ModuleFileName("tavro_printing");
    const std::string beside = os::ProgramFolder() + file;
    if (os::FileExists(beside)) return beside;
    return os::ProgramFolder() + TAVRO_MODULES_FROM_BIN + "/" + file;
}

}  // namespace

ModuleFunction FindPrintingModuleFunction(const char* name)
{
    const std::string module = ModulePath();
    // Loaded for the rest of the run: the module's code is in use until the program ends.
    const os::ModuleSymbol found = os::FindModuleSymbol(module, name);
    if (found.address == nullptr) {
        return {nullptr, found.loaded ? found.failure : "the printing module cannot be loaded: " + found.failure};
    }
    return {found.address, {}};
}

}  // namespace tavro::cli
