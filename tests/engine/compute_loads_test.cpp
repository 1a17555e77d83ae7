// Floor loads, level weights and seismic story shears from the screens' entries.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/calculation.h"
#include "engine/engine_test_support.h"
#include "engine/load_tables.h"
#include "model/test_display_columns.h"

namespace tavro {
namespace {

using test::StateWithCatalogue;
using test::UniformBuilding;

// Exact item text of the deck finish as the finish lists hold it, including the blank before the
// bracket; the same text without that blank matches no item.
constexpr const char* kDeck = "デッキPL (コンクリート50mm)";

// Two equal stories with a walked-on deck roof and a deck office floor, checked against values
// worked by hand from the shared uniform building.
TEST(ComputeLoads, TwoStoryWorkedExample)
{
    DesignState s = StateWithCatalogue();
    ASSERT_TRUE(ComputeLoads(s, UniformBuilding(2)));

    EXPECT_EQ(s.storyCount, 2);
    EXPECT_EQ(s.tributaryWidth, 4.0);
    EXPECT_EQ(s.roofFinishLabel, "屋根=ﾃﾞｯｷ");
    EXPECT_EQ(s.roofUseLabel, "歩行用");
    EXPECT_EQ(s.floorFinishLabels[1], "床=ﾃﾞｯｷ");
    EXPECT_EQ(s.floorUseLabels[1], "事務所");
    // Index 1 is the frame load and index 2 the seismic load; the level weights use the seismic
    // one.
    EXPECT_DOUBLE_EQ(s.roofLoads[1], 0.43);
    EXPECT_DOUBLE_EQ(s.roofLoads[2], 0.36);
    EXPECT_DOUBLE_EQ(s.floorFrameLoads[1], 0.48);
    EXPECT_DOUBLE_EQ(s.floorSeismicLoads[1], 0.38);
    // 6 x 0.36 x 4 + 0.1 x 4 x 3.5 x 1.5 = 8.64 + 2.1 = 10.74, with the roof level taking its wall
    // term 1.5 times.
    EXPECT_NEAR(s.levelWeights[2], 10.74, 1e-12);
    // 6 x 0.38 x 4 + 2 x 0.1 x 4 x 3.5 = 9.12 + 2.8 = 11.92, since a floor level takes its wall
    // term twice.
    EXPECT_NEAR(s.levelWeights[1], 11.92, 1e-12);
    EXPECT_EQ(s.cumulativeWeights[2], s.levelWeights[2]);
    EXPECT_NEAR(s.cumulativeWeights[1], 22.66, 1e-12);
    EXPECT_EQ(s.totalHeight, 7.0);
    // alpha = 10.74 / 22.66, the top story's share of the whole weight.
    EXPECT_NEAR(s.weightRatios[2], 0.47396, 5e-6);
    // T = 0.03 x 7 = 0.21, f = 0.42 / 1.63 = 0.2577, Ai = 1 + f (1/sqrt(0.474) - 0.474) = 1.2522,
    // so the shear is 0.2 x 1.2522 x 10.74 = 2.6896.
    EXPECT_NEAR(s.storyShears[2], 2.6896, 5e-5);
    // At the bottom story alpha is 1, so Ai is 1 and the shear is 0.2 x 22.66.
    EXPECT_NEAR(s.storyShears[1], 4.532, 1e-12);
}

// The last bits depend on the order of the operations, written here as the sheet writes it.
// Three stories, B in 3 spans, slab roof not walked on, composite slab shop on level 2 and an
// ALC floor with a special load on level 1; the two sets of dimensions between them tell every
// other order of the same operations apart.
struct OrderCase {
    // L is the span in the calculation direction and B the short-side span; H1 to H3 are the story
    // heights from the bottom up.
    double L, B, H1, H2, H3;
};

const OrderCase kOrderCases[] = {
    {6.25, 5.3, 4.12, 4.41, 2.98},
    {6.29, 6.92, 4.34, 3.52, 4.36},
};

TEST(ComputeLoads, WeightsAndShearsKeepTheSheetsOrderOfOperations)
{
    for (const OrderCase& c : kOrderCases) {
        SCOPED_TRACE("L = " + std::to_string(c.L));
        ScreenEntries in;
        in.storyCount = "3";
        in.storyHeights[1] = std::to_string(c.H1);
        in.storyHeights[2] = std::to_string(c.H2);
        in.storyHeights[3] = std::to_string(c.H3);
        in.spanCalcDirection = std::to_string(c.L);
        in.spanShortDirection = std::to_string(c.B);
        in.shortSideSpanCount = "3";
        in.gradeChoice = 1;
        in.levels[3] = {"コンクリートスラブ150mm", "非歩行", ""};
        in.levels[2] = {"合成スラブ (コンクリート80mm)", "店  舗", ""};
        in.levels[1] = {"ＡＬＣ版・木造床組", "特殊荷重", "333"};
        DesignState s = StateWithCatalogue();
        ASSERT_TRUE(ComputeLoads(s, in));

        // Every expected value below is built with the same grouping of operations, because the
        // checks use EXPECT_EQ and need equal bits, not values that are merely close.
        const double L = c.L, H1 = c.H1, H2 = c.H2, H3 = c.H3;
        // B spread over 3 spans gives a tributary width of B x n / (n + 1); for B = 5.3 that is
        // 3.975.
        const double Bt = (c.B * 3) / (3 + 1.0);
        // Each q is the item's dead load plus its seismic live load. On level 1 the special load
        // of 333 is divided by 1000, which gives 0.18 + 0.333.
        const double q3 = 0.51 + 0.03;
        const double q2 = 0.40 + 0.13;
        const double q1 = 0.18 + 333 / 1000.0;
        // Only the roof level takes the 0.1 x Bt x H term 1.5 times. The levels below take it
        // twice, each with its own story height.
        const double w3 = ((L * q3) * Bt) + (((0.1 * Bt) * H3) * 1.5);
        const double w2 = ((L * q2) * Bt) + 2 * ((0.1 * Bt) * H2);
        const double w1 = ((L * q1) * Bt) + 2 * ((0.1 * Bt) * H1);
        // Cumulative weights run from the top down: W3 is the roof level alone and W1 is the whole
        // building.
        const double W3 = w3, W2 = W3 + w2, W1 = W2 + w1;
        // Summed from zero upward in level order, so the rounding matches the engine's running
        // sum.
        const double totalHeight = ((0 + H1) + H2) + H3;
        const double T = 0.03 * totalHeight;
        // f = 2T / (1 + 3T) is the factor that multiplies the alpha term of Ai.
        const double f = (2 * T) / (3 * T + 1);
        auto shear = [&](double W) {
            const double alpha = W / W1;
            // The shear is 0.2 x Ai x W, with Ai = 1 + f (1/sqrt(alpha) - alpha).
            return ((f * (1 / std::sqrt(alpha) - alpha) + 1) * 0.2) * W;
        };

        EXPECT_EQ(s.tributaryWidth, Bt);
        EXPECT_EQ(s.totalHeight, totalHeight);
        EXPECT_EQ(s.levelWeights[3], w3);
        EXPECT_EQ(s.levelWeights[2], w2);
        EXPECT_EQ(s.levelWeights[1], w1);
        EXPECT_EQ(s.cumulativeWeights[1], W1);
        EXPECT_EQ(s.weightRatios[3], W3 / W1);
        EXPECT_EQ(s.storyShears[3], shear(W3));
        EXPECT_EQ(s.storyShears[2], shear(W2));
        // The bottom story has alpha exactly 1, so Ai drops out and only 0.2 x W1 is expected.
        EXPECT_EQ(s.storyShears[1], 0.2 * W1);
    }
}

// With one story, level 1 is the roof, so the entries of level 2 and above must be ignored.
TEST(ComputeLoads, OneStoryReadsOnlyTheRoof)
{
    ScreenEntries in = UniformBuilding(1);
    in.levels[1] = {"ＡＬＣ版・木造小屋組", "非歩行", ""};
    in.levels[2] = {kDeck, "歩行用", ""};  // the roof of a two-story building: must not be read
    DesignState s = StateWithCatalogue();
    // Marker values and a snapshot let the test find any entry that the run writes when it should
    // not.
    test::FillWithMarkers(s);
    const DesignState before = s;
    ASSERT_TRUE(ComputeLoads(s, in));

    EXPECT_EQ(s.roofFinishLabel, "屋根=ALC ");
    EXPECT_EQ(s.roofUseLabel, "非歩行");
    // 6 x (0.18 + 0.03) x 4 + 0.1 x 4 x 3.5 x 1.5 = 5.04 + 2.1 = 7.14.
    const double w1 = ((6 * (0.18 + 0.03)) * 4.0) + (((0.1 * 4.0) * 3.5) * 1.5);
    EXPECT_EQ(s.levelWeights[1], w1);
    EXPECT_EQ(s.cumulativeWeights[1], w1);
    EXPECT_EQ(s.storyShears[1], 0.2 * w1);

    // A one-story run leaves the total height and the floor labels exactly as they were before.
    EXPECT_EQ(s.totalHeight, before.totalHeight);
    EXPECT_EQ(s.floorFinishLabels, before.floorFinishLabels);
    EXPECT_EQ(s.floorUseLabels, before.floorUseLabels);
    for (const auto& f : test::kStoryArrayFields) {
        SCOPED_TRACE(f.name);
        // Fields that end below the roof, and the weight ratios, get nothing written from entry 1
        // up; the other story arrays only fill entry 1.
        const int firstUntouched = f.endsBelowRoof || f.field == &DesignState::weightRatios ? 1 : 2;
        for (int k = firstUntouched; k <= kMaxStories; ++k) {
            EXPECT_EQ((s.*f.field)[k], (before.*f.field)[k]) << "entry " << k;
        }
    }
}

TEST(ComputeLoads, SevenStoriesTakeEachScreenRowForItsOwnLevel)
{
    const char* const finishes[] = {"ＡＬＣ版・木造床組", kDeck, "合成スラブ (コンクリート80mm)",
                                    "コンクリートスラブ150mm"};
    const char* const uses[] = {"居住室", "事務所", "教  室", "店  舗", "集会室(固定席)", "駐車場"};
    ScreenEntries in = UniformBuilding(7);
    for (int k = 1; k <= 6; ++k) {
        // Cycles through the four floor finishes, so every finish appears at least once across
        // levels 1 to 6.
        in.levels[k].finish = finishes[(k - 1) % 4];
        in.levels[k].use = uses[k - 1];
    }
    // In a seven-story building, level 7 holds the roof entries.
    in.levels[7] = {"折版・ルーフデッキ等", "非歩行", ""};
    DesignState s = StateWithCatalogue();
    ASSERT_TRUE(ComputeLoads(s, in));

    EXPECT_EQ(s.roofFinishLabel, "屋根=折版");
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        const FinishItem* finish = FindFinish(FloorFinishes(), finishes[(k - 1) % 4]);
        const UseItem* use = FindUse(FloorUses(), uses[k - 1]);
        // The expected values come from the catalogue lists themselves, so a row read from the
        // wrong level shows up as a mismatch.
        EXPECT_EQ(s.floorDeadLoads[k], finish->deadLoad);
        EXPECT_EQ(s.floorFinishLabels[k], finish->label);
        EXPECT_EQ(s.floorFrameLiveLoads[k], use->frameLiveLoad);
        EXPECT_EQ(s.floorSeismicLiveLoads[k], use->seismicLiveLoad);
        EXPECT_EQ(s.floorUseLabels[k], use->label);
        // Each cumulative weight is the one above plus its own level weight. At k = 6, entry 7 is
        // the roof level.
        EXPECT_EQ(s.cumulativeWeights[k], s.cumulativeWeights[k + 1] + s.levelWeights[k]);
        EXPECT_GT(s.storyShears[k + 1] / s.cumulativeWeights[k + 1], s.storyShears[k] / s.cumulativeWeights[k])
            << "Ai grows towards the top";
    }
    EXPECT_DOUBLE_EQ(s.totalHeight, 7 * 3.5);
}

// Items as the lists hold them, on the roof (level n) or on the floor below it.
struct ItemCase {
    const char* name;
    bool roof;
    const char* finish;
    const char* use;
    const char* specialLoad;
    double deadLoad, frameLive, seismicLive;
    const char* finishLabel;
    const char* useLabel;
};

// Special loads use the typed value divided by 1000 as the seismic live load and 2.001 times that
// as the frame live load, so 150 gives 0.15 and 0.30015. A blank value gives zero. Text typed
// beside a plain use such as parking is ignored, which keeps that use's 0.40 and 0.20.
const ItemCase kItemCases[] = {
    {"special roof load 150", true, kDeck, "特殊荷重", "150", 0.30, 0.30015, 0.15, "屋根=ﾃﾞｯｷ", "特  殊"},
    {"special floor load 300", false, kDeck, "特殊荷重", "300", 0.30, 0.6003, 0.3, "床=ﾃﾞｯｷ", "特  殊"},
    {"special roof load 108", true, kDeck, "特殊荷重", "108", 0.30, 0.216108, 0.108, "屋根=ﾃﾞｯｷ", "特  殊"},
    {"special floor load 108", false, kDeck, "特殊荷重", "108", 0.30, 0.216108, 0.108, "床=ﾃﾞｯｷ", "特  殊"},
    {"special floor load left blank", false, kDeck, "特殊荷重", "", 0.30, 0, 0, "床=ﾃﾞｯｷ", "特  殊"},
    {"assembly room, fixed seats", false, kDeck, "集会室(固定席)", "", 0.30, 0.27, 0.16, "床=ﾃﾞｯｷ", "集会室"},
    {"assembly room, other", false, kDeck, "集会室(その他)", "", 0.30, 0.33, 0.21, "床=ﾃﾞｯｷ", "集会室"},
    {"special load typed on a plain use", false, kDeck, "駐車場", "900", 0.30, 0.40, 0.20, "床=ﾃﾞｯｷ", "駐車場"},
    {"roof slab", true, "コンクリートスラブ150mm", "非歩行", "", 0.51, 0.07, 0.03, "屋根=ｽﾗﾌﾞ", "非歩行"},
    {"floor ALC", false, "ＡＬＣ版・木造床組", "教  室", "", 0.18, 0.21, 0.11, "床=ALC ", "教  室"},
};

TEST(ComputeLoads, ListItemsGiveTheirLoadsAndLabels)
{
    for (const ItemCase& c : kItemCases) {
        SCOPED_TRACE(c.name);
        ScreenEntries in = UniformBuilding(2);
        // In a two-story building the roof is on level 2 and the floor tested is level 1.
        in.levels[c.roof ? 2 : 1] = {c.finish, c.use, c.specialLoad};
        DesignState s = StateWithCatalogue();
        ASSERT_TRUE(ComputeLoads(s, in));
        if (c.roof) {
            EXPECT_EQ(s.roofDeadLoad, c.deadLoad);
            EXPECT_DOUBLE_EQ(s.roofLiveLoads[1], c.frameLive);
            EXPECT_DOUBLE_EQ(s.roofLiveLoads[2], c.seismicLive);
            if (c.use == kSpecialLoadItem) {
                EXPECT_EQ(s.roofLiveLoads[1], s.roofLiveLoads[2] * 2.001);
            }
            // The roof loads are the dead load plus each live load, indexed the same way as the
            // live loads.
            EXPECT_EQ(s.roofLoads[1], s.roofDeadLoad + s.roofLiveLoads[1]);
            EXPECT_EQ(s.roofLoads[2], s.roofDeadLoad + s.roofLiveLoads[2]);
            EXPECT_EQ(s.roofFinishLabel, c.finishLabel);
            EXPECT_EQ(s.roofUseLabel, c.useLabel);
        } else {
            EXPECT_EQ(s.floorDeadLoads[1], c.deadLoad);
            EXPECT_DOUBLE_EQ(s.floorFrameLiveLoads[1], c.frameLive);
            EXPECT_DOUBLE_EQ(s.floorSeismicLiveLoads[1], c.seismicLive);
            if (c.use == kSpecialLoadItem) {
                EXPECT_EQ(s.floorFrameLiveLoads[1], s.floorSeismicLiveLoads[1] * 2.001);
            }
            EXPECT_EQ(s.floorFrameLoads[1], s.floorDeadLoads[1] + s.floorFrameLiveLoads[1]);
            EXPECT_EQ(s.floorSeismicLoads[1], s.floorDeadLoads[1] + s.floorSeismicLiveLoads[1]);
            EXPECT_EQ(s.floorFinishLabels[1], c.finishLabel);
            EXPECT_EQ(s.floorUseLabels[1], c.useLabel);
        }
    }
}

// Labels are padded to a fixed display width per kind: 9 columns for roof finishes, 7 for floor
// finishes, and 6 for every use, roof or floor.
TEST(LoadTables, LabelsOfOneKindShareOneWidth)
{
    struct Kind {
        const char* name;
        std::size_t columns;
        std::vector<std::string_view> labels;
    };
    std::vector<Kind> kinds{{"roof finish", 9, {}}, {"floor finish", 7, {}}, {"use", 6, {}}};
    for (const auto& item : RoofFinishes()) kinds[0].labels.push_back(item.label);
    for (const auto& item : FloorFinishes()) kinds[1].labels.push_back(item.label);
    for (const auto& item : RoofUses()) kinds[2].labels.push_back(item.label);
    for (const auto& item : FloorUses()) kinds[2].labels.push_back(item.label);
    for (const Kind& kind : kinds) {
        for (std::string_view label : kind.labels) {
            SCOPED_TRACE(std::string(kind.name) + " \"" + std::string(label) + "\"");
            EXPECT_EQ(test::DisplayColumns(label), kind.columns);
        }
    }
}

TEST(ComputeLoads, ItemOnNoListLeavesThatLevelAsItWas)
{
    ScreenEntries in = UniformBuilding(3);
    // A blank finish, and a use with a trailing blank, match no list item.
    in.levels[3] = {"", "歩行用 ", "100"};                       // roof: no finish, use with a blank
    // The deck finish is written without the blank before its bracket, so it matches no item.
    in.levels[2] = {"デッキPL(コンクリート50mm)", "特殊荷重", "500"};  // finish without its blank
    in.levels[1] = {kDeck, "事務所", ""};
    DesignState s = StateWithCatalogue();
    // Values planted beforehand show that an unmatched item leaves the old numbers and labels in
    // place rather than zeroing them.
    s.roofDeadLoad = 0.7;
    s.roofLiveLoads[1] = 0.05;
    s.roofLiveLoads[2] = 0.02;
    s.roofFinishLabel = "old roof";
    s.roofUseLabel = "old use";
    s.floorDeadLoads[2] = 0.9;
    s.floorFinishLabels[2] = "old floor";
    ASSERT_TRUE(ComputeLoads(s, in));

    EXPECT_EQ(s.roofDeadLoad, 0.7);
    EXPECT_EQ(s.roofLiveLoads[1], 0.05);
    EXPECT_EQ(s.roofLiveLoads[2], 0.02);
    EXPECT_EQ(s.roofFinishLabel, "old roof");
    EXPECT_EQ(s.roofUseLabel, "old use");
    EXPECT_EQ(s.roofLoads[1], 0.7 + 0.05) << "the roof loads are formed from the kept values";
    EXPECT_EQ(s.floorDeadLoads[2], 0.9);
    EXPECT_EQ(s.floorFinishLabels[2], "old floor");
    EXPECT_EQ(s.floorSeismicLiveLoads[2], 0.5) << "the use of the same level is still read";
    EXPECT_EQ(s.floorSeismicLoads[2], 0.9 + 0.5);
    EXPECT_EQ(s.floorFinishLabels[1], "床=ﾃﾞｯｷ");
}

TEST(ComputeLoads, GradeChoiceFollowsTheSelectedOptionOnly)
{
    struct Case {
        std::int16_t before;
        std::optional<int> selected;
        std::int16_t expected;
    };
    // Each case gives the value held before, the option selected on the screen (none when empty)
    // and the value expected after the run.
    const Case cases[] = {{1, std::nullopt, 1}, {2, std::nullopt, 2}, {2, 0, 0}, {0, 1, 1}, {0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("before " + std::to_string(c.before) + ", selected " +
                     (c.selected ? std::to_string(*c.selected) : "none"));
        ScreenEntries in = UniformBuilding(2);
        // With no selection the held value stays; any selection, 0 included, replaces it.
        in.gradeChoice = c.selected;
        DesignState s = StateWithCatalogue();
        s.columnGradeChoice = c.before;
        ASSERT_TRUE(ComputeLoads(s, in));
        EXPECT_EQ(s.columnGradeChoice, c.expected);
    }
}

TEST(ComputeLoads, StoryCountTextIsRoundedHalfToEven)
{
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4). Surrounding blanks and trailing
    // non-numeric text are ignored, and exponent notation is read.
    const std::pair<const char*, int> cases[] = {{"2.5", 2}, {"3.5", 4}, {"6.5", 6}, {"0.6", 1}, {" 7 ", 7},
                                                 {"1.4", 1}, {"5abc", 5}, {"3e0", 3}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        ScreenEntries in = UniformBuilding(7);
        in.storyCount = text;
        DesignState s = StateWithCatalogue();
        ASSERT_TRUE(ComputeLoads(s, in));
        EXPECT_EQ(s.storyCount, expected);
    }
}

TEST(ComputeLoads, EqualStoryWeightsGiveAiOfOne)
{
    // No span and no first-story height: level 1 weighs nothing, so W(2) = W(1) and alpha = 1.
    ScreenEntries in = UniformBuilding(2);
    in.spanCalcDirection = "0";
    in.storyHeights[1] = "0";
    DesignState s = StateWithCatalogue();
    ASSERT_TRUE(ComputeLoads(s, in));
    // This guards against alpha = 1 coming from 0 / 0.
    ASSERT_GT(s.cumulativeWeights[2], 0);
    EXPECT_EQ(s.weightRatios[2], 1.0);
    // With alpha exactly 1, 1/sqrt(alpha) - alpha is 0, so Ai is exactly 1 and the shear is 0.2 W.
    EXPECT_EQ(s.storyShears[2], 0.2 * s.cumulativeWeights[2]);
}

TEST(ComputeLoads, SecondRunWithTheSameEntriesChangesNothing)
{
    // A four-story building run through the whole calculation twice on one state; the state must
    // come out the same both times.
    const ScreenEntries in = UniformBuilding(4);
    DesignState s = StateWithCatalogue();
    ASSERT_TRUE(RunCalculation(s, in));
    const DesignState first = s;
    ASSERT_TRUE(RunCalculation(s, in));
    EXPECT_TRUE(s == first);

    // A freshly built catalogue is the reference, showing that the runs left the section tables
    // unchanged.
    DesignState catalogue;
    BuildSectionCatalogue(catalogue);
    EXPECT_EQ(s.girderSectionNames, catalogue.girderSectionNames);
    EXPECT_EQ(s.girderInertia, catalogue.girderInertia);
    EXPECT_EQ(s.columnArea, catalogue.columnArea);
}

}  // namespace
}  // namespace tavro
