// The CSV's encodings end to end: the same rows in UTF-8, behind a byte-order mark and in code
// page 932 (read back with glibc's table), and a text with no Shift-JIS form named, nothing written.
#include <gtest/gtest.h>


#include <optional>

#include "cli_test_support.h"
#include "cp932_table.h"
#include "run_process.h"

namespace tavro::cli {
namespace {

using test::Contains;
using test::Example;
using test::ProcessResult;
using test::ReadFile;
using test::RunProcess;
using test::FromCp932;

const std::string kCalc = TAVRO_K9_CALC;
const std::string kBom = "\xEF\xBB\xBF";

// A copy of a shipped example under a name of our choosing.
std::string CopyOfExample(const std::string& name)
{
    return test::WriteTemp(name, ReadFile(Example("four-story-office")));
}

TEST(CsvEncoding, EachEncodingWritesTheSameRows)
{
    // A name in kanji, which code page 932 has, so that every encoding carries it.
    const std::string input = CopyOfExample("仮定断面_4階.json");
    const ProcessResult plain = RunProcess(kCalc, {"--csv", input});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_TRUE(Contains(plain.out, "仮定断面_4階.json,4,H-350x175x7x11,ﾛ-250x250x9,"));

    const std::pair<const char*, std::string> cases[] = {{"utf-8", plain.out}, {"utf-8-bom", kBom + plain.out}};
    for (const auto& [encoding, expected] : cases) {
        const ProcessResult run = RunProcess(kCalc, {"--csv", "--csv-encoding", encoding, input});
        EXPECT_EQ(run.exitCode, 0) << encoding << ": " << run.err;
        EXPECT_EQ(run.out, expected) << encoding;
    }

    const ProcessResult cp932 = RunProcess(kCalc, {"--csv-encoding=cp932", "--csv", input});
    EXPECT_EQ(cp932.exitCode, 0) << cp932.err;
    EXPECT_FALSE(Contains(cp932.out, "ﾛ")) << "UTF-8 left in the Shift-JIS CSV";
    EXPECT_TRUE(Contains(cp932.out, "\xDB-250x250x9")) << "ﾛ is the one byte DB in Shift-JIS";
    EXPECT_EQ(FromCp932(cp932.out), plain.out);
}

TEST(CsvEncoding, TextWithoutAShiftJisFormIsNamedAndNothingIsWritten)
{
    // "é" and "😀" have no form in code page 932; the error row of a missing file carries the name too.
    const std::string accented = CopyOfExample("caf\xC3\xA9.json");
    const std::string missing = test::TempFile("\xF0\x9F\x98\x80-missing.json");
    const std::pair<std::vector<std::string>, std::pair<const char*, int>> cases[] = {
        {{"--csv", "--csv-encoding", "cp932", Example("one-story-workshop"), accented}, {"\"\xC3\xA9\" (U+00E9)", 0}},
        {{"--csv", "--csv-encoding", "cp932", missing}, {"\"\xF0\x9F\x98\x80\" (U+1F600)", 2}},
    };
    for (const auto& [args, expected] : cases) {
        const auto& [named, exitInUtf8] = expected;
        SCOPED_TRACE(named);
        const ProcessResult run = RunProcess(kCalc, args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, "cannot write the CSV in cp932")) << run.err;
        EXPECT_TRUE(Contains(run.err, named)) << run.err;
        EXPECT_TRUE(Contains(run.err, "utf-8-bom")) << run.err;

        // The same run in UTF-8 behind a mark writes the text as it is.
        std::vector<std::string> bom = args;
        bom[2] = "utf-8-bom";
        const ProcessResult kept = RunProcess(kCalc, bom);
        EXPECT_EQ(kept.exitCode, exitInUtf8) << kept.err;
        EXPECT_TRUE(kept.out.starts_with(kBom));
        EXPECT_TRUE(Contains(kept.out, args.back())) << kept.out;
    }
}

}  // namespace
}  // namespace tavro::cli
