// Points to device units: text is drawn at device positions in fonts sized for the device,
// lines and paths through a scaling transform.
#include "sheet_render/document_canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "report/line_breaks.h"

namespace tavro {

// Mincho maps to the IPA proportional Mincho family; every other face maps to the proportional
// Gothic family.
QString DocumentFamily(DocumentFace face)
{
    return face == DocumentFace::Mincho ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAPGothic");
}

// u_ is device units per point; every coordinate and pen width given in points is multiplied by
// it.
DocCanvas::DocCanvas(QPainter& painter, DocumentFace face, double unitsPerPoint)
    : painter_(painter), family_(DocumentFamily(face)), u_(unitsPerPoint)
{
}

QFont DocCanvas::Font(double points) const
{
    QFont font(family_);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

double DocCanvas::Width(const QString& text, const QFont& font) const
{
    // Metrics taken for the painter's device give device units; dividing by u_ returns points, the
    // unit every caller uses.
    return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / u_;
}

double DocCanvas::Ascent(const QFont& font) const { return QFontMetricsF(font, painter_.device()).ascent() / u_; }

double DocCanvas::LineHeight(const QFont& font) const
{
    return QFontMetricsF(font, painter_.device()).lineSpacing() / u_;
}

std::vector<QString> DocCanvas::Lines(const QString& text, const QFont& font, double width) const
{
    const QFontMetricsF metrics(font, painter_.device());
    // Measures in points, the same unit as width, so WrapLines compares like with like.
    const auto measure = [&](std::u32string_view piece) {
        return metrics.horizontalAdvance(QString::fromUcs4(piece.data(), static_cast<qsizetype>(piece.size()))) / u_;
    };
    std::vector<QString> lines;
    for (const std::u32string& line : WrapLines(text.toStdU32String(), width, measure)) {
        lines.push_back(QString::fromStdU32String(line));
    }
    return lines;
}

double DocCanvas::WrappedHeight(const QString& text, const QFont& font, double width) const
{
    // Never less than one line, so empty text still takes one line height; three lines at 14 pt
    // spacing give 42 pt.
    return static_cast<double>(std::max<std::size_t>(Lines(text, font, width).size(), 1)) * LineHeight(font);
}

QRectF DocCanvas::Device(const QRectF& box) const
{
    return {box.x() * u_, box.y() * u_, box.width() * u_, box.height() * u_};
}

void DocCanvas::Text(double x, double baseline, const QString& text, const QFont& font, const QColor& ink)
{
    painter_.setFont(font);
    painter_.setPen(ink);
    // The point given is the start of the baseline, not the top of the text.
    painter_.drawText(QPointF(x * u_, baseline * u_), text);
}

void DocCanvas::TextIn(const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& ink)
{
    painter_.setFont(font);
    painter_.setPen(ink);
    if (!(flags & Qt::TextWordWrap)) {
        painter_.drawText(Device(box), flags, text);
        return;
    }
    // Our own line breaks, each line placed as the flags align the block of them.
    const std::vector<QString> lines = Lines(text, font, box.width());
    const double pitch = LineHeight(font);
    const double height = pitch * static_cast<double>(lines.size());
    double y = box.top();
    // Aligns the block of lines as a whole: a 50 pt box holding three 12 pt lines starts 7 pt
    // below its top when centred, and a block taller than the box starts above it.
    if (flags & Qt::AlignVCenter) y += (box.height() - height) / 2;
    if (flags & Qt::AlignBottom) y += box.height() - height;
    // Only the horizontal flags are passed on; each line is centred vertically in its own strip,
    // one pitch high.
    const int across = flags & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
    for (const QString& line : lines) {
        painter_.drawText(Device(QRectF(box.left(), y, box.width(), pitch)), across | Qt::AlignVCenter, line);
        y += pitch;
    }
}

void DocCanvas::Line(QPointF from, QPointF to, const QColor& ink, double width, Qt::PenStyle style)
{
    // Flat caps end the line exactly at its end points, and the pen width is scaled like the
    // coordinates.
    QPen pen(ink, width * u_, style, Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(from.x() * u_, from.y() * u_), QPointF(to.x() * u_, to.y() * u_));
}

void DocCanvas::Box(const QRectF& box, const QColor& fill, const QColor& edge, double width)
{
    // A fully transparent edge or fill turns that part off instead of drawing it invisibly.
    painter_.setPen(edge.alpha() == 0 ? QPen(Qt::NoPen) : QPen(edge, width * u_));
    painter_.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    painter_.drawRect(Device(box));
    painter_.setBrush(Qt::NoBrush);
}

void DocCanvas::Path(const QPainterPath& path, const QColor& fill, const QColor& edge, double width)
{
    painter_.setPen(edge.alpha() == 0 ? QPen(Qt::NoPen) : QPen(edge, width * u_));
    painter_.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    // The whole path is scaled into device units here; the pen width is scaled separately above.
    painter_.drawPath(QTransform::fromScale(u_, u_).map(path));
    painter_.setBrush(Qt::NoBrush);
}

}  // namespace tavro
