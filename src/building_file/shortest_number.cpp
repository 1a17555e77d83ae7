// Shortest round-trip number texts.
#include "building_file/shortest_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tavro {

std::string ShortestText(double value)
{
    std::array<char, 32> buffer{};  // the longest shortest form of a double is 24 characters
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc{}) return "nan";
    return std::string(buffer.data(), end);
}

std::string JsonNumber(double value)
{
    return std::isfinite(value) ? ShortestText(value) : std::string("null");
}

}  // namespace tavro
