// Where the document's running text may break between lines: never inside a number, a
// designation or a unit ("3.400", "H-500x200x10x16", "(kN/m²)"), never before a closing mark
// such as "、" or "）" nor after an opening one; elsewhere between any two Japanese characters
// and after a blank. Lines are filled greedily; a word wider than the line is cut where it fills it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// True when a line may end between before and after.
bool MayBreakBetween(char32_t before, char32_t after);

// The lines of text within width, each with its trailing blanks left out; a '\n' always ends a
// line. measure gives the width of a piece of text (in the same units as width).
std::vector<std::u32string> WrapLines(std::u32string_view text, double width,
                                      const std::function<double(std::u32string_view)>& measure);

}  // namespace tavro
