// Process services on Windows: the wide command line, binary streams, LoadLibraryW.
#include "os_files/process.h"

#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "os_files/error_text.h"
#include "os_files/wide_text_windows.h"

namespace tavro::os {

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    int count = 0;
    // Parses the wide command line instead of argv, so characters outside the active code page
    // survive.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    // If parsing fails, the narrow argv is used as it stands.
    if (wide == nullptr) {
        for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
        return args;
    }
    // Index 0 is the program's name; LocalFree releases the array that CommandLineToArgvW
    // allocated.
    for (int i = 1; i < count; ++i) args.push_back(Utf8Text(wide[i]));
    LocalFree(wide);
    return args;
}

void UseBinaryStandardStreams()
{
    // _O_BINARY stops the C runtime's LF and CR LF translation on each of the three streams.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::string ProgramFolder()
{
    // 32768 wide characters is enough for the longest extended-length path. A length equal to the
    // buffer size means the path was cut short, so it is treated as unknown.
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return {};
    path.resize(length);
    // Either separator is accepted, and the folder keeps its trailing separator.
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::string() : Utf8Text(path.substr(0, slash + 1));
}

std::string ModuleFileName(const std::string& name) { return name + ".dll"; }

bool HasPrintingModuleBuild() { return false; }

ModuleSymbol FindModuleSymbol(const std::string& path, const char* name)
{
    // The module is never freed, so it stays loaded for the run.
    const HMODULE module = LoadLibraryW(WideText(path).c_str());
    // The Windows error code is turned into an errno value so that ErrorText gives the same words
    // as on POSIX.
    if (module == nullptr) return {nullptr, false, path + ": " + ErrorText(ErrnoOfWindowsError(GetLastError()))};
    const FARPROC symbol = GetProcAddress(module, name);
    if (symbol == nullptr) return {nullptr, true, path + " has no " + name};
    return {reinterpret_cast<void*>(symbol), true, {}};
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesW(WideText(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::tm LocalTime(std::time_t when)
{
    std::tm local{};
    // localtime_s takes the result first, in Microsoft's argument order.
    localtime_s(&local, &when);
    return local;
}

}  // namespace tavro::os
