// The result sheet: the two-story example line by line, every story count, bases, out-of-range
// sections, grade names, the drift cap, and the faults that leave out just their items.
#include "report/result_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/section_catalogue.h"
#include "report/display_width.h"
#include "report_fixtures.h"

namespace tavro {
namespace {

// Every sheet line except the blank head lines starts with this margin, so the width checks below
// are written as kM.size() plus the width of the visible part.
const std::string kM(kMargin);
// NaN and the infinities spoil single values. NaN makes an item drop out. An infinite stiffness or
// strength ratio drops out too, but an infinite drift is capped like any drift above 999.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The two-story sheet as written, without its margin.
const std::vector<std::string> kTwoStorySheet = {
        "",
        "",
        "■角形鋼管柱Ｓ造仮定断面■ TAVRO_K9 [Ver.4.01]",
        "",
        "       (屋根=折版  非歩行)        [構造階高]",
        "     大梁:H-350x175x7x11  ",
        "RF+------------------------------+  -+",
        "  |                              |   |",
        "  | 柱:ﾛ-200x200x9               |   |",
        "  |                              | 3.500 m",
        "  |    (床=ﾃﾞｯｷ  事務所)         |   |",
        "  |  大梁:H-400x200x8x13         |   |",
        "2F+------------------------------+  -+",
        "  |                              |   |",
        "  | 柱:ﾛ-250x250x9               |   |",
        "  |                              | 4.000 m",
        "  |                              |   |",
        "  |                              |   |",
        "  O                              O  -+",
        "  |______________________________|",
        "        6.000 m (計算方向)",
        "        5.000 m (短辺方向)     ■各階柱の鋼種 STKR400 ■",
        " ",
        " ",
        "              (参考値)             柱／梁",
        "     階    横補剛  変形角  剛性率  耐力比",
        "                                   (中柱)",
        "      2     2ヶ所   1/312   1.08     --- ",
        "      1     3ヶ所   1/999   0.92    1.667",
};

// Adds the margin the way BuildResultSheet writes it. Indices 0, 1 and 3 (the two lines before the
// title and the one after it) stay bare. Every other line gets kM, even one that is a single space
// or that becomes empty when its item drops out, as the NaN span case at index 20 expects.
std::vector<std::string> WithMargin(const std::vector<std::string>& lines)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool emptyHeadLine = i == 0 || i == 1 || i == 3;
        result.push_back(emptyHeadLine ? lines[i] : kM + lines[i]);
    }
    return result;
}

// Lines of the reference table: the rows follow the three heading lines.
std::vector<std::string> TableRows(const std::vector<std::string>& sheet)
{
    // Returns the lines after the first one holding "(中柱)", the last heading line. In the
    // two-story sheet that is index 26, so the rows are indices 27 and 28, top story first. A
    // sheet without that heading gives no rows.
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        if (sheet[i].find("(中柱)") != std::string::npos) return {sheet.begin() + static_cast<long>(i) + 1, sheet.end()};
    }
    return {};
}

// BuildResultSheet takes the state by reference and writes the drift cap back into it: story 1's
// 1250 becomes 999, while story 2's 312.4 stays.
TEST(ResultSheet, TwoStoryExampleLineByLine)
{
    DesignState state = TwoStoryState();
    const std::vector<std::string> sheet = BuildResultSheet(state);
    const std::vector<std::string> expected = WithMargin(kTwoStorySheet);
    // Sizes must match first because the loop below indexes both vectors with the same index.
    ASSERT_EQ(sheet.size(), expected.size());
    for (std::size_t i = 0; i < sheet.size(); ++i) EXPECT_EQ(sheet[i], expected[i]) << "sheet line " << i + 1;
    EXPECT_EQ(state.storyDriftInverse[1], 999);  // capped in the state itself
    EXPECT_EQ(state.storyDriftInverse[2], 312.4);
}

