// Line breaks of the document's text, measured one unit per character: numbers, designations
// and units stay whole, closing marks stay at the end of a line, a '\n' always breaks, and a
// word wider than the line is cut where it fills it.
#include <gtest/gtest.h>

#include "report/line_breaks.h"

namespace tavro::test {
namespace {

std::vector<std::u32string> Wrap(std::u32string_view text, double width)
{
    return WrapLines(text, width, [](std::u32string_view piece) { return static_cast<double>(piece.size()); });
}

TEST(LineBreaks, KeepNumbersUnitsAndClosingMarksWhole)
{
    const struct {
        const char* name;
        std::u32string text;
        double width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"story heights", U"階高は 3.400、3.200 m", 8, {U"階高は", U"3.400、", U"3.200 m"}},
        {"a unit in a heading", U"DL (kN/m²)", 8, {U"DL", U"(kN/m²)"}},
        {"a designation", U"柱 ﾛ-300x300x16 を", 13, {U"柱", U"ﾛ-300x300x16", U"を"}},
        {"a closing mark", U"文字、文字", 2, {U"文", U"字、", U"文字"}},
        {"an opening mark", U"値（注）", 3, {U"値", U"（注）"}},
        {"a no-break space", U"E 205\u00a0000 N", 8, {U"E", U"205\u00a0000", U"N"}},
        {"a newline", U"一\n二三", 10, {U"一", U"二三"}},
        {"an empty line", U"一\n\n二", 10, {U"一", U"", U"二"}},
        {"blanks at a break", U"ab   cd", 3, {U"ab", U"cd"}},
        {"a word wider than the line", U"H-500x200x10x16", 5, {U"H-500", U"x200x", U"10x16"}},
        {"nothing", U"", 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Wrap(c.text, c.width), c.lines);
    }
}

TEST(LineBreaks, OpportunitiesByCharacterClass)
{
    const struct {
        char32_t before, after;
        bool may;
    } cases[] = {
        {U'3', U'.', false}, {U'.', U'4', false}, {U'階', U'高', true},  {U'は', U'3', true},
        {U'、', U'3', true},  {U'0', U'、', false}, {U'（', U'注', false}, {U'σ', U'b', false},
        {U' ', U'3', true},  {U'3', U' ', false}, {U'm', U'²', false},  {U'²', U')', false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MayBreakBetween(c.before, c.after), c.may)
            << static_cast<std::uint32_t>(c.before) << " " << static_cast<std::uint32_t>(c.after);
    }
}

}  // namespace
}  // namespace tavro::test
