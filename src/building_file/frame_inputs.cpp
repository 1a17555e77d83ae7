// Copying the frame inputs between request and state.
#include "building_file/frame_inputs.h"

namespace tavro {

void SetFrameInputs(const CalcRequest& request, DesignState& state)
{
    // The count and the spans are reset first, so a request with no bays leaves none from an
    // earlier state behind.
    state.calcSpanCount = 0;
    state.calcSpans = SpanReals{};
    for (double span : request.calcSpans) {
        if (state.calcSpanCount >= kMaxCalcSpans) break;
        // The pre-increment stores the first bay in slot 1 and keeps the count equal to the last
        // filled slot; bays beyond kMaxCalcSpans are dropped.
        state.calcSpans[++state.calcSpanCount] = span;
    }
    state.analysisMode = request.analysis;
}

void GetFrameInputs(const DesignState& state, CalcRequest& request)
{
    request.calcSpans.clear();
    // Slots 1..calcSpanCount are read back in order, capped at kMaxCalcSpans even when the count
    // is larger.
    for (int j = 1; j <= state.calcSpanCount && j <= kMaxCalcSpans; ++j) request.calcSpans.push_back(state.calcSpans[j]);
    request.analysis = state.analysisMode;
}

}  // namespace tavro
