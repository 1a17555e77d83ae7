// The input-example screen Form4: its layout and its drawing of the example building.
#pragma once

#include <QImage>

#include "ui/control_table.h"

namespace tavro {

ScreenLayout InputExampleLayout();

// Size of the example drawing in pixels.
inline constexpr int kExampleDrawingWidth = 300;
inline constexpr int kExampleDrawingHeight = 280;

// The example building in an oblique view with its dimensions: four stories on the left
// stepped to three on the right, spans 7.0 m and 5.0 m along the front, 5.0 m, 6.0 m and
// 4.0 m in depth, story heights 4.0, 3.5, 3.2 and 3.0 m from the bottom.
QImage DrawInputExample();

}  // namespace tavro
