// Builds the window and its controls from a layout table: geometry in layout units,
// colours, fonts (mapped to the installed Japanese faces), initial texts and visibility,
// tab order.
#pragma once

#include <QWidget>

#include "ui/control_table.h"

namespace tavro {

// One layout unit is 1/1440 inch; 15 units make one logical pixel.
inline constexpr double kUnitsPerPixel = 15.0;
int UnitsToPixels(int units);

// Fills window (caption, client size, background, font) and creates every control of
// layout as its child, named as in the table.
void BuildScreenWindow(QWidget& window, const ScreenLayout& layout);

}  // namespace tavro
