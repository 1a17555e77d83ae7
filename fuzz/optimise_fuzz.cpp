// The section optimiser on whatever the screens' texts make of a building (see fuzz_entries.h
// for the fields; the first byte after the last field picks the limits from a small table):
// an optimum keeps every rule and meets every limit as CheckSections computes them, and no
// member one row lighter on its own does; no optimum comes with its reason.
#include <cstdint>
#include <string_view>

#include "engine/calculation.h"
#include "engine/design_judgement.h"
#include "engine/optimise_sections.h"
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

bool KeepsTheRules(const DesignState& optimised, const DesignState& initial)
{
    for (int k = 1; k <= optimised.storyCount; ++k) {
        const int g = optimised.girderSectionIndex[k], c = optimised.columnSectionIndex[k];
        if (g < 2 || g > 41 || c < 2 || c > 41) return false;
        if (g < initial.girderSectionIndex[k] || c < initial.columnSectionIndex[k]) return false;
        if (k > 1 && c > optimised.columnSectionIndex[k - 1]) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FuzzBuilding building = DecodeBuilding(text);
    const DesignTargets& targets = kTargets[size == 0 ? 0 : data[size - 1] % std::size(kTargets)];

    DesignState state;
    BuildSectionCatalogue(state);
    state.columnBaseType = building.columnBaseType;
    if (!RunCalculation(state, building.entries)) return 0;

    const OptimiseOutcome optimum = OptimiseSections(state, targets);
    if (!optimum.found) {
        Require(!optimum.reason.empty(), "no optimum comes with its reason");
        return 0;
    }
    DesignState optimised = state;
    Require(ApplyOptimum(optimised, optimum), "an optimum found can be applied");
    Require(KeepsTheRules(optimised, state), "the optimum keeps the lower bounds and the column rule");
    Require(JudgeDesign(optimised, targets).allOk, "the optimum meets every limit as the checks compute them");
    Require(FrameSteelMassKg(optimised) == optimum.steelMassKg, "the optimum's mass is the frame's mass");

    // Local optimality: one member one row down, where that is lighter and keeps the rules,
    // misses a limit.
    for (int k = 1; k <= optimised.storyCount; ++k) {
        for (auto rows : {&DesignState::girderSectionIndex, &DesignState::columnSectionIndex}) {
            DesignState lighter = optimised;
            --(lighter.*rows)[k];
            if (!KeepsTheRules(lighter, state) || !(FrameSteelMassKg(lighter) < optimum.steelMassKg)) continue;
            CheckSections(lighter);
            Require(!JudgeDesign(lighter, targets).allOk, "no member one row lighter meets every limit");
        }
    }
    return 0;
}