TEST(ResultSheet, EveryStoryCountGivesItsFloorsAndRows)
{
    for (int n = 1; n <= kMaxStories; ++n) {
        SCOPED_TRACE("storyCount " + std::to_string(n));
        DesignState state = StoryState(n);
        const std::vector<std::string> sheet = BuildResultSheet(state);
        // Each story adds six frame lines (its floor line and five below it) and one table row.
        // The other 15 lines are fixed: six head lines, the base and ground lines, two spans, two
        // blank lines and three heading lines. Two stories give 15 + 14 = 29, the length of
        // kTwoStorySheet.
        ASSERT_EQ(sheet.size(), static_cast<std::size_t>(15 + 7 * n));

        std::vector<std::string> floorLines;
        for (const std::string& line : sheet) {
            // Floor lines carry the rule ending in "-+", and the two characters after the margin
            // name the floor. The lowest level ends in the base symbol instead, so no "1F" appears
            // and n stories give RF plus n − 1 floors.
            if (line.find("+------------------------------+  -+") != std::string::npos) {
                floorLines.push_back(line.substr(kM.size(), 2));
            }
        }
        std::vector<std::string> expectedFloors = {"RF"};
        for (int level = n; level >= 2; --level) expectedFloors.push_back(std::to_string(level) + "F");
        EXPECT_EQ(floorLines, expectedFloors);

        const std::vector<std::string> rows = TableRows(sheet);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const int story = n - i;
            const std::string& row = rows[static_cast<std::size_t>(i)];
            SCOPED_TRACE(row);
            // Rows run from story n down to 1. With at most seven stories, the number is a single
            // character at column 7 after the margin.
            EXPECT_EQ(row.substr(0, kM.size() + 7), kM + "      " + std::to_string(story));
            const bool top = story == n;
            // Only the top story shows "---" in place of a column-to-girder strength ratio, even
            // though every story here has a ratio of 1.5.
            EXPECT_EQ(row.ends_with("     --- "), top);
            // Every row is 41 columns after the margin, whether it ends in "---" or in a ratio.
            EXPECT_EQ(DisplayWidth(row), kM.size() + 41);
        }
    }
}

// Base type 1 draws "O". Every other value tried (0, 2 and 3) draws "=". Index 18 is the base line
// of the two-story sheet.
TEST(ResultSheet, BaseSymbolFollowsBaseType)
{
    const struct {
        std::int16_t baseType;
        const char* line;
    } cases[] = {
        {1, "  O                              O  -+"},
        {2, "  =                              =  -+"},
        {0, "  =                              =  -+"},
        {3, "  =                              =  -+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baseType);
        DesignState state = TwoStoryState();
        state.columnBaseType = c.baseType;
        EXPECT_EQ(BuildResultSheet(state)[18], kM + c.line);
    }
}

TEST(ResultSheet, OutOfRangeSectionsKeepTheFrameAligned)
{
    // Rows 1, 2, 41 and the last catalogue row are set on all three stories. Whatever their
    // designations, the frame's borders must stay in place.
    for (int row : {1, 2, 41, kCatalogueRows}) {
        SCOPED_TRACE("catalogue row " + std::to_string(row));
        DesignState state = StoryState(3);
        for (int s = 1; s <= 3; ++s) {
            state.girderSectionIndex[s] = static_cast<std::int16_t>(row);
            state.columnSectionIndex[s] = static_cast<std::int16_t>(row);
        }
        const std::vector<std::string> sheet = BuildResultSheet(state);
        // The roof girder line is five blanks, 大梁 (four columns), ':' and a 16-column designation:
        // 5 + 4 + 1 + 16 = 26.
        EXPECT_EQ(DisplayWidth(sheet[5]), kM.size() + 26);  // roof girder line ends with the designation
        for (std::size_t i = 6; i < sheet.size() && sheet[i].find("O  -+") == std::string::npos; ++i) {
            if (sheet[i].find("柱:") != std::string::npos || sheet[i].find("大梁:") != std::string::npos) {
                // A framed line is "  |", 30 inner columns, "|" and "   |": 2 + 1 + 30 + 1 + 3 + 1
                // = 38. A designation of any other width would move the right border.
                EXPECT_EQ(DisplayWidth(sheet[i]), kM.size() + 38) << sheet[i];
            }
        }
    }
    DesignState state = StoryState(1);
    state.girderSectionIndex[1] = kCatalogueRows;
    // The last catalogue row writes "(H-918x303以上) ": 10 + 4 + 1 + 1 = 16 columns, the same width
    // as the padded designations of other rows.
    EXPECT_EQ(BuildResultSheet(state)[5], kM + "     大梁:(H-918x303以上) ");
}

TEST(ResultSheet, GradeNameIsWrittenAsItIs)
{
    // Index 21 holds the short-direction span and the grade. Nothing pads the grade, so BCR295,
    // one character shorter than STKR400, makes the line one column narrower.
    DesignState state = TwoStoryState();
    const std::string stkr = BuildResultSheet(state)[21];
    state.columnSteelGrade = "BCR295";
    const std::string bcr = BuildResultSheet(state)[21];
    EXPECT_TRUE(stkr.ends_with("■各階柱の鋼種 STKR400 ■"));
    EXPECT_TRUE(bcr.ends_with("■各階柱の鋼種 BCR295 ■"));
    EXPECT_EQ(DisplayWidth(bcr) + 1, DisplayWidth(stkr));
}

TEST(ResultSheet, DriftAbove999IsCappedInTheState)
{
    const struct {
        double drift;
        const char* shown;
        double stored;
    } cases[] = {
        {1250, "999", 999}, {999.4, "999", 999}, {999, "999", 999}, {998.6, "999", 998.6},
        {85.6, "086", 85.6}, {kInfinity, "999", 999},
    };
    // The cap compares the value itself, not its rounded text. 999.4 is above 999 and is stored as
    // 999, while 998.6 keeps its value even though pattern "000" shows it as 999. 85.6 rounds to
    // 86, which the three zeros pad to "086".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drift);
        DesignState state = TwoStoryState();
        state.storyDriftInverse[2] = c.drift;
        const std::vector<std::string> rows = TableRows(BuildResultSheet(state));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], kM + "      2     2ヶ所   1/" + c.shown + "   1.08     --- ");
        EXPECT_EQ(state.storyDriftInverse[2], c.stored);
    }
}

