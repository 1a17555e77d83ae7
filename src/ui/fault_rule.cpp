// Fault-rule step runner.
#include "ui/fault_rule.h"

namespace tavro {

bool RunStep(const std::function<void()>& step) noexcept
{
    try {
        // An empty function is skipped and still counts as a step run to its end.
        if (step) step();
        return true;
    } catch (...) {
        return false;
    }
}

void RunSteps(std::initializer_list<std::function<void()>> steps) noexcept
{
    // The result is dropped, so a faulting step never stops the ones after it.
    for (const auto& step : steps) RunStep(step);
}

}  // namespace tavro
