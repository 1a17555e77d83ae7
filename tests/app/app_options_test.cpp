// The desktop program's --help and --version: read before anything else, answered without
// a window (no display needed), in the calculator's manner and with its version.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.h"
#include "cli/calc_options.h"

namespace tavro::app {
namespace {

// Each case gives the arguments after the program name and the action expected. On failure, the
// case's label is printed with it.
TEST(AppOptions, HelpAndVersionAreFoundAmongTheToolkitsArguments)
{
    struct Case {
        const char* what;
        std::vector<std::string_view> args;
        AppAction action;
    };
    // The cases show the rules. Toolkit options and their values are passed over. The first of
    // help or version wins. After "--", words are file names. Only exact words count as options.
    const Case cases[] = {
        {"no arguments", {}, AppAction::Run},
        {"toolkit options only", {"-platform", "offscreen", "-style", "fusion"}, AppAction::Run},
        {"a file to open", {"building.k9.json"}, AppAction::Run},
        {"--help", {"--help"}, AppAction::Help},
        {"-h", {"-h"}, AppAction::Help},
        {"--version", {"--version"}, AppAction::Version},
        {"after toolkit options", {"-platform", "offscreen", "--version"}, AppAction::Version},
        {"the first of the two decides", {"--version", "--help"}, AppAction::Version},
        {"the first of the two decides, reversed", {"-h", "--version"}, AppAction::Help},
        {"after -- it is a file name", {"--", "--help"}, AppAction::Run},
        {"a longer word is no option", {"--helpful", "--versions"}, AppAction::Run},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseAppOptions(c.args), c.action) << c.what;
}

TEST(AppOptions, TextsMatchTheCalculators)
{
    const std::string version = AppVersionText();
    const std::string calcVersion = cli::VersionText();
    ASSERT_TRUE(version.starts_with("tavro_k9 ")) << version;
    ASSERT_TRUE(calcVersion.starts_with("tavro_k9_calc ")) << calcVersion;
    // What follows "tavro_k9 " must equal what follows "tavro_k9_calc ", so both programs report
    // one version.
    EXPECT_EQ(version.substr(std::string_view("tavro_k9 ").size()),
              calcVersion.substr(std::string_view("tavro_k9_calc ").size()))
        << "the two programs give different versions";

    const std::string help = AppHelpText();
    EXPECT_TRUE(help.starts_with("usage: tavro_k9 [FILE.json]\n       tavro_k9 --help | --version\n")) << help;
    // Two leading spaces and a trailing space are needed for a match. The usage line's " --help |"
    // does not count, so each option needs its own description line.
    for (const char* option : {"  --help ", "  --version "}) {
        EXPECT_NE(help.find(option), std::string::npos) << option << " not described";
    }
    EXPECT_EQ(help.back(), '\n');
}

// Runs the command through the shell and collects its standard output to the end. A failed popen
// returns a marker string instead. A non-zero status is appended to the output, so the comparisons
// fail and show the status.
std::string Output(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "popen failed";
    std::array<char, 4096> buffer{};
    // fread returns 0 at end of file or on error, which ends the loop.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return status == 0 ? out : out + "[exit status " + std::to_string(status) + "]";
}

// The program itself: with no display to open a window on, a window would fail the run.
TEST(AppOptions, TheProgramAnswersWithoutADisplay)
{
    // The display variables are removed and xcb is forced, so any attempt to open a window fails
    // the run. The program path is single-quoted for the shell.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" TAVRO_K9_PROGRAM "' ";
    // 2>&1 folds standard error into the compared text, so anything printed there breaks the exact
    // match.
    EXPECT_EQ(Output(noDisplay + "--version 2>&1"), AppVersionText());
    EXPECT_EQ(Output(noDisplay + "--help 2>&1"), AppHelpText());
    // "-platform xcb" comes before -h, so the toolkit option and its value must be passed over
    // before help is found.
    EXPECT_EQ(Output(noDisplay + "-platform xcb -h 2>&1"), AppHelpText());
}

}  // namespace
}  // namespace tavro::app
