// Speed of one full calculation (the four steps) of a seven-story building.
#include <benchmark/benchmark.h>

#include "bench/seven_stories.h"
#include "engine/calculation.h"
#include "model/section_catalogue.h"

namespace tavro::bench {
namespace {

// One design state for the whole run, catalogue built once, like the desktop program.
void FullCalculation7Stories(benchmark::State& loop)
{
    const ScreenEntries entries = SevenStoryEntries();
    DesignState state;
    BuildSectionCatalogue(state);
    state.columnBaseType = 2;
    for (auto _ : loop) {
        benchmark::DoNotOptimize(RunCalculation(state, entries));
        benchmark::ClobberMemory();
    }
    if (state.storyCount != 7) loop.SkipWithError("the calculation refused the seven-story building");
}
BENCHMARK(FullCalculation7Stories);

}  // namespace
}  // namespace tavro::bench
