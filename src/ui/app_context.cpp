// The application object.
#include "ui/app_context.h"

#include "ui/fault_rule.h"

namespace tavro {

AppContext::AppContext(Platform services, ModalRunner& modalRunner)
    : platform(services), screens(*this, modalRunner)
{
}

AppContext::~AppContext() = default;

void AppContext::EndProgram()
{
    // End steps run before the flag is set and the screens unload; quit is skipped if the program
    // never set it.
    for (const auto& step : atProgramEnd) RunStep(step);
    programEnded = true;
    screens.UnloadAll();
    if (quit) quit();
}

}  // namespace tavro
