// Random buildings and limits for the optimiser's randomised comparisons: story counts,
// heights, spans, floor uses and special loads, grades, bases, every limit and the column
// tiers, all drawn from one seeded generator so a case can be rebuilt from its seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/design_limits.h"
#include "engine/engine_test_support.h"

namespace tavro::test {

struct RandomCase {
    ScreenEntries entries;
    std::int16_t base = kPinBase;
    DesignState state;  // calculated; storyCount 0 when the calculation refused the entries
    DesignTargets targets;
    int tiers = 1;
};

inline RandomCase MakeRandomCase(std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto text = [](double v) { return std::to_string(v).substr(0, 5); };

    const int n = pick(1, 7);
    ScreenEntries in = UniformBuilding(n);
    const double height = real(2.5, 5.0);
    for (int k = 1; k <= n; ++k) in.storyHeights[k] = text(pick(0, 3) == 0 ? real(2.5, 6.5) : height);
    in.spanCalcDirection = text(real(3, 14));
    in.spanShortDirection = text(real(3, 14));
    in.shortSideSpanCount = std::to_string(pick(1, 4));
    in.gradeChoice = pick(0, 2);
    const auto uses = FloorUses();
    for (int k = 1; k < n; ++k) {
        const auto& use = uses[static_cast<std::size_t>(pick(0, static_cast<int>(uses.size()) - 1))];
        in.levels[k].use = std::string(use.text);
        if (use.special) in.levels[k].specialLoad = std::to_string(pick(100, 3000));
    }
    RandomCase c;
    c.entries = in;
    c.base = pick(0, 1) == 0 ? kPinBase : kFixedBase;
    c.state = StateWithCatalogue(c.base);
    if (!RunCalculation(c.state, in)) c.state.storyCount = 0;

    constexpr double kDrifts[] = {100, 150, 200, 250, 300, 400};
    c.targets.drift = kDrifts[pick(0, 5)];
    c.targets.stiffness = pick(0, 4) == 0 ? 0 : real(0.3, 1.0);
    c.targets.strength = real(0.8, 2.0);
    if (pick(0, 2) == 0) c.targets.deflection = real(200, 700);
    if (pick(0, 3) == 0) c.targets.minRank = static_cast<WidthThicknessRank>(pick(0, 3));
    c.tiers = pick(1, n == 1 ? 1 : n);
    return c;
}

}  // namespace tavro::test
