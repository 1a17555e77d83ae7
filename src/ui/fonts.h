// The fonts of the screens' controls, in the installed Japanese faces of the design's names.
#pragma once

#include <QFont>
#include <QString>

#include "sheet_render/font_faces.h"
#include "ui/control_table.h"

namespace tavro {

inline constexpr double kDefaultPoints = 9;

// The font of a control: its own font where its table row gives one, the screen's otherwise.
QFont MakeFont(const FontSpec& own, const FontSpec& screen);

}  // namespace tavro
