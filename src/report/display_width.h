// Display columns of a UTF-8 text as the sheet counts them: a half-width character (ASCII,
// half-width katakana U+FF61..U+FF9F) takes one column, every other character two. For the
// characters of the sheet this is the character's byte count in Shift-JIS.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavro {

// Columns of text; a byte that does not start a well-formed UTF-8 sequence counts as one column.
std::size_t DisplayWidth(std::string_view utf8);

// Length in bytes of the well-formed UTF-8 sequence at the start of text, with its code point;
// 0 when text is empty or does not start with one.
std::size_t DecodeUtf8Character(std::string_view text, char32_t& codePoint);

// Columns of one character.
std::size_t CharacterWidth(char32_t codePoint);

}  // namespace tavro
