// Design states for the report tests: the two-story example and a plain n-story building.
#pragma once

#include "model/design_state.h"
#include "model/section_catalogue.h"

namespace tavro {

// Two stories, pinned bases: roof 屋根=折版 / 非歩行, floor 床=ﾃﾞｯｷ / 事務所, girders
// H-350x175x7x11 over H-400x200x8x13, columns ﾛ-200x200x9 over ﾛ-250x250x9, heights 3.5 and 4.0,
// spans 6.0 and 5.0, STKR400; story 2: 2 braces, drift 312.4, stiffness 1.08; story 1: 3 braces,
// drift 1250, stiffness 0.92, strength ratio 1.6667.
inline DesignState TwoStoryState()
{
    DesignState s;
    BuildSectionCatalogue(s);
    s.storyCount = 2;
    s.columnBaseType = 1;
    s.roofFinishLabel = "屋根=折版";
    s.roofUseLabel = "非歩行";
    s.floorFinishLabels[1] = "床=ﾃﾞｯｷ";
    s.floorUseLabels[1] = "事務所";
    s.girderSectionIndex[2] = static_cast<std::int16_t>(FindGirderRow(s, "H-350x175x7x11  "));
    s.girderSectionIndex[1] = static_cast<std::int16_t>(FindGirderRow(s, "H-400x200x8x13  "));
    s.columnSectionIndex[2] = static_cast<std::int16_t>(FindColumnRow(s, "ﾛ-200x200x9     "));
    s.columnSectionIndex[1] = static_cast<std::int16_t>(FindColumnRow(s, "ﾛ-250x250x9     "));
    s.storyHeights[2] = 3.5;
    s.storyHeights[1] = 4.0;
    s.spanCalcDirection = 6.0;
    s.spanShortDirection = 5.0;
    s.columnSteelGrade = "STKR400";
    s.lateralBraceCount[2] = 2;
    s.storyDriftInverse[2] = 312.4;
    s.stiffnessRatio[2] = 1.08;
    s.lateralBraceCount[1] = 3;
    s.storyDriftInverse[1] = 1250;
    s.stiffnessRatio[1] = 0.92;
    s.columnGirderStrengthRatio[1] = 1.6667;
    return s;
}

// n stories with the same sections, labels and check values on every story.
inline DesignState StoryState(int n)
{
    DesignState s;
    BuildSectionCatalogue(s);
    s.storyCount = static_cast<std::int16_t>(n);
    s.columnBaseType = 2;
    s.roofFinishLabel = "屋根=折版";
    s.roofUseLabel = "歩行用";
    s.spanCalcDirection = 7.2;
    s.spanShortDirection = 6.0;
    s.columnSteelGrade = "BCR295";
    for (int k = 1; k <= kMaxStories; ++k) {
        if (LevelLabels::contains(k)) {
            s.floorFinishLabels[k] = "床=ALC ";
            s.floorUseLabels[k] = "事務所";
        }
        s.girderSectionIndex[k] = 14;
        s.columnSectionIndex[k] = 10;
        s.storyHeights[k] = 3.6;
        s.lateralBraceCount[k] = 2;
        s.storyDriftInverse[k] = 250 + 10 * k;
        s.stiffnessRatio[k] = 1.0;
        s.columnGirderStrengthRatio[k] = 1.5;
    }
    return s;
}

}  // namespace tavro
