// The program's icon, drawn in code: a small steel frame on its ground (32 x 32 pixels), and
// the same picture at other sizes and as SVG for the desktop's icon theme.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string>

namespace tavro {

inline constexpr int kProgramIconSize = 32;

QPixmap ProgramIconPixmap();
QIcon ProgramIcon();

// The picture drawn at size x size pixels; at kProgramIconSize the pixels of the pixmap.
QImage ProgramIconImage(int size);

// The picture as a scalable SVG document of kProgramIconSize x kProgramIconSize units.
std::string ProgramIconSvg();

}  // namespace tavro
