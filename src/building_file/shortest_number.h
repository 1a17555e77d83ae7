// Numbers as the shortest text that reads back to the same double (std::to_chars), the
// form in which the calculator hands numbers to the engine and writes them as JSON.
#pragma once

#include <string>

namespace tavro {

// Shortest round-trip text of value: 3.5 -> "3.5", 4.0 -> "4", 0.00001 -> "1e-05".
// Infinities and not-a-number give "inf", "-inf", "nan" (not JSON: see JsonNumber).
std::string ShortestText(double value);

// ShortestText for a finite value, "null" otherwise.
std::string JsonNumber(double value);

}  // namespace tavro
