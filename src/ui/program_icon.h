// The program's icon, drawn in code: a small steel frame on its ground (32 x 32 pixels).
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tavro {

inline constexpr int kProgramIconSize = 32;

QPixmap ProgramIconPixmap();
QIcon ProgramIcon();

}  // namespace tavro
