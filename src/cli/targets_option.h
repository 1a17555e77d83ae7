// The calculator's --targets option: "drift=200,stiffness=0.6,strength=1.5", any subset.
#pragma once

#include <string>
#include <string_view>

#include "engine/design_judgement.h"

namespace tavro::cli {

// Sets the named limits in targets; false with a message naming the bad key or value.
bool ParseTargets(std::string_view text, DesignTargets& targets, std::string& error);

}  // namespace tavro::cli
