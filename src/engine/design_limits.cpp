// Looking up and comparing against the table of design limits.
#include "engine/design_limits.h"

#include <cmath>

namespace tavro {

double limit_values::GirderSpanRatio(const DesignState& s, int k)
{
    const int row = StoryRows::contains(k) ? s.girderSectionIndex[k] : 0;
    const GirderDeflectionCheck check = s.analysisMode == AnalysisMode::Frame
                                            ? FrameGirderDeflection(s, AnalyseFrame(s), k, 0)
                                            : GirderDeflection(s, k, row, 0);
    return check.valid && row != kCatalogueRows ? check.spanRatio : std::nan("");
}

const DesignLimit* FindLimit(std::string_view name)
{
    for (const DesignLimit& limit : kDesignLimits) {
        if (limit.name == name) return &limit;
    }
    return nullptr;
}

bool MeetsLimit(const DesignLimit& limit, double value, double limitValue)
{
    switch (limit.comparison) {
    case Comparison::AtLeast: return value >= limitValue;
    }
    return false;
}

bool IsAcceptableLimit(const DesignLimit& limit, double value)
{
    return std::isfinite(value) && value >= 0 && (limit.zeroAllowed || value > 0);
}

}  // namespace tavro
