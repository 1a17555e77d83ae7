// Every command and option is documented: each command button's text of every screen the
// program registers (from the screens' layout tables) and each option the calculator's --help
// lists must appear on some page of the compiled help file, the pages reached from its default
// topic. Button texts are compared without blanks and line breaks, as the screens wrap and
// space them; options as whole words. The check itself is shown to catch a text taken out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/calc_options.h"
#include "platform/chm_file.h"
#include "program_version.h"
#include "ui/help_topics.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/screen_test_fixture.h"

namespace tavro {
namespace {

const std::string kHelpFile = TAVRO_HELP_FILE;

// The text a reader sees: tags dropped (each leaves a blank), the entities the pages use decoded.
std::string PlainText(const std::string& html)
{
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    const std::pair<const char*, const char*> entities[] = {
        {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string_view(entity).size(), character);
        }
    }
    return text;
}

// Without blanks and line breaks: half-width and full-width blanks, no-break spaces, tabs, CR, LF.
std::string Compact(std::string text)
{
    for (const std::string blank : {"\xE3\x80\x80", "\xC2\xA0"}) {
        for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at)) text.erase(at, blank.size());
    }
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return text;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// Whether option stands in text as a word of its own ("--csv" not inside "--csv-encoding").
bool HasWord(const std::string& text, const std::string& option)
{
    for (std::size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if ((at == 0 || !IsWordCharacter(text[at - 1])) && (end == text.size() || !IsWordCharacter(text[end]))) return true;
    }
    return false;
}

// The button texts that no page holds, compared without blanks.
std::vector<std::string> MissingTexts(const std::vector<std::string>& plainPages, const std::set<std::string>& texts)
{
    std::vector<std::string> missing;
    for (const std::string& text : texts) {
        const std::string wanted = Compact(text);
        const bool found = std::any_of(plainPages.begin(), plainPages.end(),
                                       [&](const std::string& page) { return Compact(page).find(wanted) != std::string::npos; });
        if (!found) missing.push_back(text);
    }
    return missing;
}

// The options that no page names as a word.
std::vector<std::string> MissingOptions(const std::vector<std::string>& plainPages, const std::set<std::string>& options)
{
    std::vector<std::string> missing;
    for (const std::string& option : options) {
        if (std::none_of(plainPages.begin(), plainPages.end(), [&](const std::string& page) { return HasWord(page, option); })) {
            missing.push_back(option);
        }
    }
    return missing;
}

// Every page of the compiled help a reader can reach from its default topic, as plain text.
std::vector<std::string> CompiledHelpPages(const ChmFile& file)
{
    std::vector<std::string> pages;
    std::set<std::string> seen;
    std::deque<std::string> queue;
    if (const auto topic = file.DefaultTopic()) queue.push_back(*topic);
    const std::regex link(R"re(href="([^"#:]+\.html?)[^"]*")re", std::regex::icase);
    while (!queue.empty()) {
        const std::string path = NormaliseObjectPath(queue.front());
        queue.pop_front();
        if (!seen.insert(path).second) continue;
        const auto bytes = file.Read(path);
        if (!bytes) continue;
        const std::string html(bytes->begin(), bytes->end());
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
            queue.push_back(folder + (*it)[1].str());
        }
        pages.push_back(PlainText(html));
    }
    return pages;
}

// "-h", "--json", "--csv-encoding": every option word of the calculator's --help.
std::set<std::string> CalculatorOptions()
{
    const std::string help = cli::HelpText();
    std::set<std::string> options;
    const std::regex option(R"re((?:^|[\s(\[|,])(--?[A-Za-z][A-Za-z0-9-]*))re");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
        options.insert((*it)[1].str());
    }
    return options;
}

class Documentation : public test::ScreenTest {
protected:
    // Every command button's text of every screen the program registers, with its screen.
    std::map<std::string, std::string> ButtonTexts()
    {
        std::map<std::string, std::string> texts;
        for (const QString& name : RegisteredScreenNames()) {
            Screen* screen = context->screens.Get(name);
            if (screen == nullptr) {
                ADD_FAILURE() << "screen " << name.toStdString() << " cannot be made";
                continue;
            }
            for (const ControlSpec& row : screen->layout().controls) {
                if (row.kind == ControlKind::Button && !Compact(row.caption).empty()) {
                    texts.emplace(row.caption, name.toStdString() + " " + row.name);
                }
            }
        }
        return texts;
    }
};

std::set<std::string> Keys(const std::map<std::string, std::string>& map)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : map) keys.insert(key);
    return keys;
}

