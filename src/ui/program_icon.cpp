// The program's icon: a two-bay, two-story steel frame in blue on a pale sky, green ground.
#include "ui/program_icon.h"

#include <QPainter>

namespace tavro {
namespace {

// Frame lines in icon pixels: columns at x = 6, 16, 26; levels at y = 28 (ground), 18, 8.
constexpr QLine kMembers[] = {
    {6, 28, 6, 8},  {16, 28, 16, 8}, {26, 28, 26, 8},  // columns
    {6, 18, 26, 18}, {6, 8, 26, 8},                     // girders
};

}  // namespace

QPixmap ProgramIconPixmap()
{
    QPixmap pixmap(kProgramIconSize, kProgramIconSize);
    pixmap.fill(QColor(208, 224, 255));
    QPainter painter(&pixmap);
    painter.fillRect(QRect(6, 8, 20, 20), QColor(144, 160, 192));
    painter.setPen(QPen(QColor(0, 0, 192), 2, Qt::SolidLine, Qt::SquareCap));
    for (const QLine& member : kMembers) painter.drawLine(member);
    painter.setPen(QPen(QColor(0, 160, 0), 3));
    painter.drawLine(1, 29, 30, 29);
    painter.setPen(QPen(QColor(0, 0, 96), 1));
    painter.drawRect(0, 0, kProgramIconSize - 1, kProgramIconSize - 1);
    return pixmap;
}

QIcon ProgramIcon() { return QIcon(ProgramIconPixmap()); }

}  // namespace tavro
