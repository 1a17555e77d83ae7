// The sheet's number patterns with any double (not-a-number, infinities, huge, tiny, -0)
// and any pattern text. Input: 8 bytes of the double, then one byte choosing a sheet pattern
// (even) or taking the remaining bytes as the pattern (odd).
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "report/number_pattern.h"

using tavro::fuzz::Require;

namespace {

struct SheetPattern {
    std::string_view pattern;
    std::string_view before;  // copied text ahead of the number
    std::string_view after;   // copied text behind it
    int decimals;             // always shown
    int minDigits;            // integer digits always shown
};

constexpr SheetPattern kSheetPatterns[] = {
    {"#F", "", "F", 0, 0},
    {" ###.000 m", " ", " m", 3, 0},
    {"        ###.000 m (計算方向)", "        ", " m (計算方向)", 3, 0},
    {"        ###.000 m (短辺方向)", "        ", " m (短辺方向)", 3, 0},
    {"      #", "      ", "", 0, 0},
    {"     0ヶ所  ", "     ", "ヶ所  ", 0, 1},
    {"000", "", "", 0, 3},
    {"   0.00", "   ", "", 2, 1},
    {"    0.##0", "    ", "", 3, 1},
    {"0.##0", "", "", 3, 1},
};

// Patterns up to this length always have a text (the formatter writes about 1500 decimals).
constexpr std::size_t kWritableDecimals = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number between a sheet pattern's copied texts: an optional "-", at least minDigits
// integer digits, and exactly `decimals` decimals; within half a unit of the last place of value.
void RequireSheetNumber(const SheetPattern& p, double value, std::string_view text)
{
    Require(text.size() >= p.before.size() + p.after.size() && text.starts_with(p.before) && text.ends_with(p.after),
            "the pattern's other characters are copied around the number");
    std::string_view number = text.substr(p.before.size(), text.size() - p.before.size() - p.after.size());
    const std::string digits(number);
    if (number.starts_with('-')) number.remove_prefix(1);
    const std::size_t point = number.find('.');
    const std::string_view integer = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    Require(static_cast<int>(integer.size()) >= p.minDigits, "the integer part has its always-shown digits");
    Require((point != std::string_view::npos) == (p.decimals > 0), "a point exactly when decimals are shown");
    Require(static_cast<int>(fraction.size()) == p.decimals, "the sheet's patterns show all their decimals");
    for (char c : integer) Require(IsDigit(c), "the integer part is digits only");
    for (char c : fraction) Require(IsDigit(c), "the decimals are digits only");
    if (integer.empty() && fraction.empty()) {
        Require(std::fabs(value) < 0.5, "only a value rounding to 0 may show no digit");
        return;
    }
    const double shown = std::strtod(digits.c_str(), nullptr);
    const double halfUnit = 0.5 * std::pow(10.0, -p.decimals);
    const double slack = 4 * std::fabs(value) * 0x1p-52 + 0x1p-1000;
    Require(std::fabs(shown - value) <= halfUnit + slack, "the number is the value rounded to the decimals shown");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const double value = std::bit_cast<double>(bits);
    const std::string_view rest =
        size > sizeof bits ? std::string_view(reinterpret_cast<const char*>(data) + sizeof bits, size - sizeof bits)
                           : std::string_view{};
    const SheetPattern* sheet = nullptr;
    std::string_view pattern = rest;
    if (!rest.empty()) {
        const auto choice = static_cast<unsigned char>(rest[0]);
        pattern.remove_prefix(1);
        if (choice % 2 == 0) {
            sheet = &kSheetPatterns[(choice / 2) % std::size(kSheetPatterns)];
            pattern = sheet->pattern;
        }
    }

    const std::optional<std::string> text = tavro::FormatPattern(pattern, value);
    Require(!text || std::isfinite(value), "a number that is not finite has no text");
    Require(text || !std::isfinite(value) || pattern.size() > kWritableDecimals,
            "a finite number has a text unless the pattern asks for more decimals than can be written");
    std::string out = "before|";
    const bool appended = tavro::AppendPattern(out, pattern, value);
    Require(appended == text.has_value(), "appending succeeds exactly when formatting does");
    Require(out == (text ? "before|" + *text : "before|"), "appending adds the formatted text and nothing else");
    if (text && sheet) RequireSheetNumber(*sheet, value, *text);
    return 0;
}
