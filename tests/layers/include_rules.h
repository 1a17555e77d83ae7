// The layers of src/ as a rule on #include lines: which folder may include which, written
// down once in include_rules.cpp, and the checks that read a source tree against it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavro::layers {

// Every include of the tree under root (a folder shaped like src/) that breaks the layers,
// one line each ("ui/a.cpp: includes cli/b.h: ui may not include cli"); empty when none does.
std::vector<std::string> IncludeRuleBreaches(const std::filesystem::path& root);

}  // namespace tavro::layers
