// Pattern formatting on the exact decimal value of the double, so halves are decided exactly.
#include "report/number_pattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tavro {
namespace {

// The number field of a pattern: the first run of "0", "#" and "." that holds a digit place.
struct NumberField {
    std::size_t begin = 0;
    std::size_t end = 0;      // one past the field; begin == end when the pattern has no digit place
    int minIntegerDigits = 0;  // digit places from the first "0" before the point to the point
    int decimals = 0;          // digit places after the point
    int minDecimals = 0;       // up to the last "0" after the point
    bool hasPoint = false;
};

bool IsDigitPlace(char c) { return c == '0' || c == '#'; }
bool IsFieldChar(char c) { return IsDigitPlace(c) || c == '.'; }

NumberField ParseField(std::string_view pattern)
{
    NumberField field;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (IsDigitPlace(pattern[i]) ||
            (pattern[i] == '.' && i + 1 < pattern.size() && IsDigitPlace(pattern[i + 1]))) {
            break;
        }
        ++i;
    }
    field.begin = field.end = i;
    int integerPlaces = 0;
    int firstZeroPlace = -1;  // among the integer places
    while (field.end < pattern.size() && IsFieldChar(pattern[field.end])) {
        const char c = pattern[field.end++];
        if (c == '.') {
            field.hasPoint = true;  // a second point inside the field is dropped
        } else if (!field.hasPoint) {
            if (c == '0' && firstZeroPlace < 0) firstZeroPlace = integerPlaces;
            ++integerPlaces;
        } else {
            ++field.decimals;
            if (c == '0') field.minDecimals = field.decimals;
        }
    }
    if (firstZeroPlace >= 0) field.minIntegerDigits = integerPlaces - firstZeroPlace;
    return field;
}

// Binary places after the point of a finite non-negative double: its exact decimal
// expansion has exactly this many decimals.
int FractionBits(double magnitude)
{
    if (magnitude == 0) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);  // magnitude = mantissa * 2^exponent
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int lowest = exponent - 53 + std::countr_zero(bits);
    return lowest < 0 ? -lowest : 0;
}

// Largest exact expansion: 309 integer digits or 1074 decimals, never both at once.
constexpr std::size_t kExpansionCapacity = 1536;

}  // namespace

bool AppendPattern(std::string& out, std::string_view pattern, double value)
{
    if (!std::isfinite(value)) return false;
    const NumberField field = ParseField(pattern);
    out.append(pattern.substr(0, field.begin));
    if (field.begin == field.end) {
        out.append(pattern.substr(field.begin));
        return true;
    }

    // Exact decimal expansion of |value| with at least one digit beyond the decimals shown.
    const double magnitude = std::fabs(value);
    const int precision = std::max(field.decimals + 1, FractionBits(magnitude));
    std::array<char, kExpansionCapacity> text;
    const auto [last, error] =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed, precision);
    if (error != std::errc{}) {  // more decimals than any double has digits for
        out.resize(out.size() - field.begin);
        return false;
    }
    const std::string_view expansion(text.data(), static_cast<std::size_t>(last - text.data()));
    const std::size_t point = expansion.find('.');
    const std::string_view integerDigits = expansion.substr(0, point);
    const std::string_view fraction = expansion.substr(point + 1);

    // Kept digits (integer, then the decimals shown), rounded half away from zero on the next one.
    std::array<char, kExpansionCapacity + 1> digits;
    std::size_t count = 0;
    digits[count++] = '0';  // room for a carry out of the top digit
    for (char c : integerDigits) digits[count++] = c;
    for (int i = 0; i < field.decimals; ++i) digits[count++] = fraction[static_cast<std::size_t>(i)];
    if (fraction[static_cast<std::size_t>(field.decimals)] >= '5') {
        std::size_t i = count;
        while (i-- > 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
    }
    const std::size_t integerEnd = count - static_cast<std::size_t>(field.decimals);

    std::size_t firstShown = 0;
    while (firstShown < integerEnd && digits[firstShown] == '0') ++firstShown;
    int decimalsShown = field.decimals;
    while (decimalsShown > field.minDecimals && digits[integerEnd + static_cast<std::size_t>(decimalsShown) - 1] == '0') {
        --decimalsShown;
    }

    const bool isZero = std::all_of(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(count),
                                    [](char c) { return c == '0'; });
    if (value < 0 && !isZero) out.push_back('-');
    const std::size_t integerShown = integerEnd - firstShown;
    const auto minInteger = static_cast<std::size_t>(field.minIntegerDigits);
    if (integerShown < minInteger) out.append(minInteger - integerShown, '0');
    out.append(digits.data() + firstShown, integerShown);
    if (field.hasPoint) {
        out.push_back('.');
        out.append(digits.data() + integerEnd, static_cast<std::size_t>(decimalsShown));
    }
    out.append(pattern.substr(field.end));
    return true;
}

std::optional<std::string> FormatPattern(std::string_view pattern, double value)
{
    std::string text;
    if (!AppendPattern(text, pattern, value)) return std::nullopt;
    return text;
}

}  // namespace tavro
