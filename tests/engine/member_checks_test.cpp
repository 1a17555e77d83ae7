// Member checks of single sections: the interior column under axial force and bending, the
// girder's long-term deflection and the width-thickness rank, worked by hand case by case.
//
// Constants of the hand calculations: F = 235 / 98.0665 = 2.39633 t/cm2 (295 N/mm2:
// 3.00816 t/cm2); E = 205000 / 98.0665 = 2090.42 t/cm2; Lambda = pi sqrt(E / 0.6 F) =
// 119.789 for 235 N/mm2 and 106.915 for 295 N/mm2.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/engine_test_support.h"
#include "engine/member_checks.h"

namespace tavro {
namespace {

using Rank = WidthThicknessRank;

// Two stories: L = 6 m, B = 5 m, H = 4.0 m and 7.0 m; roof 0.43 t/m2 and floor 0.48 t/m2
// for frame design (the seismic-weight floor load, 0.38, must not enter the column's force).
// Long-term axial forces: level 2 = 6 x 0.43 x 5 + 2 x 0.1 x 5 x 7.0 = 12.9 + 7.0 = 19.9 t;
// level 1 = 6 x 0.48 x 5 + 2 x 0.1 x 5 x 4.0 = 14.4 + 4.0 = 18.4 t; N(2) = 19.9, N(1) = 38.3 t.
// Column moments (t m): story 1 top 3.0, bottom 1.0, design 9.0; story 2 top 2.5, bottom 4.0,
// design 8.0, so M_L is the top moment in story 1 and the bottom one in story 2.
// Girder moments C = B q L^2 / 15: level 2 = 5 x 0.43 x 36 / 15 = 5.16, level 1 = 5.76 t m.
DesignState TwoStoryFrame(std::int16_t gradeChoice)
{
    DesignState s = test::StateWithCatalogue();
    s.storyCount = 2;
    s.spanCalcDirection = 6;
    s.spanShortDirection = 5;
    s.columnGradeChoice = gradeChoice;
    s.storyHeights[1] = 4.0;
    s.storyHeights[2] = 7.0;
    s.roofLoads[1] = 0.43;
    s.roofLoads[2] = 0.36;
    s.floorFrameLoads[1] = 0.48;
    s.floorSeismicLoads[1] = 0.38;
    s.columnTopVerticalMoments[1] = 3.0;
    s.columnBottomVerticalMoments[1] = 1.0;
    s.columnDesignMoments[1] = 9.0;
    s.columnTopVerticalMoments[2] = 2.5;
    s.columnBottomVerticalMoments[2] = 4.0;
    s.columnDesignMoments[2] = 8.0;
    s.girderVerticalMoments[1] = 5.76;
    s.girderVerticalMoments[2] = 5.16;
    return s;
}

struct ColumnCase {
    const char* what;
    std::int16_t grade;
    int story;
    int row;
    double slenderness;
    double fc;  // long-term, t/cm2
    double ratioLong;
    double ratioShort;
    bool ok;
};

// Row 10 "ﾛ-250x250x9" (A 84.6 cm2, I 8090 cm4, Z 647 cm3) in story 1: i = sqrt(8090 / 84.6)
// = 9.77888 cm, lambda = 400 / 9.77888 = 40.9045 <= Lambda; (lambda / Lambda)^2 = 0.116601;
// nu = 1.5 + 2/3 x 0.116601 = 1.57773; fc = 2.39633 x (1 - 0.4 x 0.116601) / 1.57773 = 1.44800;
// fb = 2.39633 / 1.5 = 1.59756; sigma_c = 38.3 / 84.6 = 0.452719; sigma_b = 300 / 647 = 0.463679
// (long) and 900 / 647 = 1.39104 (short), t cm over cm3.
// Long: 0.452719 / 1.44800 + 0.463679 / 1.59756 = 0.312651 + 0.290242 = 0.602893.
// Short: 0.452719 / 2.17200 + 1.39104 / 2.39633 = 0.208434 + 0.580485 = 0.788919.
// With 295 N/mm2: (40.9045 / 106.915)^2 = 0.146373, fc = 3.00816 x 0.941451 / 1.59758 =
// 1.77270, fb = 2.00544: long 0.255384 + 0.231210 = 0.486594, short 0.632676.
// Row 2 "ﾛ-125x125x6" (A 27.6, I 641, Z 103) in story 2: i = 4.81919, lambda = 700 / 4.81919 =
// 145.2525 > Lambda, so fc = 0.277 F / (lambda / Lambda)^2 = 0.277 x pi^2 E / (0.6 lambda^2)
// = 0.451455 t/cm2 for either F; sigma_c = 19.9 / 27.6 = 0.721014; M_L = 4.0 (the bottom):
// sigma_b = 400 / 103 = 3.88350, M_S: 800 / 103 = 7.76699.
// F 235: long 1.59709 + 2.43089 = 4.02799; short 1.06473 + 3.24119 = 4.30593 (NG).
// F 295: fb = 2.00544; long 1.59709 + 1.93648 = 3.53357; short 3.64670 (NG).
const ColumnCase kColumnCases[] = {
    {"stocky, STKR400", 0, 1, 10, 40.9045, 1.44800, 0.602893, 0.788919, true},
    {"stocky, unknown grade takes 235", 2, 1, 10, 40.9045, 1.44800, 0.602893, 0.788919, true},
    {"stocky, BCR295", 1, 1, 10, 40.9045, 1.77270, 0.486594, 0.632676, true},
    {"slender, STKR400", 0, 2, 2, 145.2525, 0.451455, 4.02799, 4.30593, false},
    {"slender, BCR295", 1, 2, 2, 145.2525, 0.451455, 3.53357, 3.64670, false},
};

TEST(ColumnStress, HandWorkedCases)
{
    for (const ColumnCase& c : kColumnCases) {
        SCOPED_TRACE(c.what);
        const DesignState s = TwoStoryFrame(c.grade);
        const ColumnStressCheck r = ColumnStress(s, c.story, c.row);
        ASSERT_TRUE(r.valid);
        EXPECT_NEAR(r.axialForce, c.story == 1 ? 38.3 : 19.9, 1e-9);
        EXPECT_NEAR(r.bucklingLength, c.story == 1 ? 400 : 700, 1e-9);
        EXPECT_NEAR(r.slenderness, c.slenderness, 1e-4);
        EXPECT_NEAR(r.compressionLong, c.fc, 1e-5);
        EXPECT_NEAR(r.compressionShort, 1.5 * c.fc, 1e-5);
        EXPECT_NEAR(r.momentLong, c.story == 1 ? 3.0 : 4.0, 1e-12);
        EXPECT_NEAR(r.momentShort, c.story == 1 ? 9.0 : 8.0, 1e-12);
        EXPECT_NEAR(r.ratioLong, c.ratioLong, 1e-5);
        EXPECT_NEAR(r.ratioShort, c.ratioShort, 1e-5);
        EXPECT_EQ(r.ok, c.ok);
    }
}

// A heavy axial force makes the long-term check govern. The floor load raised to 3.0 t/m2
// gives N(1) = 19.9 + 6 x 3.0 x 5 + 4.0 = 113.9 t; row 10: sigma_c = 113.9 / 84.6 = 1.34634,
// long 1.34634 / 1.44800 + 0.290242 = 0.929793 + 0.290242 = 1.22003 (NG). With the design
// moment lowered to 4.5 t m (sigma_b = 450 / 647 = 0.695518) the short-term ratio is
// 1.34634 / 2.17200 + 0.695518 / 2.39633 = 0.619862 + 0.290242 = 0.910104, within 1.
TEST(ColumnStress, LongTermAloneCanFail)
{
    DesignState s = TwoStoryFrame(0);
    s.floorFrameLoads[1] = 3.0;
    s.columnDesignMoments[1] = 4.5;
    const ColumnStressCheck r = ColumnStress(s, 1, 10);
    EXPECT_NEAR(r.axialForce, 113.9, 1e-9);
    EXPECT_NEAR(r.ratioLong, 1.22003, 1e-5);
    EXPECT_NEAR(r.ratioShort, 0.910104, 1e-5);
    EXPECT_FALSE(r.ok);
}

// Rows 1 and 42 carry the properties of rows 2 and 41; row 42 ("beyond the largest") never
// passes, though row 41 carries this frame easily.
TEST(ColumnStress, OutOfRangeRowsCheckAsTheirNeighbours)
{
    const DesignState s = TwoStoryFrame(0);
    for (int story = 1; story <= 2; ++story) {
        const ColumnStressCheck first = ColumnStress(s, story, 1), second = ColumnStress(s, story, 2);
        EXPECT_EQ(first.ratioLong, second.ratioLong);
        EXPECT_EQ(first.ratioShort, second.ratioShort);
        EXPECT_EQ(first.ok, second.ok);
        const ColumnStressCheck last = ColumnStress(s, story, 42), largest = ColumnStress(s, story, 41);
        EXPECT_EQ(last.ratioLong, largest.ratioLong);
        EXPECT_EQ(last.ratioShort, largest.ratioShort);
        EXPECT_LT(largest.ratioShort, 0.1);
        EXPECT_TRUE(largest.ok);
        EXPECT_FALSE(last.ok);
        EXPECT_TRUE(last.valid);
    }
}

TEST(MemberChecks, ArgumentsOutsideTheFrameGiveNoResultAndNoOk)
{
    const DesignState s = TwoStoryFrame(0);
    for (auto [story, row] : {std::pair{0, 10}, {3, 10}, {1, 0}, {1, 43}, {-1, -1}}) {
        const ColumnStressCheck c = ColumnStress(s, story, row);
        const GirderDeflectionCheck g = GirderDeflection(s, story, row, 300);
        EXPECT_FALSE(c.valid || c.ok || g.valid || g.ok) << story << " " << row;
    }
    EXPECT_EQ(InteriorColumnLongTermAxialForce(s, 3), 0);
    DesignState noStories = s;
    noStories.storyCount = 0;
    EXPECT_FALSE(ColumnStress(noStories, 1, 10).valid);
    EXPECT_FALSE(GirderDeflection(noStories, 1, 10, 300).valid);
    for (int row : {0, 43}) {
        EXPECT_FALSE(ColumnRank(s, row, std::nullopt).valid || ColumnRank(s, row, std::nullopt).ok);
        EXPECT_FALSE(GirderRank(row, std::nullopt).valid || GirderRank(row, std::nullopt).ok);
    }
}

// A load that is not a number fails the check rather than passing it.
TEST(MemberChecks, NotANumberFails)
{
    DesignState s = TwoStoryFrame(0);
    s.floorFrameLoads[1] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ColumnStress(s, 1, 10).ok);
    EXPECT_FALSE(GirderDeflection(s, 1, 20, 300).ok);
    EXPECT_TRUE(ColumnStress(s, 2, 10).valid);  // the level above does not carry it
}

// One story: the column carries the roof alone, with the floor-level wall factor 2:
// 6 x 0.43 x 5 + 2 x 0.1 x 5 x 4.0 = 12.9 + 4.0 = 16.9 t.
TEST(InteriorColumnLongTermAxialForce, SumsTheFrameLoadsFromTheRoofDown)
{
    DesignState s = TwoStoryFrame(0);
    EXPECT_NEAR(InteriorColumnLongTermAxialForce(s, 2), 19.9, 1e-12);
    EXPECT_NEAR(InteriorColumnLongTermAxialForce(s, 1), 38.3, 1e-12);
    s.storyCount = 1;
    EXPECT_NEAR(InteriorColumnLongTermAxialForce(s, 1), 16.9, 1e-12);
}

struct DeflectionCase {
    const char* what;
    int level;
    int row;
    double endMoment;  // t m, put into the state
    double limit;
    double deflectionMm;
    double spanRatio;
    bool ok;
};

// w = B q: level 1 5 x 0.48 = 2.4 t/m, level 2 5 x 0.43 = 2.15 t/m; L = 6 m, L^4 = 1296.
// Row 7 "H-248x124x5x8" (I 3540 cm4): EI = 2090.42 t/cm2 x 1e4 x 3540e-8 m4 = 740.008 t m2.
// Level 1: 5 x 2.4 x 1296 / (384 x 740.008) = 0.0547291 m; C L^2 / 8EI = 5.76 x 36 / 5920.06
// = 0.0350266 m; delta = 0.0197025 m = 19.7025 mm; L / delta = 304.530 (OK for 300, not 310).
// Level 2: 0.0490272 - 0.0313771 = 0.0176501 m: 17.6501 mm, 339.941.
// Without end moments (C = 0) level 1 sags the full 54.7291 mm: 109.631.
// Row 2 "H-150x75x5x7" (I 666): EI = 139.222 t m2, delta = 104.725 mm, 57.2929.
// Row 6 "H-200x100x5.5x8" (I 1840): EI = 384.637 t m2, delta = 37.9059 mm, 158.287.
const DeflectionCase kDeflectionCases[] = {
    {"floor girder just within 1/300", 1, 7, 5.76, 300, 19.7025, 304.530, true},
    {"the same girder against 1/310", 1, 7, 5.76, 310, 19.7025, 304.530, false},
    {"roof girder", 2, 7, 5.16, 300, 17.6501, 339.941, true},
    {"no end moments", 1, 7, 0, 100, 54.7291, 109.631, true},
    {"small section", 1, 2, 5.76, 300, 104.725, 57.2929, false},
    {"middle section against a lenient limit", 1, 6, 5.76, 150, 37.9059, 158.287, true},
};

TEST(GirderDeflection, HandWorkedCases)
{
    for (const DeflectionCase& c : kDeflectionCases) {
        SCOPED_TRACE(c.what);
        DesignState s = TwoStoryFrame(0);
        s.girderVerticalMoments[c.level] = c.endMoment;
        const GirderDeflectionCheck r = GirderDeflection(s, c.level, c.row, c.limit);
        ASSERT_TRUE(r.valid);
        EXPECT_NEAR(r.load, c.level == 1 ? 2.4 : 2.15, 1e-12);
        EXPECT_NEAR(r.deflectionMm, c.deflectionMm, 1e-4 * c.deflectionMm);
        EXPECT_NEAR(r.spanRatio, c.spanRatio, 1e-5 * c.spanRatio);
        EXPECT_EQ(r.ok, c.ok);
    }
}

// Rows 1 and 42 deflect as rows 2 and 41; row 42 fails every limit. No load, no deflection:
// the ratio is infinite and passes.
TEST(GirderDeflection, OutOfRangeRowsAndNoLoad)
{
    DesignState s = TwoStoryFrame(0);
    EXPECT_EQ(GirderDeflection(s, 1, 1, 300).deflectionMm, GirderDeflection(s, 1, 2, 300).deflectionMm);
    const GirderDeflectionCheck last = GirderDeflection(s, 1, 42, 300), largest = GirderDeflection(s, 1, 41, 300);
    EXPECT_EQ(last.deflectionMm, largest.deflectionMm);
    EXPECT_TRUE(largest.ok);
    EXPECT_FALSE(last.ok);

    s.floorFrameLoads[1] = 0;
    s.girderVerticalMoments[1] = 0;
    const GirderDeflectionCheck none = GirderDeflection(s, 1, 7, 300);
    EXPECT_EQ(none.deflectionMm, 0);
    EXPECT_TRUE(std::isinf(none.spanRatio));
    EXPECT_TRUE(none.ok);
}

struct ColumnRankCase {
    int row;
    std::int16_t grade;
    double ratio;
    Rank rank;
};

// B / t against 33, 37, 48 x sqrt(235 / F); sqrt(235 / 295) = 0.892530 gives 29.4535,
// 33.0236, 42.8414.
const ColumnRankCase kColumnRankCases[] = {
    {2, 0, 125.0 / 6, Rank::FA},    // 20.83
    {19, 0, 400.0 / 12, Rank::FB},  // 33.33 > 33
    {19, 2, 400.0 / 12, Rank::FB},  // unknown grade: 235
    {19, 1, 400.0 / 12, Rank::FC},  // 33.33 > 33.02
    {32, 0, 550.0 / 16, Rank::FB},  // 34.38
    {12, 1, 300.0 / 9, Rank::FC},   // 33.33
    {8, 0, 250.0 / 6, Rank::FC},    // 41.67 > 37
    {8, 1, 250.0 / 6, Rank::FC},    // 41.67 <= 42.84
    {14, 1, 300.0 / 12, Rank::FA},  // 25 <= 29.45
};

TEST(WidthThicknessRank, SquareTubes)
{
    for (const ColumnRankCase& c : kColumnRankCases) {
        DesignState s = test::StateWithCatalogue();
        s.columnGradeChoice = c.grade;
        const ColumnRankCheck r = ColumnRank(s, c.row, std::nullopt);
        ASSERT_TRUE(r.valid);
        EXPECT_NEAR(r.wall.ratio, c.ratio, 1e-12) << "row " << c.row;
        EXPECT_EQ(RankText(r.rank), RankText(c.rank)) << "row " << c.row << " grade " << c.grade;
        EXPECT_TRUE(r.ok);
    }
    DesignState s = test::StateWithCatalogue();
    s.columnGradeChoice = 1;
    const ColumnRankCheck r = ColumnRank(s, 19, std::nullopt);
    EXPECT_NEAR(r.wall.limitFA, 29.4535, 1e-4);
    EXPECT_NEAR(r.wall.limitFB, 33.0236, 1e-4);
    EXPECT_NEAR(r.wall.limitFC, 42.8414, 1e-4);
}

struct GirderRankCase {
    int row;
    double flange;  // (B / 2) / tf
    double web;     // (H - 2 tf) / tw
    Rank flangeRank;
    Rank webRank;
    Rank rank;
};

const GirderRankCase kGirderRankCases[] = {
    {2, 37.5 / 7, 136.0 / 5, Rank::FA, Rank::FA, Rank::FA},           // 5.36, 27.2
    {13, 87.0 / 9, 328.0 / 6, Rank::FB, Rank::FA, Rank::FB},          // 9.67 > 9; 54.67
    {10, 74.5 / 8, 282.0 / 5.5, Rank::FB, Rank::FA, Rank::FB},        // 9.31; 51.27
    {27, 150.0 / 15, 452.0 / 11, Rank::FB, Rank::FA, Rank::FB},       // 10.0; 41.09
    {23, 99.5 / 15, 566.0 / 10, Rank::FA, Rank::FA, Rank::FA},        // 6.63; 56.6
    {41, 151.5 / 37, 844.0 / 19, Rank::FA, Rank::FA, Rank::FA},       // 4.09; 44.42
};

TEST(WidthThicknessRank, HSections)
{
    for (const GirderRankCase& c : kGirderRankCases) {
        const GirderRankCheck r = GirderRank(c.row, std::nullopt);
        ASSERT_TRUE(r.valid);
        EXPECT_NEAR(r.flange.ratio, c.flange, 1e-12) << "row " << c.row;
        EXPECT_NEAR(r.web.ratio, c.web, 1e-12) << "row " << c.row;
        EXPECT_EQ(r.flange.rank, c.flangeRank) << "row " << c.row;
        EXPECT_EQ(r.web.rank, c.webRank) << "row " << c.row;
        EXPECT_EQ(r.rank, c.rank) << "row " << c.row;
        EXPECT_EQ(r.flange.limitFA, 9);  // F = 235: the limits unscaled
        EXPECT_EQ(r.web.limitFC, 71);
    }
}

// A minimum rank is met by that rank and the better ones; no minimum, nothing to meet. Row 42
// shows the rank of row 41 but fails any minimum; row 1 is row 2.
TEST(WidthThicknessRank, MinimumRank)
{
    const DesignState s = test::StateWithCatalogue();
    EXPECT_TRUE(GirderRank(13, std::nullopt).ok);
    EXPECT_FALSE(GirderRank(13, Rank::FA).ok);
    EXPECT_TRUE(GirderRank(13, Rank::FB).ok);
    EXPECT_TRUE(GirderRank(13, Rank::FC).ok);
    EXPECT_FALSE(ColumnRank(s, 8, Rank::FB).ok);
    EXPECT_TRUE(ColumnRank(s, 8, Rank::FC).ok);

    EXPECT_EQ(GirderRank(42, std::nullopt).rank, Rank::FA);
    EXPECT_TRUE(GirderRank(42, std::nullopt).ok);
    EXPECT_FALSE(GirderRank(42, Rank::FC).ok);
    EXPECT_TRUE(GirderRank(41, Rank::FC).ok);
    EXPECT_EQ(ColumnRank(s, 42, std::nullopt).wall.ratio, 24.0);  // 600 / 25
    EXPECT_FALSE(ColumnRank(s, 42, Rank::FC).ok);
    EXPECT_EQ(ColumnRank(s, 1, std::nullopt).wall.ratio, ColumnRank(s, 2, std::nullopt).wall.ratio);
    EXPECT_EQ(GirderRank(1, Rank::FA).ok, GirderRank(2, Rank::FA).ok);

    for (Rank r : {Rank::FA, Rank::FB, Rank::FC, Rank::FD}) {
        EXPECT_EQ(ParseRank(RankText(r)), r);
        EXPECT_TRUE(RankMeets(r, std::nullopt));
        EXPECT_TRUE(RankMeets(r, Rank::FD));
        EXPECT_EQ(RankMeets(r, Rank::FA), r == Rank::FA);
    }
    EXPECT_FALSE(RankMeets(Rank::FC, Rank::FB));
    for (const char* text : {"", "fa", "FE", "FA ", "F"}) EXPECT_FALSE(ParseRank(text).has_value()) << text;
}

// The example buildings with the sections the calculation picks: their inputs as the
// calculator reads examples/four-story-office.json (fixed bases, unknown grade, the lists'
// initial items) and examples/seven-story-mixed-uses.json.
ScreenEntries FourStoryOffice()
{
    ScreenEntries in = test::UniformBuilding(4);
    in.storyHeights[1] = "4.0";
    in.storyHeights[2] = "3.5";
    in.storyHeights[3] = "3.2";
    in.storyHeights[4] = "3.0";
    in.spanCalcDirection = "7.0";
    in.spanShortDirection = "6.0";
    in.shortSideSpanCount = "3";
    in.gradeChoice = 2;
    return in;
}

ScreenEntries SevenStoryMixedUses()
{
    ScreenEntries in = test::UniformBuilding(7);
    const char* heights[] = {"4.2", "3.6", "3.6", "3.4", "3.4", "3.2", "3.2"};
    for (int k = 1; k <= 7; ++k) in.storyHeights[k] = heights[k - 1];
    in.spanCalcDirection = "7.2";
    in.spanShortDirection = "6.4";
    in.shortSideSpanCount = "3";
    in.gradeChoice = 0;
    in.levels[1] = {"コンクリートスラブ150mm", "駐車場", "0"};
    in.levels[2] = {"合成スラブ (コンクリート80mm)", "特殊荷重", "300"};
    in.levels[3] = {"合成スラブ (コンクリート80mm)", "店  舗", "0"};
    in.levels[4] = {"デッキPL (コンクリート50mm)", "集会室(固定席)", "0"};
    in.levels[5] = {"デッキPL (コンクリート50mm)", "教  室", "0"};
    in.levels[6] = {"ＡＬＣ版・木造床組", "居住室", "0"};
    in.levels[7] = {"コンクリートスラブ150mm", "特殊荷重", "150"};
    return in;
}

// Four-story office, story 2, column row 10 "ﾛ-250x250x9" as picked for M_S = 15.2455 t m
// (40 x 15.2455 = 609.8 <= 647 cm3). N(2) = levels 4, 3, 2 with L = 7, B = 6:
// 7 x 0.43 x 6 + 1.2 x 3.0 = 21.66; 7 x 0.48 x 6 + 1.2 x 3.2 = 24.0; 20.16 + 1.2 x 3.5 = 24.36;
// N = 70.02 t, sigma_c = 0.827660. i = 9.77888, lambda = 350 / 9.77888 = 35.7914, fc = 1.48172.
// M_L = 4.704 (C / 2 of a floor, 6 x 0.48 x 49 / 15 / 2), sigma_b = 470.4 / 647 = 0.727048.
// Long 0.558581 + 0.455101 = 1.01368; short 0.372387 + 1524.55 / 647 / 2.39633 = 0.372387 +
// 0.983300 = 1.35569. Seven stories, story 2: row 18 "ﾛ-350x350x16", N = 203.080 t, M_S =
// 41.1625 t m: short 1.25783 (long 0.985215).
TEST(ColumnStress, TheExamplesFirstSectionsAreOverstressed)
{
    struct Example {
        const char* name;
        ScreenEntries entries;
        std::int16_t base;
        int row;
        double axialForce;
        double ratioLong;
        double ratioShort;
    };
    const Example examples[] = {
        {"four-story office", FourStoryOffice(), test::kFixedBase, 10, 70.02, 1.01368, 1.35569},
        {"seven-story mixed uses", SevenStoryMixedUses(), test::kPinBase, 18, 203.0799, 0.98522, 1.25783},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        DesignState s = test::StateWithCatalogue(e.base);
        ASSERT_TRUE(RunCalculation(s, e.entries));
        ASSERT_EQ(s.columnSectionIndex[2], e.row);
        const ColumnStressCheck r = ColumnStress(s, 2, s.columnSectionIndex[2]);
        EXPECT_NEAR(r.axialForce, e.axialForce, 1e-4);
        EXPECT_NEAR(r.ratioLong, e.ratioLong, 1e-4);
        EXPECT_NEAR(r.ratioShort, e.ratioShort, 1e-4);
        EXPECT_FALSE(r.ok);
    }
}

}  // namespace
}  // namespace tavro
