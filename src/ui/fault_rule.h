// The fault rule of the computing handlers: a step that faults is abandoned and the next
// one runs, with no message and no roll-back. Write such a handler as a list of steps:
//   RunSteps({[&] { ... step 1 ... }, [&] { ... step 2 ... }});
// A step faults by throwing (std::out_of_range from .at(), a failed conversion, ...);
// nothing thrown leaves RunStep.
#pragma once

#include <functional>
#include <initializer_list>

namespace tavro {

// Runs one step; true when it ran to its end.
bool RunStep(const std::function<void()>& step) noexcept;

void RunSteps(std::initializer_list<std::function<void()>> steps) noexcept;

}  // namespace tavro
