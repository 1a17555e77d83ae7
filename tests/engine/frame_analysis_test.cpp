// The frame analysis built from the design state: its loads against the calculation's,
// the frame's equilibrium story by story, the bays, and the states it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/frame_analysis.h"
#include "engine_test_support.h"

namespace tavro {
namespace {

DesignState Calculated(int n, std::int16_t base, std::initializer_list<double> spans = {})
{
    DesignState s = test::StateWithCatalogue(base);
    EXPECT_TRUE(RunCalculation(s, test::UniformBuilding(n)));
    for (double L : spans) s.calcSpans[++s.calcSpanCount] = L;
    return s;
}

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// One bay: the calculation's story shears; several: every bay's level weight in them.
TEST(FrameAnalysis, LoadsAreTheCalculationsOverEveryBay)
{
    const DesignState one = Calculated(4, test::kFixedBase);
    const FrameAnalysis a = AnalyseFrame(one);
    ASSERT_TRUE(a.ok) << a.message;
    ASSERT_EQ(a.storyShears.size(), 4u);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(a.storyShears[k - 1], one.storyShears[k], 1e-12) << "story " << k;
    EXPECT_NEAR(Sum(a.lateralForces), one.storyShears[1], 1e-12);
    EXPECT_NEAR(a.gravityLoads[3], one.roofLoads[1] * one.spanShortDirection, 1e-12);
    EXPECT_NEAR(a.gravityLoads[0], one.floorFrameLoads[1] * one.spanShortDirection, 1e-12);

    const FrameAnalysis three = AnalyseFrame(Calculated(4, test::kFixedBase, {6, 6, 6}));
    ASSERT_TRUE(three.ok) << three.message;
    // Three bays of the same span: each weighs what the one bay weighs, walls included, and
    // the Ai distribution sees the same ratios.
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(three.storyShears[k - 1], 3 * a.storyShears[k - 1], 1e-9) << "story " << k;
    EXPECT_EQ(three.nodes.size(), 5u * 4u);
    EXPECT_EQ(three.columns.size(), 4u * 4u);
    EXPECT_EQ(three.girders.size(), 4u * 3u);
}

// Every story passes its shear through its columns (K) and every girder's load down the
// columns below (G); the base's rotation is held or free as the base type says.
TEST(FrameAnalysis, EveryStoryIsInEquilibrium)
{
    struct Case {
        const char* name;
        std::int16_t base;
        std::initializer_list<double> spans;
    };
    const Case cases[] = {{"one bay, fixed", test::kFixedBase, {}},
                          {"three bays, fixed", test::kFixedBase, {6, 8, 6}},
                          {"two bays, pinned", test::kPinBase, {5, 7}}};
    for (const Case& c : cases) {
        const DesignState s = Calculated(5, c.base, c.spans);
        const FrameAnalysis a = AnalyseFrame(s);
        ASSERT_TRUE(a.ok) << c.name << ": " << a.message;
        const int lines = static_cast<int>(a.spans.size()) + 1;
        for (int k = 1; k <= 5; ++k) {
            double shear = 0, axial = 0, load = 0;
            for (int line = 0; line < lines; ++line) {
                shear += FindColumn(a, k, line)->K.shear;
                axial += FindColumn(a, k, line)->G.axial;
            }
            for (int level = k; level <= 5; ++level) load += a.gravityLoads[level - 1] * Sum(a.spans);
            EXPECT_NEAR(shear, a.storyShears[k - 1], 1e-9) << c.name << ", story " << k;
            EXPECT_NEAR(-axial, load, 1e-9) << c.name << ", story " << k;
            EXPECT_GT(a.stories[k - 1].driftInverse, 0) << c.name << ", story " << k;
        }
        for (int line = 0; line < lines; ++line) {
            const double rotation = FindNode(a, 0, line)->K.rz;
            const double moment = FindColumn(a, 1, line)->K.momentBottom;
            if (c.base == test::kFixedBase) {
                EXPECT_EQ(rotation, 0) << c.name;
                EXPECT_LT(moment, 0) << c.name << ": the base is bent back against the push";
            } else {
                EXPECT_LT(rotation, 0) << c.name << ": the pin turns clockwise with the sway";
                EXPECT_NEAR(moment, 0, 1e-9) << c.name;
            }
        }
        double mean = 0;
        for (const FrameStory& story : a.stories) mean += story.driftInverse / 5;
        EXPECT_NEAR(a.stories[0].stiffnessRatio, a.stories[0].driftInverse / mean, 1e-6) << c.name;
    }
}

TEST(FrameAnalysis, RefusesAStateItCannotAnalyse)
{
    struct Fault {
        const char* name;
        void (*spoil)(DesignState&);
    };
    const Fault faults[] = {
        {"no story count", [](DesignState& s) { s.storyCount = 0; }},
        {"a row outside the catalogue", [](DesignState& s) { s.columnSectionIndex[2] = 0; }},
        {"a girder row past the end", [](DesignState& s) { s.girderSectionIndex[3] = kCatalogueRows + 1; }},
        {"a span of 0", [](DesignState& s) { s.calcSpans[s.calcSpanCount = 2] = 0; }},
        {"a height of 0", [](DesignState& s) { s.storyHeights[1] = 0; }},
        {"no span", [](DesignState& s) { s.spanCalcDirection = NAN; }},
    };
    for (const Fault& f : faults) {
        DesignState s = Calculated(3, test::kFixedBase);
        s.calcSpans[1] = 6;
        f.spoil(s);
        const FrameAnalysis a = AnalyseFrame(s);
        EXPECT_FALSE(a.ok) << f.name;
        EXPECT_FALSE(a.message.empty()) << f.name;
        EXPECT_TRUE(a.nodes.empty() && a.stories.empty()) << f.name;
    }
}

}  // namespace
}  // namespace tavro
