// Encoding of sheet lines to Shift-JIS (code page 932, glibc iconv "CP932"), each line followed
// by CR LF: the bytes of the text report file; and of whole texts, for the calculator's CSV.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavro {

struct ShiftJisText {
    bool ok = false;
    std::string bytes;   // the encoded lines when ok
    std::string reason;  // why not, when !ok
};

// Refuses (ok false, no bytes) a line that is not UTF-8, holds a character code page 932
// cannot encode, or whose Shift-JIS byte count would differ from its display width (such as
// "¥", which code page 932 writes as the one byte of "\"); the reason names the line and
// the character. The converter is opened once per thread.
ShiftJisText EncodeShiftJis(std::span<const std::string> lines);

// Encodes UTF-8 text whole, line breaks as they are and without the width check (for files
// such as CSV). Refuses text that is not UTF-8 or holds a character code page 932 has no form
// for, never putting anything in its place; the reason names the line, the character and its
// code point.
ShiftJisText EncodeCp932(std::string_view text);

}  // namespace tavro
