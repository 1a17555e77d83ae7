// The load input screen Form2: its layout and the texts its rows show.
#pragma once

#include <string>

#include "ui/control_table.h"

namespace tavro {

ScreenLayout LoadInputLayout();

// Row i (0 = top) of Form2 stands for level 7 - i.
inline int LoadRowOfLevel(int level) { return 7 - level; }

// Captions of row i as a roof row and as a floor row ("RF" / "7F"..."2F", and the matching
// special-load captions).
std::string RoofLevelName();
std::string FloorLevelName(int row);
std::string RoofSpecialLoadCaption();
std::string FloorSpecialLoadCaption(int row);

}  // namespace tavro
