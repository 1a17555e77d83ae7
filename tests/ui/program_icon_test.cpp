// The program's icon as the desktop gets it: the SVG written from the icon's shapes, drawn
// by an SVG renderer (rsvg-convert), is the picture the program paints, at the window's size
// and at the largest menu size.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "ui/program_icon.h"

namespace tavro {
namespace {

// Pixels whose colours differ by more than a fifth of the range in any channel.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (d > 51) ++count;
        }
    }
    return count;
}

TEST(ProgramIcon, TheSvgShowsThePicturePaintedAtEverySize)
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    ASSERT_FALSE(renderer.isEmpty()) << "rsvg-convert (librsvg2-bin) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString svg = folder.filePath(QStringLiteral("icon.svg"));
    std::ofstream(svg.toStdString()) << ProgramIconSvg();

    EXPECT_EQ(ProgramIconImage(kProgramIconSize).convertToFormat(QImage::Format_ARGB32),
              ProgramIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32))
        << "the icon file at 32 pixels is not the program's icon";
    for (const int size : {kProgramIconSize, 256}) {
        const QString png = folder.filePath(QStringLiteral("icon-%1.png").arg(size));
        QProcess render;
        render.start(renderer, {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"),
                                QString::number(size), svg, QStringLiteral("-o"), png});
        ASSERT_TRUE(render.waitForFinished(30000) && render.exitCode() == 0) << "rsvg-convert failed at " << size;
        const QImage drawn(png);
        ASSERT_EQ(drawn.size(), QSize(size, size)) << size;
        const QImage painted = ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32);
        EXPECT_LE(DifferingPixels(drawn.convertToFormat(QImage::Format_ARGB32), painted), size * size / 100)
            << "the SVG and the painted icon differ at " << size << " pixels";
    }
}

}  // namespace
}  // namespace tavro
