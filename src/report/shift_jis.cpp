// UTF-8 to code page 932, line by line, with the width of every line checked.
#include "report/shift_jis.h"

#include <cstdio>
#include <string_view>

#include "os_files/cp932.h"
#include "report/display_width.h"

namespace tavro {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string CodePointText(char32_t codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

// Whether a character's Shift-JIS bytes must number its display width (the sheet's lines).
enum class Width { Kept, Free };

// Why line (1-based number) cannot be written: the first character that does not fit.
std::string LineFault(std::string_view line, std::size_t number, Width width)
{
    const std::string where = "line " + std::to_string(number) + ": ";
    for (std::size_t at = 0; at < line.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8Character(line.substr(at), codePoint);
        if (length == 0) return where + "byte " + std::to_string(at + 1) + " is not UTF-8";
        const std::string_view character = line.substr(at, length);
        char encoded[8];
        const std::ptrdiff_t written = os::ConvertToCp932(character, encoded, sizeof encoded);
        if (written < 0) {
            return where + "\"" + std::string(character) + "\" (" + CodePointText(codePoint) +
                   ") cannot be written in Shift-JIS";
        }
        if (width == Width::Kept && static_cast<std::size_t>(written) != CharacterWidth(codePoint)) {
            return where + "\"" + std::string(character) + "\" (" + CodePointText(codePoint) +
                   ") has no Shift-JIS form of its display width";
        }
        at += length;
    }
    return where + "cannot be written in Shift-JIS";
}

// Encodes line into out (room enough), copying ASCII runs as they are and handing only the
// other runs to the converter; the number of bytes written, or -1 when a run cannot be written in
// Shift-JIS (at its display width when that is kept).
std::ptrdiff_t EncodeLine(std::string_view line, char* out, std::size_t capacity, Width width)
{
    char* next = out;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = at;
        const bool ascii = static_cast<unsigned char>(line[at]) < 0x80;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) < 0x80) == ascii) ++end;
        const std::string_view run = line.substr(at, end - at);
        const auto room = capacity - static_cast<std::size_t>(next - out);
        if (ascii) {
            run.copy(next, run.size());
            next += run.size();
        } else {
            const std::ptrdiff_t written = os::ConvertToCp932(run, next, room);
            if (written < 0 || (width == Width::Kept && static_cast<std::size_t>(written) != DisplayWidth(run))) return -1;
            next += written;
        }
        at = end;
    }
    return next - out;
}

}  // namespace

ShiftJisText EncodeShiftJis(std::span<const std::string> lines)
{
    ShiftJisText result;
    result.reason = os::Cp932Unavailable();
    if (!result.reason.empty()) return result;
    // Code page 932 never needs more bytes than UTF-8 for the same text.
    std::size_t capacity = 0;
    for (const std::string& line : lines) capacity += line.size() + kLineEnd.size();
    result.bytes.resize(capacity);

    char* const start = result.bytes.data();
    std::size_t used = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::ptrdiff_t written = EncodeLine(lines[i], start + used, capacity - used, Width::Kept);
        if (written < 0) {
            result.reason = LineFault(lines[i], i + 1, Width::Kept);
            result.bytes.clear();
            return result;
        }
        used += static_cast<std::size_t>(written);
        kLineEnd.copy(start + used, kLineEnd.size());
        used += kLineEnd.size();
    }
    result.bytes.resize(used);
    result.ok = true;
    return result;
}

ShiftJisText EncodeCp932(std::string_view text)
{
    ShiftJisText result;
    result.reason = os::Cp932Unavailable();
    if (!result.reason.empty()) return result;
    result.bytes.resize(text.size());
    std::size_t used = 0;
    std::size_t number = 1;
    for (std::size_t at = 0; at <= text.size(); ++number) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;  // the line with its break
        const std::string_view line = text.substr(at, end - at);
        const std::ptrdiff_t written = EncodeLine(line, result.bytes.data() + used, text.size() - used, Width::Free);
        if (written < 0) {
            result.reason = LineFault(line, number, Width::Free);
            result.bytes.clear();
            return result;
        }
        used += static_cast<std::size_t>(written);
        if (end == text.size()) break;
        at = end;
    }
    result.bytes.resize(used);
    result.ok = true;
    return result;
}

}  // namespace tavro
