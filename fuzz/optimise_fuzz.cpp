// The section optimiser on whatever the screens' texts make of a building (see fuzz_entries.h
// for the fields; the last byte picks the limits from a small table, the one before it the
// column tiers, 1..3): an optimum keeps every rule and meets every limit as CheckSections
// computes them, and no member (or tier of columns) one row lighter on its own does; no
// optimum comes with its reason.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/calculation.h"
#include "engine/design_judgement.h"
#include "optimise/optimise_sections.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/require.h"
#include "model/section_catalogue.h"

using namespace tavro;
using namespace tavro::fuzz;

namespace {

constexpr DesignTargets kTargets[] = {
    {},
    {.drift = 300},
    {.stiffness = 0.9},
    {.strength = 1.0},
    {.drift = 150, .stiffness = 0.3, .strength = 2.0},
};

double OuterWidth(int row) { return ColumnCatalogue()[static_cast<std::size_t>(row - 1)].width; }

bool KeepsTheRules(const DesignState& optimised, const DesignState& initial, int tiers)
{
    for (int k = 1; k <= optimised.storyCount; ++k) {
        const int g = optimised.girderSectionIndex[k], c = optimised.columnSectionIndex[k];
        if (g < 2 || g > 41 || c < 2 || c > 41) return false;
        if (g < initial.girderSectionIndex[k] || c < initial.columnSectionIndex[k]) return false;
        if (k == 1) continue;
        const int below = optimised.columnSectionIndex[k - 1];
        if (c > below || OuterWidth(c) > OuterWidth(below)) return false;
        if ((k - 1) % tiers != 0 && c != below) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FuzzBuilding building = DecodeBuilding(text);
    const DesignTargets& targets = kTargets[size == 0 ? 0 : data[size - 1] % std::size(kTargets)];
    const int tiers = size < 2 ? 1 : 1 + data[size - 2] % 3;

    DesignState state;
    BuildSectionCatalogue(state);
    state.columnBaseType = building.columnBaseType;
    if (!RunCalculation(state, building.entries)) return 0;

    const OptimiseOutcome optimum = OptimiseSections(state, targets, tiers);
    if (!optimum.found) {
        Require(!optimum.reason.empty(), "no optimum comes with its reason");
        return 0;
    }
    DesignState optimised = state;
    Require(ApplyOptimum(optimised, optimum), "an optimum found can be applied");
    Require(KeepsTheRules(optimised, state, tiers), "the optimum keeps the lower bounds, the column rule and the tiers");
    Require(JudgeDesign(optimised, targets).allOk, "the optimum meets every limit as the checks compute them");
    Require(FrameSteelMassKg(optimised) == optimum.steelMassKg, "the optimum's mass is the frame's mass");

    // Local optimality: one member (a tier of columns) one row down, where that is lighter and
    // keeps the rules, misses a limit.
    for (int k = 1; k <= optimised.storyCount; ++k) {
        for (auto rows : {&DesignState::girderSectionIndex, &DesignState::columnSectionIndex}) {
            const bool column = rows == &DesignState::columnSectionIndex;
            if (column && (k - 1) % tiers != 0) continue;
            DesignState lighter = optimised;
            const int last = column ? std::min<int>(optimised.storyCount, k + tiers - 1) : k;
            for (int i = k; i <= last; ++i) --(lighter.*rows)[i];
            if (!KeepsTheRules(lighter, state, tiers) || !(FrameSteelMassKg(lighter) < optimum.steelMassKg)) continue;
            CheckSections(lighter);
            Require(!JudgeDesign(lighter, targets).allOk, "no member one row lighter meets every limit");
        }
    }
    return 0;
}
