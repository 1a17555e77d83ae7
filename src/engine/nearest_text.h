// The list text nearest to a text that is in no list: for messages that name what the user
// most likely meant ("教  室" for "教　室").
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tavro {

// The candidate nearest to text, or nothing when none is near. Both are compared after
// folding: blanks (half-width, full-width, no-break) left out, full-width letters, digits and signs read
// as their half-width forms, upper case as lower case; nearness is then the edit distance
// over code points, and a candidate is near when it is at most half the longer folded text
// (at least 1) away. Ties go to the earlier candidate. Texts are UTF-8.
std::optional<std::string_view> NearestText(std::span<const std::string_view> candidates, std::string_view text);

}  // namespace tavro
