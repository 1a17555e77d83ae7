// What the two input screens hold when the calculation starts: the texts the user typed
// or chose, exactly as they stand. Both the screens and the calculator fill this record.
#pragma once

#include <optional>
#include <string>

#include "model/indexed_array.h"

namespace tavro {

// One row of the load input screen: level k, where level n is the roof.
struct LevelEntries {
    std::string finish;       // chosen list item text
    std::string use;          // chosen list item text
    std::string specialLoad;  // kg/m2, as typed
};

struct ScreenEntries {
    std::string storyCount;                              // story-count selector text
    IndexedArray<std::string, 1, 7> storyHeights;        // story k, m
    std::string spanCalcDirection;                       // L, m
    std::string spanShortDirection;                      // B, m
    std::string shortSideSpanCount;                      // m
    std::optional<int> gradeChoice;                      // 0 STKR400, 1 BCR295, 2 unknown; none selected = nullopt
    IndexedArray<LevelEntries, 1, 7> levels;             // level k = screen row 7 - k
};

}  // namespace tavro
