// The text report file: Shift-JIS bytes whose count equals each line's display width, CR LF
// after every line, refusal of characters that cannot be written, and the one-piece write.
#include "report/text_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "report/display_width.h"
#include "report/result_sheet.h"
#include "file_names.h"
#include "report_fixtures.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

// Splits the encoded text at each CR LF. Every line must end with one, so bytes after the last CR
// LF fail the check. "a" CR LF CR LF gives "a" and one empty line; empty input gives no lines.
std::vector<std::string> SplitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "bytes after the last CR LF";
    return lines;
}

// Binary mode keeps CR LF exactly as written; a file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In Shift-JIS, ASCII and half-width katakana take one byte and full-width characters take two.
// Each encoded line must therefore be exactly as many bytes as DisplayWidth gives it columns. The
// states cover the example, every story count, and sections alternating between row 1 and the last
// catalogue row.
TEST(TextReport, EveryLineTakesAsManyBytesAsColumns)
{
    std::vector<DesignState> states;
    states.push_back(TwoStoryState());
    for (int n = 1; n <= kMaxStories; ++n) states.push_back(StoryState(n));
    DesignState outOfRange = StoryState(7);
    for (int s = 1; s <= kMaxStories; ++s) {
        outOfRange.girderSectionIndex[s] = static_cast<std::int16_t>(s % 2 == 0 ? 1 : kCatalogueRows);
        outOfRange.columnSectionIndex[s] = static_cast<std::int16_t>(s % 2 == 0 ? kCatalogueRows : 1);
    }
    states.push_back(outOfRange);

    for (DesignState& state : states) {
        SCOPED_TRACE("storyCount " + std::to_string(state.storyCount));
        // BuildResultSheet caps drifts in the state it receives, so the copy keeps this call from
        // changing what EncodeResultSheet is given.
        DesignState copy = state;
        const std::vector<std::string> lines = BuildResultSheet(copy);
        const ShiftJisText text = EncodeResultSheet(state);
        ASSERT_TRUE(text.ok) << text.reason;
        const std::vector<std::string> encoded = SplitCrLf(text.bytes);
        ASSERT_EQ(encoded.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(encoded[i].size(), DisplayWidth(lines[i])) << "line " << i + 1 << ": " << lines[i];
            // A CR or LF inside a line would make the split above miscount lines.
            EXPECT_EQ(encoded[i].find_first_of("\r\n"), std::string::npos);
        }
    }
}

TEST(TextReport, TwoStorySheetBytes)
{
    DesignState state = TwoStoryState();
    const ShiftJisText text = EncodeResultSheet(state);
    ASSERT_TRUE(text.ok) << text.reason;
    // No byte-order mark: the sheet starts with its two empty lines.
    EXPECT_EQ(text.bytes.substr(0, 4), "\r\n\r\n");
    // "■角" in code page 932 after the margin.
    EXPECT_EQ(text.bytes.substr(4, 23), std::string(19, ' ') + "\x81\xA1\x8A\x70");
    // The file ends with the last table row and its CR LF.
    EXPECT_TRUE(text.bytes.ends_with("   1/999   0.92    1.667\r\n"));
    // "ﾛ" is the single byte 0xDB.
    EXPECT_NE(text.bytes.find("| \x92\x8C:\xDB-200x200x9 "), std::string::npos);
    // Encoding builds the sheet from the state passed in, so story 1's drift of 1250 is capped to
    // 999 there as well.
    EXPECT_EQ(state.storyDriftInverse[1], 999);
}

TEST(TextReport, RefusesCharactersWithoutAShiftJisFormOfTheirWidth)
{
    const struct {
        const char* label;
        const char* inReason;
    } cases[] = {
        {"caf\xC3\xA9", "U+00E9"},  // é: not in code page 932
        {"\xC2\xA5" "100", "U+00A5"},   // ¥: two columns, but code page 932 writes it as one byte
        {"\xFF" "x", "not UTF-8"},
    };
    // A refused character fails the whole text: ok is false and no bytes are kept. The roof use
    // label sits on the sheet's fifth line, which the reason must name along with the code point,
    // or "not UTF-8" when 0xFF cannot start a UTF-8 sequence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inReason);
        DesignState state = TwoStoryState();
        state.roofUseLabel = c.label;
        const ShiftJisText text = EncodeResultSheet(state);
        EXPECT_FALSE(text.ok);
        EXPECT_TRUE(text.bytes.empty());
        EXPECT_NE(text.reason.find("line 5"), std::string::npos) << text.reason;
        EXPECT_NE(text.reason.find(c.inReason), std::string::npos) << text.reason;
    }
}

