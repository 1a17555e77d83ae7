// What the help pages say against what the program holds: every finish and use text they
// quote is a text of the load screen's lists and shows with its blanks, and the section
// table agrees with the catalogue the program selects from.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/load_tables.h"
#include "model/section_catalogue.h"
#include "platform/chm_file.h"
#include "platform/chm_help_viewer.h"
#include "program_version.h"

namespace tavro {
namespace {

const std::string kHelpFile = TAVRO_HELP_FILE;

std::string Page(const ChmFile& file, const std::string& path)
{
    const auto bytes = file.Read(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The texts of every match's first group.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[1]);
    }
    return found;
}

template <typename Item>
void AddTexts(std::map<std::string, std::set<std::string>>& lists, const char* name, std::span<const Item> items)
{
    for (const Item& item : items) lists[name].insert(std::string(item.text));
}

TEST(HelpPages, EveryQuotedListTextIsOneOfTheListsAndShowsWithItsBlanks)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    std::map<std::string, std::set<std::string>> lists;
    AddTexts(lists, "roof finish", RoofFinishes());
    AddTexts(lists, "roof use", RoofUses());
    AddTexts(lists, "floor finish", FloorFinishes());
    AddTexts(lists, "floor use", FloorUses());
    std::set<std::string> allTexts;
    for (const auto& [name, texts] : lists) allTexts.insert(texts.begin(), texts.end());

    // List texts are marked <span class="item"> in the pages; each must be a list text.
    const std::regex item(R"re(<span class="item">([^<]*)</span>)re");
    const char* pages[] = {"/index.html",   "/start.html",  "/scale_input.html", "/load_input.html", "/calculation.html",
                           "/sections.html", "/result.html", "/sheet.html",       "/calculator.html", "/rules.html",
                           "/worked_example.html"};
    for (const char* page : pages) {
        const std::string html = Page(file, page);
        EXPECT_FALSE(html.empty()) << page << " is not in the help file";
        for (const std::string& text : Matches(html, item)) {
            EXPECT_TRUE(allTexts.count(text)) << page << " quotes \"" << text << "\", which is in no list";
        }
    }

    // The load input page gives every text of every list, and shows it as the list holds it.
    const std::vector<std::string> quoted = Matches(Page(file, "/load_input.html"), item);
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kHelpFile), folder.filePath(kHelpFileName)));
    ChmHelpViewer viewer({folder.path()});
    viewer.ShowDefaultTopic(nullptr, kHelpFileName);
    ASSERT_NE(viewer.browser(), nullptr);
    viewer.browser()->setSource(viewer.browser()->source().resolved(QUrl("load_input.html")));
    const QString shown = viewer.browser()->toPlainText();
    for (const auto& [name, texts] : lists) {
        for (const std::string& text : texts) {
            EXPECT_NE(std::find(quoted.begin(), quoted.end(), text), quoted.end())
                << "the load input page does not give the " << name << " \"" << text << "\"";
            EXPECT_TRUE(shown.contains(QString::fromStdString(text)))
                << "the load input page does not show the " << name << " \"" << text << "\" as the list holds it";
        }
    }
}

// The pages take the program's version from the build: the sheet's title and the version
// screen's line as the programs show them, and no placeholder left unfilled.
TEST(HelpPages, TheVersionIsTheProgramsOwn)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    EXPECT_NE(Page(file, "/sheet.html").find("TAVRO_K9 [Ver." TAVRO_VERSION_TEXT "]"), std::string::npos);
    EXPECT_NE(Page(file, "/start.html").find("Ver." TAVRO_VERSION_SERIES), std::string::npos);
    for (const char* page : {"/index.html", "/start.html", "/sheet.html", "/calculator.html", "/result.html"}) {
        EXPECT_EQ(Page(file, page).find("@TAVRO_"), std::string::npos) << page;
    }
}

// "H-150x75x5x7    " as the help writes it: without the blanks that pad it to 16 columns.
std::string Trimmed(std::string_view name)
{
    const auto end = name.find_last_not_of(' ');
    return std::string(name.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string Number(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Text that a regular expression matches literally.
std::string Literal(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (std::string_view(".()[]{}*+?^$|\\").find(c) != std::string_view::npos) escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}

TEST(HelpPages, TheSectionTableAgreesWithTheCatalogueRowByRowNumber)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    const std::string html = Page(file, "/sections.html");
    ASSERT_FALSE(html.empty());
    // One row of the help's table for each catalogue row, "(...以下)" and "(...以上)" included,
    // numbered as the calculator's input numbers them: the cells the program uses, and any
    // text in the two girder cells it does not (Zx and the ratio, for comparison).
    const std::string any = "[^<]*";
    const auto row = [&any](std::initializer_list<std::string> cells) {
        std::string pattern = "<tr>";
        for (const std::string& cell : cells) pattern += "<td>" + (cell == any ? cell : Literal(cell)) + "</td>";
        return pattern + "</tr>";
    };
    std::vector<std::string> expected;
    const auto girders = GirderCatalogue();
    for (std::size_t r = 0; r < girders.size(); ++r) {
        const GirderRow& g = girders[r];
        expected.push_back(row({std::to_string(r + 1), Trimmed(g.name), Number(g.modulus), any, any,
                                Number(g.inertia), Number(g.radiusY), Number(g.plasticModulus)}));
    }
    const auto columns = ColumnCatalogue();
    for (std::size_t r = 0; r < columns.size(); ++r) {
        const ColumnRow& c = columns[r];
        expected.push_back(row({std::to_string(r + 1), Trimmed(c.name), Number(c.modulus), Number(c.inertia),
                                Number(c.plasticModulus), Number(c.area)}));
    }
    for (const std::string& pattern : expected) {
        EXPECT_TRUE(std::regex_search(html, std::regex(pattern))) << "no row " << pattern;
    }
}

}  // namespace
}  // namespace tavro
