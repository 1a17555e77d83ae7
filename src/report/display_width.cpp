// Column counting over UTF-8 sequences.
#include "report/display_width.h"

namespace tavro {
namespace {

// Code points in this range are the only non-ASCII characters that CharacterWidth counts as one
// column.
constexpr char32_t kHalfWidthKatakanaFirst = 0xFF61;
constexpr char32_t kHalfWidthKatakanaLast = 0xFF9F;

}  // namespace

// Rejects overlong forms, surrogates and values above U+10FFFF by returning 0, so DisplayWidth
// falls back to counting a single byte.
std::size_t DecodeUtf8Character(std::string_view text, char32_t& codePoint)
{
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    // The lead byte's top bits give the sequence length, and the rest of its bits seed the code
    // point. A stray continuation byte (10xxxxxx) or a byte of 0xF8 or above reaches the final
    // else and returns 0.
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the text is not well-formed, so it returns 0 rather than
    // reading past the end.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Example: the two bytes C0 80 decode to 0 with a minimum of 0x80, so they are rejected as
    // overlong.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

// Every code point outside ASCII and the half-width katakana range counts as two columns,
// including combining marks.
std::size_t CharacterWidth(char32_t codePoint)
{
    const bool halfWidth =
        codePoint < 0x80 || (codePoint >= kHalfWidthKatakanaFirst && codePoint <= kHalfWidthKatakanaLast);
    return halfWidth ? 1 : 2;
}

std::size_t DisplayWidth(std::string_view utf8)
{
    std::size_t columns = 0;
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8Character(utf8, codePoint);
        // A malformed byte takes one column and moves the view on by one byte, so the loop always
        // advances and ends.
        columns += length == 0 ? 1 : CharacterWidth(codePoint);
        utf8.remove_prefix(length == 0 ? 1 : length);
    }
    return columns;
}

}  // namespace tavro
