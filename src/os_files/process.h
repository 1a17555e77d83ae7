// The process's own services: its arguments in UTF-8, standard streams that pass bytes
// unchanged, its folder, loadable modules, the local time.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace tavro::os {

// The arguments after the program's name, in UTF-8 (on Windows read from the wide command
// line, whatever the code page).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard input, output and error in binary: no LF is turned into CR LF, no byte dropped.
void UseBinaryStandardStreams();

// The folder of the running program, ending in its separator; empty when unknown.
std::string ProgramFolder();

// "libNAME.so", "NAME.dll": the file name of a loadable module called name.
std::string ModuleFileName(const std::string& name);

// Whether this build of the calculator can load the Qt printing module (not yet on Windows).
bool HasPrintingModuleBuild();

struct ModuleSymbol {
    void* address = nullptr;  // null on failure
    bool loaded = false;      // the module itself was found and loaded
    std::string failure;      // why not: the loader's words, or "PATH has no NAME"
};

// Loads the module at path for the rest of the run and finds name in it.
ModuleSymbol FindModuleSymbol(const std::string& path, const char* name);

bool FileExists(const std::string& path);

std::tm LocalTime(std::time_t when);

}  // namespace tavro::os
