// Speed of the plane-frame analysis: a regular frame of 7 stories and 3 or 10 bays, fixed
// bases, gravity on every girder and a lateral force at every level (both cases, all results).
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/plane_frame.h"

namespace tavro::bench {
namespace {

// Builds a regular plane frame and times its analysis. Nodes lie on a grid, 7.2 apart across and
// 3.8 apart up, with the level-0 nodes fixed. Each level above adds its columns first, then its
// girders, so the member numbers interleave by level. Gravity goes on every girder and a sideways
// force on every node above the base, as two load cases. FrameAnalysis builds the frame once per
// argument pair and times only AnalyseFrame.
struct RegularFrame {
    frame::Frame frame;
    std::vector<frame::LoadCase> cases;
};

RegularFrame MakeRegularFrame(int stories, int bays)
{
    RegularFrame r;
    const int lines = bays + 1;
    for (int level = 0; level <= stories; ++level) {
        for (int line = 0; line < lines; ++line) {
            r.frame.nodes.push_back({7.2 * line, 3.8 * level, level == 0 ? frame::Support::Fixed : frame::Support::Free});
        }
    }
    frame::LoadCase gravity, sway;
    for (int level = 1; level <= stories; ++level) {
        for (int line = 0; line < lines; ++line) {
            r.frame.members.push_back({(level - 1) * lines + line, level * lines + line, 2.09e7, 0.02, 5.0e-4});
        }
        for (int bay = 0; bay < bays; ++bay) {
            // The girder's index is read before push_back, so size() is the index it is about to
            // get.
            gravity.uniform.push_back({static_cast<int>(r.frame.members.size()), 0, -3.5});
            r.frame.members.push_back({level * lines + bay, level * lines + bay + 1, 2.09e7, 0.01, 8.0e-4});
        }
        // A sideways force of 2.0 on every node of this level, in the second case.
        for (int line = 0; line < lines; ++line) sway.nodal.push_back({level * lines + line, 2.0, 0, 0});
    }
    r.cases = {gravity, sway};
    return r;
}

void FrameAnalysis(benchmark::State& loop)
{
    const RegularFrame r = MakeRegularFrame(static_cast<int>(loop.range(0)), static_cast<int>(loop.range(1)));
    for (auto _ : loop) {
        frame::FrameResult result = frame::AnalyseFrame(r.frame, r.cases);
        benchmark::DoNotOptimize(result);
        if (!result.ok) loop.SkipWithError("the regular frame was refused");
    }
}
BENCHMARK(FrameAnalysis)->Args({7, 3})->Args({7, 10})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro::bench