TEST_F(Documentation, EveryButtonTextAndCalculatorOptionIsOnAHelpPage)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    const std::vector<std::string> pages = CompiledHelpPages(file);
    ASSERT_GE(pages.size(), 10u) << "the pages reached from the default topic";

    const std::map<std::string, std::string> buttons = ButtonTexts();
    ASSERT_GE(buttons.size(), 20u) << "the button texts of the screens";
    for (const std::string& text : MissingTexts(pages, Keys(buttons))) {
        ADD_FAILURE() << "the button \"" << text << "\" (" << buttons.at(text) << ") is on no help page";
    }

    const std::set<std::string> options = CalculatorOptions();
    ASSERT_TRUE(options.count("--json") && options.count("-h") && options.count("--csv-encoding")) << "the options of --help";
    for (const std::string& option : MissingOptions(pages, options)) {
        ADD_FAILURE() << "the calculator's option " << option << " is on no help page";
    }
}

// The help names the version the build defines: the contents page says "Ver.4.01", and every
// "Ver." on any page is that version or its series as the version screen shows it.
TEST(DocumentationVersion, TheHelpNamesTheProgramsVersion)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    const auto topic = file.DefaultTopic();
    ASSERT_TRUE(topic);
    const auto index = file.Read(NormaliseObjectPath(*topic));
    ASSERT_TRUE(index);
    EXPECT_TRUE(HasWord(PlainText(std::string(index->begin(), index->end())), "Ver." TAVRO_VERSION_TEXT));
    const std::regex named(R"(Ver\.([0-9][0-9.]*[0-9]))");
    for (const std::string& page : CompiledHelpPages(file)) {
        for (auto it = std::sregex_iterator(page.begin(), page.end(), named); it != std::sregex_iterator(); ++it) {
            const std::string version = (*it)[1].str();
            EXPECT_TRUE(version == TAVRO_VERSION_TEXT || version == TAVRO_VERSION_SERIES) << "Ver." << version;
        }
    }
}

// F1 on every screen the program registers opens a page of its own that the help holds.
TEST_F(Documentation, EveryScreenHasItsHelpPage)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    const auto topic = file.DefaultTopic();
    ASSERT_TRUE(topic);
    const std::string folder = topic->substr(0, topic->rfind('/') + 1);
    for (const QString& name : RegisteredScreenNames()) {
        const QString page = HelpPageOf(name);
        EXPECT_NE(page, QStringLiteral("index.html")) << name.toStdString() << " has no page of its own";
        EXPECT_TRUE(file.Contains(NormaliseObjectPath(folder + page.toStdString()))) << page.toStdString();
    }
}

// The check on pages of its own: texts spaced or broken across lines as the layout does it
// are found, a text on no page is caught, and an option is not found inside a longer one.
TEST(DocumentationCheck, FindsSpacedTextsAndCatchesMissingOnes)
{
    const std::vector<std::string> pages = {
        PlainText("<p>［計 算］を押すと進みます。</p>"),
        PlainText("<td>［変更後\n  再計算］</td><td>--csv-encoding&nbsp;E</td>"),
    };
    EXPECT_EQ(MissingTexts(pages, {"計 算", "変更後　再計算", "ファイルを開く"}), std::vector<std::string>{"ファイルを開く"});
    EXPECT_EQ(MissingOptions(pages, {"--csv", "--csv-encoding"}), std::vector<std::string>{"--csv"});
}

// The real help with one button text or option taken out of every page fails the check.
TEST_F(Documentation, TheHelpWithATextTakenOutFails)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    const std::vector<std::string> pages = CompiledHelpPages(file);
    const std::set<std::string> buttons = Keys(ButtonTexts());
    for (const std::string taken : {"入力保存", "変更後　再計算", "ﾃｷｽﾄ出力"}) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(buttons.count(taken)) << "not a button text";
        std::vector<std::string> without;
        for (const std::string& page : pages) {
            std::string text = Compact(page);
            const std::string compact = Compact(taken);
            for (std::size_t at = text.find(compact); at != std::string::npos; at = text.find(compact, at)) {
                text.erase(at, compact.size());
            }
            without.push_back(text);
        }
        EXPECT_EQ(MissingTexts(without, buttons), std::vector<std::string>{taken});
    }

    std::vector<std::string> withoutOption;
    for (const std::string& page : pages) withoutOption.push_back(std::regex_replace(page, std::regex("--vary"), "-- vary"));
    EXPECT_EQ(MissingOptions(withoutOption, CalculatorOptions()), std::vector<std::string>{"--vary"});
}

}  // namespace
}  // namespace tavro
