// Finding a function of the printing module from the calculator: the module is loaded with
// the system's module loader from beside the program (the build folder), else from the installation's module
// folder, on the first call only, and stays loaded until the program ends.
#pragma once

#include <string>

namespace tavro::cli {

struct ModuleFunction {
    void* function = nullptr;
    std::string failure;  // why there is none: the module cannot be loaded or lacks the name
};

ModuleFunction FindPrintingModuleFunction(const char* name);

}  // namespace tavro::cli
