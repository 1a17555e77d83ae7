// Number-format patterns of the result sheet and the screens ("0.##0", " ###.000 m", "000"...):
// "0" is a digit always shown, "#" a digit shown only when significant, "." the decimal point,
// every other character is copied. The number is rounded to the decimals shown, halves away
// from zero; integer digits are never cut, so a wide number widens the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// Appends value formatted by pattern to out. A value that is not finite (infinity, NaN) has
// no text, nor has a pattern with more than about 1500 decimals: out is left as it was and
// the result is false.
bool AppendPattern(std::string& out, std::string_view pattern, double value);

// value formatted by pattern, or no value when value is not finite.
std::optional<std::string> FormatPattern(std::string_view pattern, double value);

}  // namespace tavro
