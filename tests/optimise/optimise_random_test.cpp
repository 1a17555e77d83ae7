// The optimiser on random buildings and limits: the same answer (rows, mass, or the cause,
// place, best value and message) as the search without the rise of the drift windows' lower
// ends, which shows that the rise drops no design that meets every limit.
#include <gtest/gtest.h>

#include <string>

#include "optimise/optimise_sections.h"
#include "random_building.h"

namespace tavro {
namespace {

// Rows, mass, or the cause, place, best value and message: all the same. True when the rise
// saved labels.
bool ExpectSameAnswer(const test::RandomCase& c)
{
    const OptimiseOutcome got = OptimiseSections(c.state, c.targets, c.tiers);
    const OptimiseOutcome reference = OptimiseSectionsWithoutRise(c.state, c.targets, c.tiers);
    EXPECT_EQ(got.found, reference.found);
    EXPECT_EQ(got.steelMassKg, reference.steelMassKg);
    EXPECT_EQ(got.girderRows, reference.girderRows);
    EXPECT_EQ(got.columnRows, reference.columnRows);
    EXPECT_EQ(got.cause, reference.cause);
    EXPECT_EQ(got.where, reference.where);
    EXPECT_EQ(got.bestValue, reference.bestValue);
    EXPECT_EQ(got.reason, reference.reason);
    return got.labelsExpanded < reference.labelsExpanded;
}

TEST(OptimiseSectionsRandom, SameAnswerAsTheSearchWithoutTheRise)
{
    constexpr std::uint64_t kFirstSeed = 0;
    constexpr int kCases = 700;  // holds 87 and 551, where no design meets the stiffness limit
    int fewerLabels = 0;
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kCases; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const test::RandomCase c = test::MakeRandomCase(seed);
        if (c.state.storyCount == 0) continue;
        if (ExpectSameAnswer(c)) ++fewerLabels;
    }
    EXPECT_GE(fewerLabels, 2) << "the cases must hold some the rise settles";
}

// The hardest of seeds 0..9 999 (the benchmark's rows): where the rise runs longest, with the
// cap on the values, and where it shows no design meets the stiffness limit (2175, 990).
TEST(OptimiseSectionsRandom, HardestCasesSameAnswer)
{
    for (const std::uint64_t seed : {2175, 990, 3827, 9250, 5249, 8370, 2838, 4168}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const test::RandomCase c = test::MakeRandomCase(seed);
        ASSERT_NE(c.state.storyCount, 0);
        ExpectSameAnswer(c);
    }
}

}  // namespace
}  // namespace tavro
