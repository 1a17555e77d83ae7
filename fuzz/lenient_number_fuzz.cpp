// Lenient number reading of any bytes, checked against the C library's reading of the same
// number: blanks dropped, then the longest prefix of sign, digits, point and exponent.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/lenient_number.h"
#include "fuzz/require.h"

using tavro::fuzz::Require;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool CanBeInNumber(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }

// strtod on the characters that could belong to a decimal number (no hex, no "inf", no "nan"):
// it reads the longest valid number among them, or 0 when there is none.
double ReferenceReading(std::string_view text)
{
    std::string candidate;
    for (char c : text) {
        if (IsBlank(c)) continue;
        if (!CanBeInNumber(c)) break;
        candidate.push_back(c);
    }
    return std::strtod(candidate.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = tavro::ReadLenientNumber(text);
    Require(!std::isnan(value), "a lenient reading is never not-a-number");
    Require(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(ReferenceReading(text)),
            "the lenient reading equals strtod of the blank-free number prefix, bit for bit");

    const auto count = tavro::RoundToStoryCount(value);
    const double rounded = std::nearbyint(value);
    const bool in16 = rounded >= std::numeric_limits<std::int16_t>::min() &&
                      rounded <= std::numeric_limits<std::int16_t>::max();
    Require(count.has_value() == in16, "a story count exists exactly for values inside the 16-bit range");
    Require(!count || *count == rounded, "the story count is the value rounded half to even");
    return 0;
}
