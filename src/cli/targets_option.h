// The calculator's --targets option: NAME=VALUE,... for any of the design limits.
#pragma once

#include <string>
#include <string_view>

#include "engine/design_judgement.h"

namespace tavro::cli {

// "drift=200,stiffness=0.6,strength=1.5": every limit at its default, as --targets writes it.
std::string DefaultTargetsText();

// Sets the named limits in targets; false with a message naming the bad key or value.
bool ParseTargets(std::string_view text, DesignTargets& targets, std::string& error);

}  // namespace tavro::cli
