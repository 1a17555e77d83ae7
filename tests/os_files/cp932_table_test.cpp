// Code page 932 over every Unicode character: the bytes glibc's iconv gives (the table in
// fixtures/, made by make_cp932_table.py), and a refusal for every character not in it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "cp932_table.h"
#include "os_files/cp932.h"

namespace tavro::os {
namespace {

// Turns each byte into two uppercase hex digits, so the bytes 0x82 0xA0 read "82A0". An empty
// input reads "(nothing)", which tells an empty conversion apart from a refusal.
std::string Hex(const std::string& bytes)
{
    std::string text;
    // Two digits, the terminator and one spare byte. Reading each byte as unsigned char keeps
    // bytes above 0x7F from printing as negative values.
    char part[4];
    for (const unsigned char b : bytes) {
        std::snprintf(part, sizeof part, "%02X", b);
        text += part;
    }
    return text.empty() ? "(nothing)" : text;
}

TEST(Cp932, EveryCharacterHasGlibcsBytesOrIsRefused)
{
    // The loop below only means something when the converter is usable. A non-empty text stops the
    // test here and shows why.
    ASSERT_EQ(Cp932Unavailable(), "");
    const std::map<char32_t, std::string>& table = test::GlibcCp932Bytes();
    // Guards against an empty or cut-short fixture, which would let most characters be compared
    // against nothing.
    ASSERT_GT(table.size(), 9000u);
    std::size_t mismatches = 0;
    char out[8];
    for (char32_t c = 0; c < 0x110000; ++c) {
        // Surrogate code points have no UTF-8 form of their own, so they are left out of the
        // sweep.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::ptrdiff_t written = ConvertToCp932(test::Utf8Of(c), out, sizeof out);
        const auto expected = table.find(c);
        // Both sides are reduced to the same text. A negative result matches only a character
        // absent from the table, and written bytes match only the table's bytes.
        const std::string got = written < 0 ? std::string("refused") : Hex(std::string(out, static_cast<std::size_t>(written)));
        const std::string want = expected == table.end() ? std::string("refused") : Hex(expected->second);
        // Only the first 40 mismatches are reported, to keep the output readable. All of them are
        // still counted for the check below.
        if (got != want && ++mismatches <= 40) ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c) << ": " << got << ", glibc " << want;
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(Cp932, RunsOfTextAndTheirFaults)
{
    const struct {
        const char* name;
        std::string text;
        std::ptrdiff_t capacity;
        std::string bytes;  // "refused" when -1
    } cases[] = {
        {"ASCII and kana", "A\xEF\xBD\xB1\xE3\x81\x82", 8, "41B182A0"},
        {"yen and overline as glibc writes them", "\xC2\xA5\xE2\x80\xBE", 8, "5C7E"},
        {"not UTF-8", "\xC3\x28", 8, "refused"},
        {"a surrogate in UTF-8", "\xED\xA0\x80", 8, "refused"},
        {"no room", "\xE3\x81\x82\xE3\x81\x82", 3, "refused"},
        {"empty", "", 0, "(nothing)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char out[8];
        const std::ptrdiff_t written = ConvertToCp932(c.text, out, static_cast<std::size_t>(c.capacity));
        EXPECT_EQ(written < 0 ? std::string("refused") : Hex(std::string(out, static_cast<std::size_t>(written))), c.bytes);
    }
}

}  // namespace
}  // namespace tavro::os
