// Lenient number reading and the story-count rounding.
#include "engine/lenient_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tavro {
namespace {

// Only space, tab, newline and carriage return count as blanks.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ReadLenientNumber(std::string_view text)
{
    // Blanks are dropped everywhere, even between digits, so "1 2.5" reads as 12.5.
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) s.push_back(c);
    }

    // Scan the longest prefix of the form [sign] digits [. digits] [e [sign] digits].
    std::size_t i = 0;
    // The sign is held apart and applied at the end, so the text handed to from_chars never starts
    // with one.
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string number;  // unsigned, in a form from_chars takes
    // Counts integer and fraction digits together, so "." or "-." alone reads as 0.
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        number.push_back(s[i++]);
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back('.');
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            number.push_back(s[i++]);
            ++digits;
        }
    }
    // Without a digit the result is 0, even if an exponent follows.
    if (digits == 0) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        // The exponent is taken only when a digit follows it, so "1e" and "1e+" read as 1.
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) exponent.push_back(s[j++]);
            number += exponent;
        }
    }
    // ".5" becomes "0.5".
    if (number.front() == '.') number.insert(number.begin(), '0');

    double value = 0.0;
    const char* begin = number.data();
    const char* end = begin + number.size();
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // "123e400": magnitude 3 plus exponent 400 is positive, so infinity. "0.00123e-400": magnitude
    // -2 plus -400 is negative, so 0.
    if (ec == std::errc::result_out_of_range) {
        // Decide by the decimal exponent whether the number overflowed or underflowed.
        const std::size_t e = number.find('e');
        const std::string mantissa = number.substr(0, e);
        long long exp10 = 0;
        if (e != std::string::npos) {
            const std::string tail = number.substr(e + 1);
            const bool expNegative = !tail.empty() && tail.front() == '-';
            for (char c : tail) {
                // The exponent is clamped so a long run of exponent digits cannot overflow the
                // integer.
                if (IsDigit(c)) exp10 = std::min<long long>(exp10 * 10 + (c - '0'), 1'000'000'000LL);
            }
            if (expNegative) exp10 = -exp10;
        }
        // Position of the first significant digit relative to the decimal point.
        const std::size_t point = mantissa.find('.');
        const std::size_t intDigits = point == std::string::npos ? mantissa.size() : point;
        std::size_t firstNonZero = mantissa.find_first_of("123456789");
        long long magnitude = 0;
        // A mantissa of all zeros leaves the magnitude 0, so the exponent alone decides.
        if (firstNonZero != std::string::npos) {
            magnitude = firstNonZero < intDigits ? static_cast<long long>(intDigits - firstNonZero)
                                                 : -static_cast<long long>(firstNonZero - intDigits - 1);
        }
        value = magnitude + exp10 > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc{}) {
        // Any other failure of from_chars gives 0.
        value = 0.0;
    }
    // The sign is applied last, so "-0" gives negative zero and a huge negative gives negative
    // infinity.
    return negative ? -value : value;
}

std::optional<std::int16_t> RoundToStoryCount(double value)
{
    if (std::isnan(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // default rounding: to nearest, ties to even
    // Infinities fall outside the range here; 2.5 rounds to 2 and 3.5 to 4 before this check.
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tavro
