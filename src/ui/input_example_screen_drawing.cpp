// The example drawing of Form4: an oblique view of the sample building with its
// dimensions, drawn in code.
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <vector>

#include "ui/fonts.h"
#include "ui/input_example_screen.h"

namespace tavro {
namespace {

// The building in metres: x along the front, d into the depth, z up.
constexpr std::array<double, 3> kFrontGrid{0.0, 7.0, 12.0};
constexpr std::array<double, 4> kDepthGrid{0.0, 5.0, 11.0, 15.0};
constexpr std::array<double, 5> kLevels{0.0, 4.0, 7.5, 10.7, 13.7};  // ground, levels 1..4
// Top level of each column line of the front grid: 4 stories on the left, 3 on the right.
constexpr std::array<int, 3> kColumnTop{4, 4, 3};
constexpr std::array<const char*, 4> kHeightTexts{"4.0m", "3.5m", "3.2m", "3.0m"};
constexpr std::array<const char*, 2> kFrontSpanTexts{"7.0m", "5.0m"};
constexpr std::array<const char*, 3> kDepthSpanTexts{"5.0m", "6.0m", "4.0m"};

// Projection: 12 pixels a metre; the depth runs up to the right at half scale.
constexpr double kScale = 12.0;
constexpr double kDepthX = 0.433;  // cos 30 degrees / 2
constexpr double kDepthY = 0.25;   // sin 30 degrees / 2
constexpr double kOriginX = 50.0;
constexpr double kOriginY = 240.0;

const QColor kGround(192, 192, 192);
const QColor kFrontFace(128, 144, 176);
const QColor kSideFace(104, 120, 152);
const QColor kRoofFace(160, 176, 208);
const QColor kMember(0, 0, 255);
const QColor kGreen(0, 160, 0);
const QColor kInk(0, 0, 0);

QPointF At(double x, double d, double z)
{
    return {kOriginX + (x + d * kDepthX) * kScale, kOriginY - (z + d * kDepthY) * kScale};
}

double Depth() { return kDepthGrid.back(); }

// Story count of a bay between two front grid lines.
int BayTop(std::size_t bay) { return std::min(kColumnTop[bay], kColumnTop[bay + 1]); }

void FillQuad(QPainter& p, const QColor& colour, QPointF a, QPointF b, QPointF c, QPointF d)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{a, b, c, d}});
}

// Blue-grey faces: the front of every bay, the roofs and the faces seen on the right.
void DrawBays(QPainter& p)
{
    const double depth = Depth();
    for (std::size_t bay = 0; bay + 1 < kFrontGrid.size(); ++bay) {
        const double x0 = kFrontGrid[bay], x1 = kFrontGrid[bay + 1];
        const double top = kLevels[static_cast<std::size_t>(BayTop(bay))];
        FillQuad(p, kFrontFace, At(x0, 0, 0), At(x1, 0, 0), At(x1, 0, top), At(x0, 0, top));
        FillQuad(p, kRoofFace, At(x0, 0, top), At(x1, 0, top), At(x1, depth, top), At(x0, depth, top));
        // The side face at the bay's right end, where the next bay is lower (or there is none).
        const double nextTop =
            bay + 2 < kFrontGrid.size() ? kLevels[static_cast<std::size_t>(BayTop(bay + 1))] : 0.0;
        if (nextTop < top) {
            FillQuad(p, kSideFace, At(x1, 0, nextTop), At(x1, depth, nextTop), At(x1, depth, top), At(x1, 0, top));
        }
    }
}

