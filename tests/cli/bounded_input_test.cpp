// The bounded readers: JSON built without recursion to the same document the library
// builds, refused where it nests too deep, holds a NUL byte or repeats a key; a file judged
// by its size before it is read, a pipe read to one byte past the limit and no further.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "building_file/bounded_json.h"
#include "building_file/read_limited_file.h"
#include "cli_test_support.h"
#include "descriptor_ends.h"
#include "os_files/descriptors.h"

namespace tavro {
namespace {

// Wraps inner in depth pairs of brackets, so Nested(2, "1") is "[[1]]".
std::string Nested(std::size_t depth, std::string_view inner = "")
{
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(BoundedJson, BuildsTheSameDocumentAsTheLibrary)
{
    const std::string texts[] = {
        test::ReadFile(test::Example("seven-story-mixed-uses")),
        test::ReadFile(test::Example("four-story-office-chosen-sections")),
        R"({"z": [1, -2, 3.5, 18446744073709551615, true, null, "\u65e5", {"b": [], "a": {}}], "a": [[[]], [{}]]})",
        "\"just a string\"",
        "  7  ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        const BoundedJson parsed = ParseBoundedJson(text);
        ASSERT_EQ(parsed.fault, JsonFault::None) << parsed.message;
        const auto expected = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(parsed.value, expected);
        // Equal documents can still differ in key order; comparing the dumps checks that "b" stays
        // before "a".
        EXPECT_EQ(parsed.value.dump(), expected.dump()) << "keys in the order written";
    }
}

TEST(BoundedJson, FaultsStopWhereTheyStand)
{
    // Byte positions are 1-based. In "deep in an object" the prefix {"a": [{"b": is 13 bytes and
    // opens three levels. The bracket reaching level kMaxJsonDepth + 1 is therefore nested bracket
    // kMaxJsonDepth - 2, at byte 13 + kMaxJsonDepth - 2. The next case's prefix is also 13 bytes,
    // and the brackets inside its string count for nothing.
    const struct {
        const char* name;
        std::string text;
        JsonFault fault;
        std::size_t byte;   // 1-based; 0 when the fault has a path instead
        std::string path;   // DuplicateKey
        std::string says;   // in message
    } cases[] = {
        {"64 levels", Nested(kMaxJsonDepth), JsonFault::None, 0, "", ""},
        {"65 levels", Nested(kMaxJsonDepth + 1), JsonFault::TooDeep, kMaxJsonDepth + 1, "", ""},
        {"deep in an object", R"({"a": [{"b": )" + Nested(kMaxJsonDepth - 2) + "}]}", JsonFault::TooDeep, 13 + kMaxJsonDepth - 2, "", ""},
        {"brackets in strings do not count", "[\"[[[\\\"[[[\", " + Nested(kMaxJsonDepth, "\"]]}\"") + ']',
         JsonFault::TooDeep, 13 + kMaxJsonDepth, "", ""},
        {"key twice in a nested object", R"({"floors": [{}, {"use": 1, "finish": 2, "use": 3}]})",
         JsonFault::DuplicateKey, 0, "floors[1].use", ""},
        {"same key in two objects", R"([{"a": 1}, {"a": 2}])", JsonFault::None, 0, "", ""},
        {"NUL byte in a string", std::string("[\"a\0b\"]", 7), JsonFault::NulByte, 4, "", ""},
        {"number beyond a double", "[1, -" + std::string(400, '9') + "]", JsonFault::NumberTooLarge, 5, "",
         "-" + std::string(39, '9') + "... (401 characters)"},
        {"long bad string named by its end", "[\"" + std::string(100000, 'x') + "\xFF\"]", JsonFault::Syntax,
         100003, "", "last read: '..." + std::string(39, 'x') + "\xFF'"},
        {"empty", "", JsonFault::Syntax, 1, "", "unexpected end of input"},
    };
    // The NUL sits at byte 4, after the bracket, the quote and a. The minus sign is at byte 5. The
    // 0xFF byte is at 100003, after the bracket, the quote and 100000 x's. The messages quote 40
    // bytes: the start of the number, or the last bytes read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedJson parsed = ParseBoundedJson(c.text);
        EXPECT_EQ(parsed.fault, c.fault) << parsed.message;
        if (c.fault == JsonFault::None) continue;
        // On any fault nothing of the document is kept.
        EXPECT_TRUE(parsed.value.is_null());
        EXPECT_EQ(parsed.byte, c.byte);
        EXPECT_EQ(parsed.path, c.path);
        EXPECT_TRUE(test::Contains(parsed.message, c.says)) << parsed.message;
        // Messages stay short even when the faulty text runs to 100000 bytes.
        EXPECT_LT(parsed.message.size(), 300u);
    }
}

constexpr std::uint64_t kLimit = 1000;

// Each test writes one temporary file of x bytes at path_, which is removed after the test.
class LimitedFile : public testing::Test {
protected:
    std::string Write(std::size_t bytes)
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(bytes, 'x');
        return path_;
    }
    void TearDown() override { std::filesystem::remove(path_); }

