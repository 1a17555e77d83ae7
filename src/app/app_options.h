// The desktop program's own command-line options, read before any window or toolkit exists:
// tavro_k9 --help | --version print their text and end; everything else goes on to the toolkit.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavro::app {

inline constexpr std::string_view kProgramName = "tavro_k9";

enum class AppAction { Run, Help, Version };

// args without the program name. The first of --help (-h) and --version decides; "--" ends
// the options; any other argument is left to the toolkit.
AppAction ParseAppOptions(std::span<const std::string_view> args);

std::string AppHelpText();     // usage, what the program does, options
std::string AppVersionText();  // "tavro_k9 " + the version text (program_version.h) + "\n"

}  // namespace tavro::app