// Blue member lines: columns on every grid crossing, girders both ways on every level.
void DrawMembers(QPainter& p)
{
    p.setPen(QPen(kMember, 1.5));
    for (std::size_t i = 0; i < kFrontGrid.size(); ++i) {
        const double x = kFrontGrid[i];
        const int top = kColumnTop[i];
        for (double d : kDepthGrid) p.drawLine(At(x, d, 0), At(x, d, kLevels[static_cast<std::size_t>(top)]));
        for (int level = 1; level <= top; ++level) {
            const double z = kLevels[static_cast<std::size_t>(level)];
            p.drawLine(At(x, 0, z), At(x, Depth(), z));
        }
    }
    for (std::size_t bay = 0; bay + 1 < kFrontGrid.size(); ++bay) {
        for (int level = 1; level <= BayTop(bay); ++level) {
            const double z = kLevels[static_cast<std::size_t>(level)];
            for (double d : kDepthGrid) p.drawLine(At(kFrontGrid[bay], d, z), At(kFrontGrid[bay + 1], d, z));
        }
    }
}

void DrawGround(QPainter& p)
{
    p.setPen(QPen(kGreen, 3));
    const QPointF left = At(-2.5, 0, 0), right = At(kFrontGrid.back() + 5.5, 0, 0);
    p.drawLine(left, right);
    p.drawLine(At(kFrontGrid.back(), 0, 0), At(kFrontGrid.back() + 1.0, Depth() + 1.0, 0));
}

// A dimension line through its marks (first to last) with a tick at every mark along tickDir.
void DimensionLine(QPainter& p, const std::vector<QPointF>& marks, QPointF tickDir)
{
    p.setPen(QPen(kInk, 1));
    p.drawLine(marks.front(), marks.back());
    for (const QPointF& m : marks) p.drawLine(m - tickDir, m + tickDir);
}

void DrawDimensions(QPainter& p, const QFont& font)
{
    p.setFont(font);
    // Story heights on the left, from the bottom up.
    const QPointF leftShift(-14, 0);
    std::vector<QPointF> marks;
    for (double z : kLevels) marks.push_back(At(0, 0, z) + leftShift);
    DimensionLine(p, marks, {3, 0});
    for (std::size_t k = 0; k < kHeightTexts.size(); ++k) {
        const QPointF mid = (marks[k] + marks[k + 1]) / 2;
        p.drawText(QRectF(mid.x() - 40, mid.y() - 7, 36, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(kHeightTexts[k]));
    }
    // Spans along the front, below the ground line.
    const QPointF downShift(0, 10);
    marks.clear();
    for (double x : kFrontGrid) marks.push_back(At(x, 0, 0) + downShift);
    DimensionLine(p, marks, {0, 3});
    for (std::size_t i = 0; i < kFrontSpanTexts.size(); ++i) {
        const QPointF mid = (marks[i] + marks[i + 1]) / 2;
        p.drawText(QRectF(mid.x() - 20, mid.y() + 3, 40, 14), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromLatin1(kFrontSpanTexts[i]));
    }
    // Spans in depth along the top left edge, from the front to the back.
    const QPointF upLeft(-7, -5);
    const double roof = kLevels[static_cast<std::size_t>(kColumnTop.front())];
    marks.clear();
    for (double d : kDepthGrid) marks.push_back(At(0, d, roof) + upLeft);
    DimensionLine(p, marks, {2, -3});
    for (std::size_t i = 0; i < kDepthSpanTexts.size(); ++i) {
        const QPointF mid = (marks[i] + marks[i + 1]) / 2;
        p.drawText(QRectF(mid.x() - 38, mid.y() - 12, 36, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(kDepthSpanTexts[i]));
    }
}

}  // namespace

QImage DrawInputExample()
{
    QImage image(kExampleDrawingWidth, kExampleDrawingHeight, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    DrawBays(p);
    DrawMembers(p);
    DrawGround(p);

    QFont small(MapFontFace("ＭＳ ゴシック"));
    small.setPixelSize(11);
    DrawDimensions(p, small);

    QFont title(MapFontFace("ＭＳ ゴシック"));
    title.setPixelSize(15);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QPointF(8, 20), QStringLiteral("■ 入力例 ■"));
    return image;
}

}  // namespace tavro
