// Number patterns: the sheet's and the screens' patterns with their results, exact halves,
// wide numbers, negative and non-finite values.
#include "report/number_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tavro {
namespace {

struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

const PatternCase kPatternCases[] = {
    {"#F", 2, "2F"},
    {"#F", 7, "7F"},
    {" ###.000 m", 3.5, " 3.500 m"},
    {" ###.000 m", 12.25, " 12.250 m"},
    {" ###.000 m", 0.75, " .750 m"},
    {" ###.000 m", 1234.5, " 1234.500 m"},
    {" ###.000 m", 3.99951, " 4.000 m"},
    {"        ###.000 m (計算方向)", 6, "        6.000 m (計算方向)"},
    {"        ###.000 m (短辺方向)", 5.4, "        5.400 m (短辺方向)"},
    {"      #", 3, "      3"},
    {"     0ヶ所  ", 2, "     2ヶ所  "},
    {"     0ヶ所  ", 0, "     0ヶ所  "},
    {"     0ヶ所  ", 12, "     12ヶ所  "},
    {"000", 312.4, "312"},
    {"000", 85.6, "086"},
    {"000", 999, "999"},
    {"000", 999.4, "999"},
    {"000", 999.5, "1000"},
    {"000", 0.4, "000"},
    {"   0.00", 1.083, "   1.08"},
    {"   0.00", 0.9, "   0.90"},
    {"   0.00", 12.3, "   12.30"},
    {"   0.00", 0.004, "   0.00"},
    {"    0.##0", 1.5, "    1.500"},
    {"    0.##0", 1.66667, "    1.667"},
    {"0.##0", 3.5, "3.500"},
    {"0.##0", 4, "4.000"},
    {"0.##0", 0, "0.000"},
    // Halves away from zero, decided on the exact value of the double.
    {"000", 2.5, "003"},
    {"0.00", 0.125, "0.13"},
    {"0.00", 2.675, "2.67"},                // 2.67499999999999982...
    {"0.00", 8.345, "8.35"},                // 8.34500000000000063...
    {"0", 0.49999999999999994, "0"},       // adding 0.5 in floating point would give 1
    // Wide and tiny numbers keep every integer digit.
    {"0.00", 1e20, "100000000000000000000.00"},
    {"0.00", 5e-324, "0.00"},
    // Negative numbers: the sign before the digits; a value that rounds to zero has none.
    {"   0.00", -1.234, "   -1.23"},
    {" ###.000 m", -2.5, " -2.500 m"},
    {"000", -5, "-005"},
    {"000", -2.5, "-003"},
    {"0.00", -0.001, "0.00"},
};

TEST(NumberPattern, GivesTheResultsOfTheTable)
{
    for (const PatternCase& c : kPatternCases) {
        SCOPED_TRACE(std::string("pattern \"") + c.pattern + "\" value " + std::to_string(c.value));
        const std::optional<std::string> text = FormatPattern(c.pattern, c.value);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.expected);
    }
}

TEST(NumberPattern, NonFiniteValuesAndEndlessDecimalsHaveNoText)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double value : values) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(FormatPattern("   0.00", value).has_value());
        std::string line = "kept";
        EXPECT_FALSE(AppendPattern(line, "000", value));
        EXPECT_EQ(line, "kept");
    }
    std::string line = "kept";
    EXPECT_FALSE(AppendPattern(line, "x0." + std::string(2000, '0'), 1.5));
    EXPECT_EQ(line, "kept");
}

}  // namespace
}  // namespace tavro
