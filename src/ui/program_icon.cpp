// The program's icon: a two-bay, two-story steel frame in blue on a pale sky, green ground.
// One table of shapes is both painted (the program's icon, the PNG sizes) and written as SVG.
#include "ui/program_icon.h"

#include <QPainter>
#include <cstdio>

namespace tavro {
namespace {

struct Rgb {
    int r, g, b;
};

// Fill: the rectangle x, y, w, h. Line: from x1, y1 to x2, y2, with square caps.
enum class Shape { Fill, Line };

struct IconShape {
    Shape shape;
    int a, b, c, d;
    Rgb colour;
    int pen;  // stroke width in icon pixels; 0 for a fill
};

// In icon pixels: columns at x = 6, 16, 26; levels at y = 28 (ground), 18, 8.
constexpr IconShape kPicture[] = {
    {Shape::Fill, 0, 0, kProgramIconSize, kProgramIconSize, {208, 224, 255}, 0},  // sky
    {Shape::Fill, 6, 8, 20, 20, {144, 160, 192}, 0},                             // bays
    {Shape::Line, 6, 28, 6, 8, {0, 0, 192}, 2},                                  // columns
    {Shape::Line, 16, 28, 16, 8, {0, 0, 192}, 2},
    {Shape::Line, 26, 28, 26, 8, {0, 0, 192}, 2},
    {Shape::Line, 6, 18, 26, 18, {0, 0, 192}, 2},                                // girders
    {Shape::Line, 6, 8, 26, 8, {0, 0, 192}, 2},
    {Shape::Line, 1, 29, 30, 29, {0, 160, 0}, 3},                                // ground
    {Shape::Line, 0, 0, 31, 0, {0, 0, 96}, 1},                                   // border
    {Shape::Line, 31, 0, 31, 31, {0, 0, 96}, 1},
    {Shape::Line, 31, 31, 0, 31, {0, 0, 96}, 1},
    {Shape::Line, 0, 31, 0, 0, {0, 0, 96}, 1},
};

// A stroke of odd width lies on the pixels right of and below its line, as pixel-exact
// drawing puts it: its centre is moved by half a pixel.
double StrokeOffset(int pen) { return pen % 2 == 1 ? 0.5 : 0.0; }

std::string Hex(const Rgb& c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r & 0xff, c.g & 0xff, c.b & 0xff);
    return text;
}

std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

QImage ProgramIconImage(int size)
{
    if (size < 1) size = 1;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / kProgramIconSize, double(size) / kProgramIconSize);
    for (const IconShape& s : kPicture) {
        const QColor colour(s.colour.r, s.colour.g, s.colour.b);
        const double o = StrokeOffset(s.pen);
        switch (s.shape) {
        case Shape::Fill: painter.fillRect(QRectF(s.a, s.b, s.c, s.d), colour); break;
        case Shape::Line:
            painter.setPen(QPen(colour, s.pen, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QLineF(s.a + o, s.b + o, s.c + o, s.d + o));
            break;
        }
    }
    return image;
}

QPixmap ProgramIconPixmap() { return QPixmap::fromImage(ProgramIconImage(kProgramIconSize)); }

QIcon ProgramIcon() { return QIcon(ProgramIconPixmap()); }

std::string ProgramIconSvg()
{
    const std::string size = std::to_string(kProgramIconSize);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                      "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    for (const IconShape& s : kPicture) {
        const double o = StrokeOffset(s.pen);
        const std::string stroke = "stroke=\"" + Hex(s.colour) + "\" stroke-width=\"" + std::to_string(s.pen) +
                                   "\" stroke-linecap=\"square\"";
        switch (s.shape) {
        case Shape::Fill:
            svg += "  <rect x=\"" + Number(s.a) + "\" y=\"" + Number(s.b) + "\" width=\"" + Number(s.c) +
                   "\" height=\"" + Number(s.d) + "\" fill=\"" + Hex(s.colour) + "\"/>\n";
            break;
        case Shape::Line:
            svg += "  <line x1=\"" + Number(s.a + o) + "\" y1=\"" + Number(s.b + o) + "\" x2=\"" + Number(s.c + o) +
                   "\" y2=\"" + Number(s.d + o) + "\" " + stroke + "/>\n";
            break;
        }
    }
    return svg + "</svg>\n";
}

}  // namespace tavro
