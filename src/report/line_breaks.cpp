// Line breaking of the document's text: break opportunities by character class, greedy filling.
#include "report/line_breaks.h"

namespace tavro {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Characters of one unbroken word: ASCII letters, digits and signs, Latin-1 (the no-break space,
// "²", "³", "·", "×"), Greek, super- and subscripts, "−", "√", half-width katakana.
bool IsWordCharacter(char32_t c)
{
    return (c > U' ' && c < 0x7F) || (c >= 0xA0 && c <= 0xFF) || (c >= 0x370 && c <= 0x3FF) ||
           (c >= 0x2070 && c <= 0x209F) || c == U'\u2212' || c == U'\u221A' || (c >= 0xFF61 && c <= 0xFF9F);
}

// Marks that never start a line, and marks that never end one.
constexpr std::u32string_view kNoLineStart = U"、。，．）」』】〕〉》・：；？！ーゝゞ々ぁぃぅぇぉっゃゅょァィゥェォッャュョ％";
constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《";

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after)
{
    if (before == U'\n') return true;
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (kNoLineStart.find(after) != std::u32string_view::npos) return false;
    if (kNoLineEnd.find(before) != std::u32string_view::npos) return false;
    return !(IsWordCharacter(before) && IsWordCharacter(after));
}

std::vector<std::u32string> WrapLines(std::u32string_view text, double width,
                                      const std::function<double(std::u32string_view)>& measure)
{
    const auto trimmed = [&](std::size_t from, std::size_t to) {
        while (to > from && (IsBlank(text[to - 1]) || text[to - 1] == U'\n')) --to;
        return std::u32string(text.substr(from, to - from));
    };
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;  // the line is text[start, end)
        std::size_t lastBreak = start;
        bool hardBreak = false;
        while (end < text.size()) {
            if (text[end] == U'\n') {
                hardBreak = true;
                break;
            }
            const std::u32string piece = trimmed(start, end + 1);
            if (end > start && measure(piece) > width) break;
            ++end;
            if (end < text.size() && MayBreakBetween(text[end - 1], text[end])) lastBreak = end;
        }
        if (!hardBreak && end < text.size() && lastBreak > start) end = lastBreak;
        lines.push_back(trimmed(start, end));
        start = end + (hardBreak ? 1 : 0);
        while (!hardBreak && start < text.size() && IsBlank(text[start])) ++start;
    }
    return lines;
}

}  // namespace tavro
