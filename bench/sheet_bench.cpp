// Speed of the result sheet of a seven-story building and its Shift-JIS text, as the text
// export makes it.
#include <benchmark/benchmark.h>

#include "bench/seven_stories.h"
#include "engine/calculation.h"
#include "model/section_catalogue.h"
#include "report/text_report.h"

namespace tavro::bench {
namespace {

void SheetShiftJis7Stories(benchmark::State& loop)
{
    DesignState state;
    BuildSectionCatalogue(state);
    state.columnBaseType = 2;
    RunCalculation(state, SevenStoryEntries());
    std::size_t bytes = 0;
    for (auto _ : loop) {
        const ShiftJisText text = EncodeResultSheet(state);
        if (!text.ok) {
            loop.SkipWithError(text.reason.c_str());
            break;
        }
        bytes = text.bytes.size();
        benchmark::DoNotOptimize(text.bytes.data());
    }
    loop.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SheetShiftJis7Stories);

}  // namespace
}  // namespace tavro::bench
