// The printing module loaded with dlopen, looked up by name.
#include "cli/printing_module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

namespace tavro::cli {
namespace {

constexpr char kModuleFile[] = "libtavro_printing.so";
#ifndef TAVRO_MODULES_FROM_BIN
#define TAVRO_MODULES_FROM_BIN "../lib/tavro_k9"
#endif

// The folder of the running program, with a trailing '/'; empty when it cannot be found.
std::string ProgramFolder()
{
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    std::string path(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Beside the program (the build folder), else in the installation's module folder.
std::string ModulePath()
{
    const std::string beside = ProgramFolder() + kModuleFile;
    if (access(beside.c_str(), F_OK) == 0) return beside;
    return ProgramFolder() + TAVRO_MODULES_FROM_BIN + "/" + kModuleFile;
}

}  // namespace

ModuleFunction FindPrintingModuleFunction(const char* name)
{
    const std::string module = ModulePath();
    // Loaded for the rest of the run: the module's code is in use until the program ends.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        return {nullptr, "the printing module cannot be loaded: " + std::string(why ? why : module)};
    }
    void* function = dlsym(handle, name);
    if (function == nullptr) return {nullptr, module + " has no " + name};
    return {function, {}};
}

}  // namespace tavro::cli
