// The layers of src/: the real tree keeps them, and a small tree shows that each kind of
// forbidden include is caught.
#include "include_rules.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::layers {
namespace {

// Puts each breach on a line of its own, each line ending in a newline, so a failing expectation
// lists every breach in turn; an empty vector gives an empty string.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Runs every rule on the real tree under TAVRO_SOURCE_DIR/src; any breach fails the test and all
// of them are printed.
TEST(IncludeRules, SourceTreeKeepsTheLayers)
{
    const std::vector<std::string> breaches = IncludeRuleBreaches(std::filesystem::path(TAVRO_SOURCE_DIR) / "src");
    EXPECT_TRUE(breaches.empty()) << Joined(breaches);
}

// A tree shaped like src/ that keeps every rule; each case adds or replaces files in it.
const std::map<std::string, std::string> kLegalTree{
    {"model/state.h", ""},
    {"engine/calc.h", "#include \"model/state.h\"\n"},
    {"report/sheet.h", "#include <string>\n#include \"model/state.h\"\n"},
    {"building_file/file.h", "#include \"engine/calc.h\"\n"},
    {"optimise/search.h", "#include \"engine/calc.h\"\n#include \"model/state.h\"\n"},
    {"platform/print_surface.h", "#include <QString>\n"},
    {"platform/printers.h", "#include <QString>\n"},
    {"sheet_render/draw.h", "#include <QPainter>\n#include \"platform/print_surface.h\"\n#include \"report/sheet.h\"\n"},
    {"sheet_render/sheet_pdf_job.h", "#include \"model/state.h\"\n"},
    {"printing_module/entry.cpp", "#include \"platform/printers.h\"\n#include \"sheet_render/draw.h\"\n"},
    {"ui/screen.h", "#include <QWidget>\n#include \"building_file/file.h\"\n#include \"sheet_render/draw.h\"\n"},
    {"ui/screen.cpp", "#include \"ui/screen.h\"\n#include \"platform/printers.h\"\n#include \"optimise/search.h\"\n"},
    {"cli/main.cpp", "#include \"building_file/file.h\"\n#include \"report/sheet.h\"\n#include \"sheet_render/sheet_pdf_job.h\"\n"},
    {"app/main.cpp", "#include \"ui/screen.h\"\n#include \"platform/printers.h\"\n"},
};

// One variant of the legal tree and the text its check must report; the case's name also becomes
// the test's name.
struct BreachCase {
    const char* name;
    std::map<std::string, std::string> files;  // added to the legal tree, or replacing its file
    const char* breach;                        // part of the breach reported; empty: none
};

// The first case, with no files and an empty breach, proves that the legal tree reports nothing;
// each other case adds one file (mostly a more.cpp or more.h) or replaces one. An included header
// need not exist: cli/main.h and printing_module/entry.h are not in the tree, but their folders
// are, so the check still treats them as the project's own. In "cli includes a header that
// includes Qt further down", the replaced sheet_pdf_job.h now includes draw.h, which includes
// QPainter, so the unchanged cli/main.cpp reaches Qt.
const BreachCase kCases[] = {
    {"legal tree", {}, ""},
    {"ui includes cli", {{"ui/more.cpp", "#include \"cli/main.h\"\n"}}, "ui/more.cpp: includes cli/main.h: ui may not include cli"},
    {"cli includes ui", {{"cli/more.cpp", "#include \"ui/screen.h\"\n"}}, "cli may not include ui"},
    {"platform includes model", {{"platform/more.cpp", "#include \"model/state.h\"\n"}}, "platform may not include model"},
    {"platform includes engine", {{"platform/more.cpp", "#include \"engine/calc.h\"\n"}}, "platform may not include engine"},
    {"platform includes report", {{"platform/more.cpp", "#include \"report/sheet.h\"\n"}}, "platform may not include report"},
    {"platform includes building_file", {{"platform/more.cpp", "#include \"building_file/file.h\"\n"}},
     "platform may not include building_file"},
    {"platform includes sheet_render", {{"platform/more.cpp", "#include \"sheet_render/sheet_pdf_job.h\"\n"}},
     "platform may not include sheet_render"},
    {"platform includes printing_module", {{"platform/more.cpp", "#include \"printing_module/entry.h\"\n"}},
     "platform may not include printing_module"},
    {"platform includes ui", {{"platform/more.cpp", "#include \"ui/screen.h\"\n"}}, "platform may not include ui"},
    {"engine includes a folder that uses Qt", {{"engine/more.cpp", "#include \"platform/printers.h\"\n"}},
     "engine is Qt-free and platform uses Qt"},
    {"building_file includes a Qt-free header of a folder that uses Qt",
     {{"building_file/more.cpp", "#include \"sheet_render/sheet_pdf_job.h\"\n"}}, "building_file is Qt-free and sheet_render uses Qt"},
    {"model includes a Qt header", {{"model/more.h", "#include <QString>\n"}}, "model/more.h: includes a Qt header in a Qt-free folder"},
    {"cli includes a Qt header", {{"cli/more.cpp", "#include <QtCore/QString>\n"}}, "cli/more.cpp: includes a Qt header"},
    {"cli includes a header that includes Qt further down",
     {{"sheet_render/sheet_pdf_job.h", "#include \"sheet_render/draw.h\"\n"}},
     "cli/main.cpp: includes sheet_render/sheet_pdf_job.h: it includes a Qt header on the way"},
    {"cli includes more of sheet_render than the PDF job", {{"cli/more.cpp", "#include \"sheet_render/draw.h\"\n"}},
     "cli may not include sheet_render"},
    {"ui includes app", {{"ui/more.cpp", "#include \"app/options.h\"\n"}}, "ui may not include app"},
    {"engine includes report", {{"engine/more.cpp", "#include \"report/sheet.h\"\n"}}, "engine may not include report"},
    {"engine includes the optimiser", {{"engine/more.cpp", "#include \"optimise/search.h\"\n"}},
     "engine may not include optimise"},
    {"building_file includes the optimiser", {{"building_file/more.cpp", "#include \"optimise/search.h\"\n"}},
     "building_file may not include optimise"},
    {"sheet_render includes more of platform than the print surface",
     {{"sheet_render/more.cpp", "#include \"platform/printers.h\"\n"}}, "sheet_render may not include platform"},
    {"a folder with no layer", {{"extras/more.h", ""}}, "extras/more.h: folder extras has no layer"},
};

// googletest finds this overload through the argument's namespace and prints a failing parameter
// by its case name instead of its raw bytes.
void PrintTo(const BreachCase& c, std::ostream* out) { *out << c.name; }

// A parameterised fixture with no state of its own; each instance gets one BreachCase.
class IncludeRuleCase : public testing::TestWithParam<BreachCase> {};

TEST_P(IncludeRuleCase, ReportsTheBreach)
{
    const BreachCase& c = GetParam();
    // A folder of the case's own process: the cases, and other checkouts' runs, go side by side.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A folder per process id under googletest's temporary folder, with one subfolder per test
    // name below it.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("tavro_include_rules_" + std::to_string(::getpid()));
    const std::filesystem::path root = folder / test;
    // Clears whatever an earlier case or run with the same process id left, so the tree holds only
    // this case's files.
    std::filesystem::remove_all(folder);
    std::map<std::string, std::string> tree = kLegalTree;
    // A path already in the legal tree has its text replaced; any other path is added.
    for (const auto& [path, text] : c.files) tree[path] = text;
    for (const auto& [path, text] : tree) {
        // Creates each file's folder, such as model/, so that the check sees the folder as part of
        // the tree.
        std::filesystem::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the check reads it.
        std::ofstream(root / path) << text;
    }
    const std::vector<std::string> breaches = IncludeRuleBreaches(root);
    // The tree is removed before any expectation, so a failing case leaves no files behind.
    std::filesystem::remove_all(folder);
    if (std::string(c.breach).empty()) {
        EXPECT_TRUE(breaches.empty()) << Joined(breaches);
        return;
    }
    // The expected text only has to appear inside some reported line; other breaches the same file
    // causes, such as "engine may not include platform", do not matter.
    const bool found = std::any_of(breaches.begin(), breaches.end(),
                                   [&](const std::string& b) { return b.find(c.breach) != std::string::npos; });
    EXPECT_TRUE(found) << "expected: " << c.breach << "\nreported:\n" << Joined(breaches);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_':
// "ui includes cli" is named "ui_includes_cli".
INSTANTIATE_TEST_SUITE_P(Tree, IncludeRuleCase, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

}  // namespace
}  // namespace tavro::layers
