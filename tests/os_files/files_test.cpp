// Files by UTF-8 name: written whole and read back under a Japanese name, described with their
// true 64-bit size, a folder or a missing file refused with the words Linux uses.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "os_files/descriptors.h"
#include "os_files/error_text.h"
#include "os_files/whole_file.h"

namespace tavro::os {
namespace {

namespace fs = std::filesystem;

// u8string holds char8_t, so its UTF-8 bytes are copied into a plain std::string, the form the
// file functions take.
std::string Utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Building the path from a u8string makes it read the bytes as UTF-8, whatever the locale.
fs::path FromUtf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

class OsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps runs from sharing a folder. create_directory returns false when
        // the folder already exists, so a clash fails the assertion instead of reusing old files.
        folder_ = fs::temp_directory_path() / ("tavro_os_files_" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(fs::create_directory(folder_));
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The 7-byte buffer forces several reads for the 18-byte file, the last one partial. The loop
    // ends on the first result of zero or less, so an error ends it too.
    std::string ReadAll(const std::string& path)
    {
        const Opened opened = OpenForReading(path);
        EXPECT_GE(opened.fd, 0) << ErrorText(opened.error);
        std::string bytes;
        char piece[7];
        for (ReadPiece got = ReadSome(opened.fd, piece, sizeof piece); got.got > 0;
             got = ReadSome(opened.fd, piece, sizeof piece)) {
            bytes.append(piece, static_cast<std::size_t>(got.got));
        }
        Close(opened.fd);
        return bytes;
    }

    fs::path folder_;
};

TEST_F(OsFiles, JapaneseNameWrittenWholeAndReadBackByteForByte)
{
    const std::string path = Utf8(folder_ / FromUtf8("仮定断面 \xE2\x80\x94 試算.TXT"));
    // The length is given explicitly because of the embedded NUL. CR LF, a lone LF, 0x1A and NUL
    // are the bytes a text-mode write or read would change.
    const std::string first = std::string("line\r\nlone LF\n\x1A\0end", 18);
    // Writing a longer file first checks that the second write replaces it whole, with no tail
    // left over.
    ASSERT_TRUE(WriteWholeFile(path, "an earlier, longer file that must go completely").ok);
    const FileWriteResult written = WriteWholeFile(path, first);
    ASSERT_TRUE(written.ok) << written.reason;
    EXPECT_EQ(written.path, path);
    EXPECT_EQ(ReadAll(path), first);
    // Exactly one entry, under the expected name, shows that no temporary file was left beside it.
    const std::vector<fs::path> entries{fs::directory_iterator(folder_), fs::directory_iterator()};
    ASSERT_EQ(entries.size(), 1u) << "no temporary file left";
    EXPECT_EQ(Utf8(entries[0]), path);
}

TEST_F(OsFiles, SizesAreTheFilesOwnBeyondFourGigabytes)
{
    const fs::path path = folder_ / "sparse";
    // The sizes are 0, 5, 2^31 (just past a signed 32-bit size) and 5 GiB + 3 = 5368709123 (past
    // an unsigned 32-bit size). resize_file makes them without writing the bytes.
    for (const std::uintmax_t size : {std::uintmax_t{0}, std::uintmax_t{5}, std::uintmax_t{1} << 31, (std::uintmax_t{5} << 30) + 3}) {
        SCOPED_TRACE(size);
        { std::ofstream(path, std::ios::binary | std::ios::trunc); }
        fs::resize_file(path, size);
        const Opened opened = OpenForReading(Utf8(path));
        ASSERT_GE(opened.fd, 0);
        const Description described = Describe(opened.fd);
        Close(opened.fd);
        EXPECT_EQ(described.error, 0);
        EXPECT_TRUE(described.regular);
        EXPECT_FALSE(described.folder);
        EXPECT_EQ(described.size, size);
    }
}

TEST_F(OsFiles, FolderAndMissingFileAreNamedAsSuch)
{
    const Opened missing = OpenForReading(Utf8(folder_ / "無い.json"));
    EXPECT_EQ(missing.fd, -1);
    EXPECT_EQ(ErrorText(missing.error), "No such file or directory");

    // A folder opens on Linux and not on Windows: either way it is known as a folder.
    const Opened folder = OpenForReading(Utf8(folder_));
    // The test accepts either outcome, but each outcome has to name the folder correctly.
    if (folder.fd >= 0) {
        EXPECT_TRUE(Describe(folder.fd).folder);
        Close(folder.fd);
    } else {
        EXPECT_EQ(ErrorText(folder.error), "Is a directory");
    }
}

}  // namespace
}  // namespace tavro::os