TEST(ResultSheet, WideFiguresWidenTheirLine)
{
    // Patterns grow instead of cutting. 12.25 needs two integer digits and pushes " m" one column
    // further. 0.75 loses its integer digit because "###" writes no zero. 10 braces and a ratio of
    // 12.5 each widen their row by one column, and nothing pads lines back.
    DesignState state = TwoStoryState();
    state.storyHeights[2] = 12.25;
    state.storyHeights[1] = 0.75;
    state.lateralBraceCount[1] = 10;
    state.columnGirderStrengthRatio[1] = 12.5;
    const std::vector<std::string> sheet = BuildResultSheet(state);
    EXPECT_EQ(sheet[9], kM + "  |                              | 12.250 m");
    EXPECT_EQ(sheet[15], kM + "  |                              | .750 m");
    EXPECT_EQ(sheet[28], kM + "      1     10ヶ所   1/999   0.92    12.500");
}

// Each case spoils one value of the two-story state. An item drops out together with the blanks
// its pattern starts with: a NaN drift keeps "1/" but loses its digits, and an infinite stiffness
// loses "   1.08". A section row of 0, 43 or -1 leaves "大梁:" or "柱:" bare, which pulls the right
// border left.
TEST(ResultSheet, UnobtainableValuesLeaveOutJustTheirItems)
{
    const struct {
        const char* name;
        void (*spoil)(DesignState&);
        std::size_t line;  // 0-based line of the two-story sheet that loses an item
        std::string expected;
    } cases[] = {
        {"girder row 0", [](DesignState& s) { s.girderSectionIndex[1] = 0; }, 11, kM + "  |  大梁:       |   |"},
        {"girder row 43", [](DesignState& s) { s.girderSectionIndex[2] = 43; }, 5, kM + "     大梁:"},
        {"column row 43", [](DesignState& s) { s.columnSectionIndex[1] = 43; }, 14, kM + "  | 柱:          |   |"},
        {"column row -1", [](DesignState& s) { s.columnSectionIndex[2] = -1; }, 8, kM + "  | 柱:          |   |"},
        {"NaN height", [](DesignState& s) { s.storyHeights[1] = kNaN; }, 15, kM + "  |                              |"},
        {"NaN span", [](DesignState& s) { s.spanCalcDirection = kNaN; }, 20, kM},
        {"NaN drift", [](DesignState& s) { s.storyDriftInverse[1] = kNaN; }, 28,
         kM + "      1     3ヶ所   1/   0.92    1.667"},
        {"infinite stiffness", [](DesignState& s) { s.stiffnessRatio[2] = kInfinity; }, 27,
         kM + "      2     2ヶ所   1/312     --- "},
        {"infinite strength ratio", [](DesignState& s) { s.columnGirderStrengthRatio[1] = -kInfinity; }, 28,
         kM + "      1     3ヶ所   1/999   0.92"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState state = TwoStoryState();
        c.spoil(state);
        const std::vector<std::string> sheet = BuildResultSheet(state);
        std::vector<std::string> expected = WithMargin(kTwoStorySheet);
        // Apart from this one line, the sheet must equal the unspoiled example.
        expected[c.line] = c.expected;
        EXPECT_EQ(sheet, expected);
    }
}

TEST(ResultSheet, StoryCountOutside1To7WritesWhatCanBeWritten)
{
    // storyCount is an int16, and 32767 is its largest value. The state starts as seven complete
    // stories, so only the count is out of range.
    for (int n : {0, -1, 8, 9, 32767}) {
        SCOPED_TRACE("storyCount " + std::to_string(n));
        DesignState state = StoryState(7);
        state.storyCount = static_cast<std::int16_t>(n);
        const std::vector<std::string> sheet = BuildResultSheet(state);
        ASSERT_EQ(sheet.size(), 21u);  // head, base, spans, grade and table heading; no floors, no rows
        // Items that need a story, here the girder and column designations and the height, drop
        // out as unobtainable values do, while their lines remain.
        EXPECT_EQ(sheet[5], kM + "     大梁:");
        EXPECT_EQ(sheet[8], kM + "  | 柱:          |   |");
        EXPECT_EQ(sheet[9], kM + "  |                              |");
        EXPECT_EQ(sheet[20], kM + "                                   (中柱)");
    }
}

}  // namespace
}  // namespace tavro
