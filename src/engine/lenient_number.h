// Reading a number out of whatever the user typed: blanks ignored, "." as decimal point,
// optional sign and exponent, reading stops where the number cannot go on, no number = 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavro {

// The number at the start of text (after blanks are dropped), correctly rounded.
// Too large a magnitude gives an infinity of its sign, too small a zero of its sign.
double ReadLenientNumber(std::string_view text);

// Round to nearest, halfway values to the even neighbour; nullopt outside the 16-bit range
// (and for not-a-number).
std::optional<std::int16_t> RoundToStoryCount(double value);

}  // namespace tavro
