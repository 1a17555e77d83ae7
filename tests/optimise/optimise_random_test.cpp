// The optimiser on random buildings and limits: the same answer (rows, mass, or the cause,
// place, best value and message) as the search without the rise of the drift windows' lower
// ends, which shows that the rise drops no design that meets every limit.
#include <gtest/gtest.h>

#include <string>

#include "optimise/optimise_sections.h"
#include "random_building.h"

namespace tavro {
namespace {

TEST(OptimiseSectionsRandom, SameAnswerAsTheSearchWithoutTheRise)
{
    constexpr std::uint64_t kFirstSeed = 0;
    constexpr int kCases = 700;  // holds 87 and 551, where no design meets the stiffness limit
    int fewerLabels = 0;
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kCases; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const test::RandomCase c = test::MakeRandomCase(seed);
        if (c.state.storyCount == 0) continue;
        const OptimiseOutcome got = OptimiseSections(c.state, c.targets, c.tiers);
        const OptimiseOutcome reference = OptimiseSectionsWithoutRise(c.state, c.targets, c.tiers);
        ASSERT_EQ(got.found, reference.found);
        EXPECT_EQ(got.steelMassKg, reference.steelMassKg);
        EXPECT_EQ(got.girderRows, reference.girderRows);
        EXPECT_EQ(got.columnRows, reference.columnRows);
        EXPECT_EQ(got.cause, reference.cause);
        EXPECT_EQ(got.where, reference.where);
        EXPECT_EQ(got.bestValue, reference.bestValue);
        EXPECT_EQ(got.reason, reference.reason);
        if (got.labelsExpanded < reference.labelsExpanded) ++fewerLabels;
    }
    EXPECT_GE(fewerLabels, 2) << "the cases must hold some the rise settles";
}

}  // namespace
}  // namespace tavro
