// The building every benchmark works on: seven stories with the screens' initial
// finishes and uses, as an engineer would type it in.
#pragma once

#include "engine/load_tables.h"
#include "engine/screen_entries.h"

namespace tavro::bench {

inline ScreenEntries SevenStoryEntries()
{
    ScreenEntries in;
    in.storyCount = "7";
    in.storyHeights[1] = "4.2";
    for (int k = 2; k <= 7; ++k) in.storyHeights[k] = "3.6";
    in.spanCalcDirection = "7.2";
    in.spanShortDirection = "6.0";
    in.shortSideSpanCount = "3";
    in.gradeChoice = 0;
    for (int k = 1; k <= 7; ++k) {
        in.levels[k].finish = std::string(kInitialFinish);
        in.levels[k].use = std::string(kInitialFloorUse);
    }
    in.levels[7].use = std::string(kInitialRoofUse);
    return in;
}

}  // namespace tavro::bench