// Each test gets an empty folder of its own, removed with everything in it afterwards.
// FolderEntries returns names sorted and as UTF-8, so listings compare equal whatever order the
// directory gives them.
class ReportFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = test::MakeFreshFolder("tavro_report_");
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(test::Utf8(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(ReportFile, WritesTheSheetAndReplacesAnEarlierFile)
{
    const fs::path path = folder_ / test::PathOf("仮定断面07.TXT");
    {
        // The earlier content must vanish entirely, while the mode set below must survive the
        // replacement.
        std::ofstream(path) << "an earlier, longer report that must disappear completely\n";
    }
    // Permission bits are POSIX's; Windows keeps the replaced file's attributes instead.
    const fs::perms mode = TAVRO_WINDOWS_BUILD ? fs::status(path).permissions()
                                               : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // On POSIX the mode is owner read-write plus group read, so a file recreated with other
    // permissions would fail the last check.
    fs::permissions(path, mode);
    DesignState state = TwoStoryState();
    const FileWriteResult result = WriteTextReport(state, test::Utf8(path));
    ASSERT_TRUE(result.ok) << result.reason;
    // The result reports the path exactly as it was given.
    EXPECT_EQ(result.path, test::Utf8(path));

    DesignState again = TwoStoryState();
    // The file holds exactly the bytes of an encoding of the same state, with nothing left of the
    // earlier text.
    EXPECT_EQ(ReadFile(path), EncodeResultSheet(again).bytes);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"仮定断面07.TXT"});  // no temporary file left
    EXPECT_EQ(fs::status(path).permissions(), mode);
}

TEST_F(ReportFile, FailedWriteLeavesEverythingAsItWas)
{
    const std::string earlier = "earlier report\r\n";
    {
        // Binary mode keeps this file's CR LF byte for byte for the comparisons below.
        std::ofstream(folder_ / "earlier.TXT", std::ios::binary) << earlier;
        std::ofstream(folder_ / "plain-file") << "x";
    }
    fs::create_directory(folder_ / "a-folder");
    // A file inside a-folder shows that aiming the report at the folder leaves its content
    // untouched.
    std::ofstream(folder_ / "a-folder" / "inside") << "y";

    const struct {
        const char* name;
        fs::path path;
        bool unencodableLabel;
        const char* reason;
    } cases[] = {
        {"missing folder", folder_ / "missing" / "r.TXT", false, "No such file or directory"},
        {"path is a folder", folder_ / "a-folder", false, "Is a directory"},
        {"parent is a file", folder_ / "plain-file" / "r.TXT", false, "Not a directory"},
        {"unencodable text", folder_ / "earlier.TXT", true, "U+00E9"},
    };
    // The listing is taken once, after setup. Every failure must leave it unchanged, so no
    // temporary file may remain, and the existing target in the unencodable case keeps its bytes.
    const std::vector<std::string> before = FolderEntries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState state = TwoStoryState();
        if (c.unencodableLabel) state.roofFinishLabel = "caf\xC3\xA9";
        const FileWriteResult result = WriteTextReport(state, test::Utf8(c.path));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.path, test::Utf8(c.path));
        // Path failures must carry the system's error text, and the unencodable label must carry
        // its code point.
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
        EXPECT_EQ(FolderEntries(), before);
        EXPECT_EQ(ReadFile(folder_ / "earlier.TXT"), earlier);
        EXPECT_EQ(ReadFile(folder_ / "a-folder" / "inside"), "y");
    }
}

}  // namespace
}  // namespace tavro
