// Process services on POSIX systems: arguments and streams are bytes already.
#include "os_files/process.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

namespace tavro::os {

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    std::vector<std::string> args;
    // Starts at 1 to skip the program's name; the bytes are copied unchanged, with no check that
    // they are UTF-8.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

// Nothing to do, since POSIX streams never turn LF into CR LF.
void UseBinaryStandardStreams() {}

std::string ProgramFolder()
{
    std::array<char, 4096> buffer{};
    // Reads the running executable's path from Linux's /proc. readlink writes no terminating null,
    // so the returned length builds the string; a failure or empty result gives an empty folder.
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    std::string path(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    // The trailing slash is kept: "/opt/t/bin/calc" gives "/opt/t/bin/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ModuleFileName(const std::string& name) { return "lib" + name + ".so"; }

bool HasPrintingModuleBuild() { return true; }

ModuleSymbol FindModuleSymbol(const std::string& path, const char* name)
{
    // RTLD_NOW resolves every symbol at load time, so a missing one fails here; the handle is
    // never closed, so the module stays loaded for the run.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        return {nullptr, false, why ? why : path};
    }
    void* symbol = dlsym(handle, name);
    // loaded is true here because the module was found and only the symbol is missing.
    if (symbol == nullptr) return {nullptr, true, path + " has no " + name};
    return {symbol, true, {}};
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::tm LocalTime(std::time_t when)
{
    std::tm local{};
    // localtime_r writes into local rather than into shared static storage.
    localtime_r(&when, &local);
    return local;
}

}  // namespace tavro::os
