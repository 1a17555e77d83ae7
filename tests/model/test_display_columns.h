// Display columns of a UTF-8 text as the fixed-width sheet counts them: ASCII and
// half-width katakana take one column, every other character two.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavro::test {

struct TextMeasure {
    std::size_t characters = 0;
    std::size_t columns = 0;
};

inline TextMeasure MeasureText(std::string_view text)
{
    TextMeasure m;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1F;
        }
        for (std::size_t j = 1; j < length && i + j < text.size(); ++j) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        }
        const bool halfWidth = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F);
        m.columns += halfWidth ? 1 : 2;
        ++m.characters;
        i += length;
    }
    return m;
}

inline std::size_t DisplayColumns(std::string_view text) { return MeasureText(text).columns; }

}  // namespace tavro::test
