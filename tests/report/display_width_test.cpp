// Display columns: half-width one, full-width two, broken UTF-8 one per byte.
#include "report/display_width.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

TEST(DisplayWidth, CountsHalfAndFullWidthColumns)
{
    const struct {
        const char* text;
        std::size_t columns;
    } cases[] = {
        {"", 0},
        {"STKR400", 7},
        {"ﾛ-200x200x9     ", 16},        // half-width katakana
        {"(H-918x303以上) ", 16},        // kanji
        {"床=ﾃﾞｯｷ", 7},
        {"屋根=折版", 9},
        {"■角形鋼管柱Ｓ造仮定断面■ TAVRO_K9 [Ver.4.01]", 46},
        {"\uFF61\uFF9F\uFF60\uFFA0", 6},  // the half-width katakana block ends exactly at U+FF61..U+FF9F
        {"\xFF\xE3\x81", 3},              // not UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DisplayWidth(c.text), c.columns);
    }
}

}  // namespace
}  // namespace tavro
