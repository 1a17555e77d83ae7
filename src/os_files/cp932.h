// UTF-8 to code page 932 (Shift-JIS) with the bytes of glibc's "CP932" on every system: a
// character glibc cannot write is refused everywhere, and the characters Windows' own code
// page writes differently are written as glibc writes them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavro::os {

// Empty when the converter can be used, else why not ("no Shift-JIS (CP932) converter: ...").
std::string Cp932Unavailable();

// Converts utf8 into out[0..capacity); the number of bytes written, or -1 when the text is
// not UTF-8, holds a character code page 932 has no form for, or does not fit.
std::ptrdiff_t ConvertToCp932(std::string_view utf8, char* out, std::size_t capacity);

}  // namespace tavro::os