    const std::string path_ = test::TempFile("tavro_limited");
};

TEST_F(LimitedFile, RegularFileJudgedBySizeBeforeReading)
{
    const struct {
        std::size_t bytes;
        ReadOutcome outcome;
    } cases[] = {{0, ReadOutcome::Ok}, {kLimit, ReadOutcome::Ok}, {kLimit + 1, ReadOutcome::TooLarge}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const LimitedRead read = ReadLimitedFile(Write(c.bytes), kLimit);
        EXPECT_EQ(read.outcome, c.outcome);
        if (c.outcome == ReadOutcome::Ok) {
            EXPECT_EQ(read.bytes, std::string(c.bytes, 'x'));
        }
        if (c.outcome == ReadOutcome::TooLarge) {
            // The size comes from the file itself, so it is exact and known, and no byte is
            // returned.
            EXPECT_EQ(read.size, c.bytes);
            EXPECT_TRUE(read.sizeKnown);
            EXPECT_TRUE(read.bytes.empty());
        }
    }

    // A sparse file of 2 GB: refused without a byte read (the offset has not moved).
    Write(0);
    // 2 << 30 bytes is 2 GiB, made by resizing, so no data is written.
    std::filesystem::resize_file(path_, 2ULL << 30);
    const int fd = os::OpenForReading(path_).fd;
    ASSERT_GE(fd, 0);
    const LimitedRead sparse = ReadLimitedDescriptor(fd, kLimit);
    EXPECT_EQ(sparse.outcome, ReadOutcome::TooLarge);
    EXPECT_EQ(sparse.size, 2ULL << 30);
    // The offset still at 0 shows the refusal came from the size alone.
    EXPECT_EQ(test::Offset(fd), 0);
    os::Close(fd);

    const LimitedRead folder = ReadLimitedFile(test::ProcessTempDir(), kLimit);
    EXPECT_EQ(folder.outcome, ReadOutcome::Failed);
    // A directory fails with the system's reason text.
    EXPECT_EQ(folder.reason, "Is a directory");
}

TEST(LimitedPipe, ReadToOneBytePastTheLimitAndNoFurther)
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);  // the writer of the refused pipe sees EPIPE instead
#endif
    // Exactly the limit, which must pass, and a hundred times it, which must be cut off.
    for (const std::size_t sent : {kLimit, 100 * kLimit}) {
        SCOPED_TRACE(sent);
        int ends[2];
        ASSERT_TRUE(test::MakePipe(ends));
        // The writer keeps writing until everything is sent or a write fails; a write fails once
        // the reader has closed its end.
        std::thread writer([&] {
            const std::string chunk(sent, 'x');
            std::size_t done = 0;
            while (done < sent) {
                const long long put = test::WriteSome(ends[1], chunk.data() + done, sent - done);
                if (put <= 0) break;
                done += static_cast<std::size_t>(put);
            }
            test::CloseDescriptor(ends[1]);
        });
        const LimitedRead read = ReadLimitedDescriptor(ends[0], kLimit);
        // Closing the read end before join lets a writer blocked on a full pipe fail and finish.
        test::CloseDescriptor(ends[0]);
        writer.join();
        if (sent <= kLimit) {
            EXPECT_EQ(read.outcome, ReadOutcome::Ok);
            EXPECT_EQ(read.bytes.size(), sent);
        } else {
            EXPECT_EQ(read.outcome, ReadOutcome::TooLarge);
            // A pipe has no size to judge, so the reader stops at kLimit + 1 bytes: enough to know
            // the limit is passed, and no further.
            EXPECT_EQ(read.size, kLimit + 1);
            EXPECT_FALSE(read.sizeKnown);
        }
    }
}

TEST(LimitedRead, TooLargeNamesTheSizeInMegabytes)
{
    // 1 << 20 bytes, the mebibyte the message calls MB.
    constexpr std::uint64_t kMiB = 1 << 20;
    LimitedRead read;
    read.sizeKnown = true;
    read.size = 10 * kMiB;
    EXPECT_EQ(TooLargeText(read, kMiB), "ファイルが大きすぎます (10 MB、上限 1 MB)");
    read.size = kMiB + 1;  // rounded up: not shown as the limit itself
    EXPECT_EQ(TooLargeText(read, kMiB), "ファイルが大きすぎます (1.1 MB、上限 1 MB)");
    read.sizeKnown = false;
    // Without a known size, the message gives only the limit.
    EXPECT_EQ(TooLargeText(read, kMiB), "ファイルが大きすぎます (上限 1 MB を超えています)");
}

}  // namespace
}  // namespace tavro
