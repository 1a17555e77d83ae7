// Reading numbers out of typed texts, and rounding a read value to a story count.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/lenient_number.h"

namespace tavro {
namespace {

// Expected value for texts whose number is too large for a double: the reader gives infinity of
// the number's sign.
constexpr double kInf = std::numeric_limits<double>::infinity();

// A text and the double it must read as, compared exactly with no tolerance.
struct ReadCase {
    const char* text;
    double expected;
};

// Blanks anywhere inside the number are skipped ("1 2 . 5" reads 12.5). Reading stops at the first
// character that cannot continue the number ("3.5m" gives 3.5, "1.2.3" gives 1.2). An exponent
// marker with no digits after it is dropped ("1e+" gives 1). A text with no digit before any
// exponent reads 0. Underflow gives 0, and since EXPECT_EQ treats -0.0 as equal to 0, the sign of
// "-1e-400" is not checked.
const ReadCase kReadCases[] = {
    {"12.5", 12.5},
    {"1 2.5", 12.5},
    {" 3 ", 3},
    {"1 2 . 5", 12.5},
    {"-2.5", -2.5},
    {"+4", 4},
    {"- 5", -5},
    {"1e3", 1000},
    {"1E3", 1000},
    {"2.5e-2", 0.025},
    {"1e+2", 100},
    {"1 e 2", 100},
    {".5", 0.5},
    {"-.5", -0.5},
    {"5.", 5},
    {"1.e5", 100000},
    {".5e1", 5},
    {"3.5m", 3.5},
    {"12abc", 12},
    {"1.2.3", 1.2},
    {"1e", 1},
    {"1e+", 1},
    {"1e-", 1},
    {"1ex5", 1},
    {"", 0},
    {"   ", 0},
    {"abc", 0},
    {".", 0},
    {"-", 0},
    {"+", 0},
    {"+-5", 0},
    {"e5", 0},
    {"99999999999999999999999", 1e23},
    {"1e400", kInf},
    {"-1e400", -kInf},
    {"1e99999999999999999999", kInf},
    {"0.00001e310", 1e305},
    {"1e-400", 0},
    {"-1e-400", 0},
    {"0e999999", 0},
};

TEST(ReadLenientNumber, ReadsTheNumberAtTheStartOfTheText)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ReadLenientNumber(c.text), c.expected);
    }
}

// With no format given, std::to_chars writes the shortest text that reads back to the same double,
// so each case needs correctly rounded reading, including the largest value and subnormals such as
// denorm_min and 4.9e-320.
TEST(ReadLenientNumber, ShortestTextsReadBackToTheSameDouble)
{
    const double values[] = {0.1,
                             1.0 / 3,
                             6.001,
                             2.001,
                             0.30015,
                             1e-5,
                             123456.789,
                             -7.25e-3,
                             1e23,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             4.9e-320};
    for (double v : values) {
        char buffer[64];
        // 64 characters hold any shortest double text; result.ptr marks where the written text
        // ends.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        const std::string text(buffer, result.ptr);
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadLenientNumber(text), v);
    }
}

// nullopt where the value, once rounded, falls outside int16_t or is not finite.
struct RoundCase {
    double value;
    std::optional<std::int16_t> expected;
};

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 6.5 gives 6. Range is judged after
// rounding, so -32768.5 rounds to -32768 and fits, while 32767.5 rounds to 32768 and does not.
const RoundCase kRoundCases[] = {
    {2.5, 2},
    {3.5, 4},
    {-0.5, 0},
    {0.5, 0},
    {1.5, 2},
    {6.5, 6},
    {7.49, 7},
    {2.51, 3},
    {32767, 32767},
    {-32768, -32768},
    {-32768.5, -32768},
    {32767.5, std::nullopt},
    {32768, std::nullopt},
    {-32769, std::nullopt},
    {1e10, std::nullopt},
    {kInf, std::nullopt},
    {-kInf, std::nullopt},
    {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
};

TEST(RoundToStoryCount, RoundsHalfToEvenWithinSixteenBits)
{
    for (const RoundCase& c : kRoundCases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(RoundToStoryCount(c.value), c.expected);
    }
}

}  // namespace
}  // namespace tavro
