// The help file reader on the compiled help file, on files that are not help files, and
// the folding of link targets into paths inside the file.
#include "platform/chm_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>

namespace tavro {
namespace {

namespace fs = std::filesystem;

// The path of the built help file comes from the build definition TAVRO_HELP_FILE.
const std::string kHelpFile = TAVRO_HELP_FILE;

std::string AsText(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Link targets of a page, without outside addresses and same-page anchors.
std::set<std::string> LinkTargets(const std::string& html)
{
    std::set<std::string> targets;
    // Only double-quoted href values are captured. A single-quoted or unquoted href is not seen.
    const std::regex href(R"re(href="([^"]*)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[1];
        // Empty targets, same-page anchors starting with '#', and anything with a colon (a scheme
        // such as http: or mailto:) are dropped.
        if (target.empty() || target[0] == '#' || target.find(':') != std::string::npos) continue;
        targets.insert(target);
    }
    return targets;
}

TEST(ChmFileTest, TheBuiltHelpFileOpensAtItsContentsPageAndEveryLinkOfEveryPageIsInIt)
{
    ChmFile file;
    ASSERT_TRUE(file.Open(kHelpFile)) << kHelpFile;
    const auto topic = file.DefaultTopic();
    ASSERT_TRUE(topic.has_value());
    EXPECT_EQ(*topic, "/index.html");

    const auto contents = file.Read(*topic);
    ASSERT_TRUE(contents.has_value());
    EXPECT_NE(AsText(*contents).find("<title>TAVRO-K9 ヘルプ 目次</title>"), std::string::npos);

    // Every page the contents page links to, and every page those link to, is in the file.
    const std::set<std::string> pages = LinkTargets(AsText(*contents));
    // A floor on the number of linked pages, so a contents page that lost its links still fails.
    EXPECT_GE(pages.size(), 8u);
    for (const std::string& page : pages) {
        // Targets are relative, so a leading "/" is added and NormaliseObjectPath folds them into
        // paths inside the file.
        const auto bytes = file.Read(NormaliseObjectPath("/" + page));
        ASSERT_TRUE(bytes.has_value()) << "the contents page links to " << page << ", which is not in the file";
        for (const std::string& next : LinkTargets(AsText(*bytes))) {
            // The second level is only checked with Contains, not read, and its own links are not
            // followed further.
            EXPECT_TRUE(file.Contains(NormaliseObjectPath("/" + next))) << page << " links to missing " << next;
        }
    }
    // A page the file lacks yields an empty optional rather than empty bytes.
    EXPECT_FALSE(file.Read("/no-such-page.html").has_value());
}

TEST(ChmFileTest, FilesThatAreNotHelpFilesLeaveTheReaderClosed)
{
    // The process id keeps parallel test processes out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("tavro-chm-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const auto write = [&](const char* name, const std::string& bytes) {
        // The temporary stream writes and closes the file at the end of this statement, before the
        // path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    std::string start;
    {
        std::ifstream in(kHelpFile, std::ios::binary);
        // A real header with everything after it cut off. If the file is shorter, the read stops
        // early and the rest stays NUL.
        start.assign(512, '\0');
        in.read(start.data(), 512);
    }
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing file", (folder / "missing.chm").string()},
        {"empty file", write("empty.chm", "")},
        {"text file", write("text.chm", std::string(4096, 'x'))},
        {"first 512 bytes of a help file", write("cut.chm", start)},
        {"a folder", folder.string()},
        {"empty name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChmFile file;
        // The result of Open is ignored. What counts is how the reader behaves afterwards.
        file.Open(c.path);
        // Whether or not the header was taken, nothing can be found and nothing crashes.
        EXPECT_FALSE(file.DefaultTopic().has_value());
        EXPECT_FALSE(file.Read("/index.html").has_value());
    }
    fs::remove_all(folder);
}

TEST(ChmFileTest, LinkTargetsFoldIntoPathsInsideTheFile)
{
    // The cases cover a bare name, "." and "..", a fragment, a query, ".." clamped at the root, a
    // backslash taken as a separator, repeated slashes, and an empty link becoming the root.
    const std::pair<const char*, const char*> cases[] = {
        {"index.html", "/index.html"},
        {"/sub/b.html", "/sub/b.html"},
        {"/sub/./a/../b.html#part", "/sub/b.html"},
        {"page.html?x=1", "/page.html"},
        {"/../../outside.html", "/outside.html"},
        {"a\\b.html", "/a/b.html"},
        {"//double//slash.html", "/double/slash.html"},
        {"", "/"},
    };
    for (const auto& [link, path] : cases) EXPECT_EQ(NormaliseObjectPath(link), path) << "link " << link;
}

}  // namespace
}  // namespace tavro
