// Folding of texts for comparison and the edit distance over code points.
#include "engine/nearest_text.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

namespace tavro {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kNoBreakSpace = 0x00A0;  // what a copy from a web page may give for a blank
constexpr char32_t kFullWidthFirst = 0xFF01;  // "！", full-width form of "!"
constexpr char32_t kFullWidthLast = 0xFF5E;   // "～", full-width form of "~"
constexpr char32_t kFullWidthOffset = kFullWidthFirst - U'!';

// Code points of UTF-8 text; a malformed sequence reads as one replacement character.
std::u32string Decode(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte sets the length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx gives 4.
        // A stray continuation byte or a higher lead gives 0.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out += kReplacement;
            ++i;
            continue;
        }
        // 0x7F >> length keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for
        // 4.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = ok && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out += ok ? c : kReplacement;
        // After a bad continuation only one byte is consumed, so the following bytes are decoded
        // afresh.
        i += ok ? length : 1;
    }
    return out;
}

std::u32string Fold(std::string_view text)
{
    std::u32string folded;
    for (char32_t c : Decode(text)) {
        if (c == U' ' || c == U'\t' || c == kIdeographicSpace || c == kNoBreakSpace) continue;
        if (c >= kFullWidthFirst && c <= kFullWidthLast) c -= kFullWidthOffset;
        if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
        folded += c;
    }
    return folded;
}

// Insertions, deletions and replacements that turn a into b.
std::size_t EditDistance(const std::u32string& a, const std::u32string& b)
{
    // One row of the distance table is kept, so memory grows with b only; row[j] starts as the
    // distance from the empty prefix of a to b's first j code points.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal keeps the previous row's value at j-1 before it is overwritten, so the
        // replacement cost can still read it.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<std::string_view> NearestText(std::span<const std::string_view> candidates, std::string_view text)
{
    const std::u32string folded = Fold(text);
    std::optional<std::string_view> nearest;
    // best is read only once nearest holds a candidate.
    std::size_t best = 0;
    for (std::string_view candidate : candidates) {
        const std::u32string other = Fold(candidate);
        const std::size_t distance = EditDistance(folded, other);
        // Folded lengths 4 and 6 allow 3 edits, and lengths 1 and 1 allow 1 rather than 0.
        const std::size_t limit = std::max<std::size_t>(1, std::max(folded.size(), other.size()) / 2);
        // Because ties are rejected by ">=", an equal distance later in the list never displaces
        // an earlier one. An empty span yields nothing.
        if (distance > limit || (nearest && distance >= best)) continue;
        nearest = candidate;
        best = distance;
    }
    return nearest;
}

}  // namespace tavro
