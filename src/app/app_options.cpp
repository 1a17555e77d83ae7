// The desktop program's --help and --version, in the calculator's manner.
#include "app/app_options.h"

#include "program_version.h"

namespace tavro::app {

// Arguments are scanned in order and the first --help, -h or --version returns at once, so
// "--version --help" gives Version. A "--" ends the scan, so options after it are ignored. An
// empty list, or one with neither option, gives Run.
AppAction ParseAppOptions(std::span<const std::string_view> args)
{
    for (const std::string_view arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return AppAction::Help;
        if (arg == "--version") return AppAction::Version;
    }
    return AppAction::Run;
}

std::string AppHelpText()
{
    // The text is one literal made of adjacent pieces. It lists --help and --version, while
    // ParseAppOptions also accepts -h.
    return "usage: tavro_k9 [FILE.json]\n"
           "       tavro_k9 --help | --version\n"
           "\n"
           "Opens the start screen of the desktop program that works out the preliminary member\n"
           "sections of a steel-frame building of 1 to 7 stories: the scale and the loads are\n"
           "entered on screens, the chosen sections and their checks are shown on a drawing of the\n"
           "frame, and the result sheet is printed on A4 or written as a Shift-JIS text file.\n"
           "Only one copy runs at a time; a second start ends at once.\n"
           "\n"
           "FILE.json is a building file, the calculator's input as \"入力保存\" on the result screen\n"
           "writes it: the start screen's OK opens the scale screen filled with it, the load screen\n"
           "follows with its loads, and its sections are checked again after the calculation.\n"
           "A file the calculator refuses, larger than 1 MB or nested more than 64 levels deep,\n"
           "opens nothing: a message names the file and the reason.\n"
           "\n"
           "  --help          print this help\n"
           "  --version       print the version\n"
           "\n"
           "The help file 説明です.chm is looked for in the working folder, beside the program and\n"
           "in the installation's share/tavro_k9 folder. The calculation without screens is\n"
           "tavro_k9_calc.\n";
}

// Adjacent string literals join at compile time, so TAVRO_VERSION_TEXT has to expand to a string
// literal. The result is the name, a space, the version and a newline.
std::string AppVersionText() { return std::string(kProgramName) + " " TAVRO_VERSION_TEXT "\n"; }

}  // namespace tavro::app
