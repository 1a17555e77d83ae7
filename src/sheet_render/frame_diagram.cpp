// The analysed frame drawn to scale: members, bay and story dimensions, the deformed shape
// (cubic between the nodes' magnified displacements and rotations) and moment diagrams
// (linear along columns, parabolic along girders under their uniform load) on the side each
// moment stretches, with the values printed beside their ordinates.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "sheet_render/document_figures.h"

namespace tavro {
namespace {

constexpr double kTitleHeight = 16;
constexpr double kTitlePoints = 9;
constexpr double kLabelPoints = 7;
constexpr double kValuePoints = 5.5;
constexpr double kLeft = 84;        // story heights, level labels and a diagram's ordinates at line 0
constexpr double kRight = 40;       // the base's name, a diagram's ordinates at the last line
constexpr double kTop = 30;         // above the roof: a diagram's ordinates and values, the top displacement
constexpr double kFoot = 40;        // the bases and the bay dimensions
constexpr double kNoteHeight = 12;
constexpr double kMaxDrawingHeight = 270;
constexpr double kMaxOrdinate = 26;  // the largest moment, points
constexpr int kCurveSteps = 16;

const QColor kMemberInk{60, 60, 60};
const QColor kUndeformedInk{175, 175, 175};
const QColor kDeformedInk{30, 90, 200};
const QColor kMomentInk{200, 40, 40};
const QColor kMomentFill{200, 40, 40, 40};

QString Q(const std::string& text) { return QString::fromStdString(text); }

double Sum(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values) sum += std::isfinite(v) && v > 0 ? v : 0;
    return sum;
}

// Points per metre: the frame fits the width, and is never taller than kMaxDrawingHeight.
double Scale(const DocFrameDiagram& d, double width)
{
    const double across = Sum(d.spans), up = Sum(d.heights);
    if (across <= 0 || up <= 0) return 0;
    return std::min((width - kLeft - kRight) / across, kMaxDrawingHeight / up);
}

const std::string& At(const std::vector<std::string>& texts, std::size_t i)
{
    static const std::string kNone;
    return i < texts.size() ? texts[i] : kNone;
}

// Where the frame's lines and levels sit on the page.
struct Grid {
    std::vector<double> x;  // column line 0..bays
    std::vector<double> y;  // level 0 (base) .. n, downwards on the page
    double scale = 0;       // points per metre
    std::size_t Node(std::size_t level, std::size_t line) const { return level * x.size() + line; }
};

Grid GridOf(const DocFrameDiagram& d, const QRectF& box)
{
    Grid g;
    g.scale = Scale(d, box.width());
    double x = box.left() + kLeft;
    g.x.push_back(x);
    for (double span : d.spans) g.x.push_back(x += (std::isfinite(span) && span > 0 ? span : 0) * g.scale);
    double y = box.top() + kTitleHeight + kTop + Sum(d.heights) * g.scale;
    g.y.push_back(y);
    for (double h : d.heights) g.y.push_back(y -= (std::isfinite(h) && h > 0 ? h : 0) * g.scale);
    return g;
}

// Hermite cubic from a to b with end slopes (per unit length of the chord) sa and sb: the
// offset across the chord at t in 0..1.
double Hermite(double t, double da, double db, double sa, double sb, double length)
{
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * da + (t3 - 2 * t2 + t) * length * sa + (-2 * t3 + 3 * t2) * db +
           (t3 - t2) * length * sb;
}

void DrawMembers(DocCanvas& canvas, const Grid& g, const QColor& ink, double width)
{
    for (std::size_t level = 0; level + 1 < g.y.size(); ++level) {
        for (double x : g.x) canvas.Line({x, g.y[level]}, {x, g.y[level + 1]}, ink, width);
        canvas.Line({g.x.front(), g.y[level + 1]}, {g.x.back(), g.y[level + 1]}, ink, width);
    }
}

void DrawDimensions(DocCanvas& canvas, const DocFrameDiagram& d, const Grid& g, const QRectF& box)
{
    const QFont font = canvas.Font(kLabelPoints);
    const double base = g.y.front();
    for (double x : g.x) DrawBaseSupport(canvas, x, base, d.fixedBase);
    const QString baseName = d.fixedBase ? QStringLiteral("柱脚 固定") : QStringLiteral("柱脚 ピン");
    canvas.Text(g.x.back() + 13, base + 8, baseName, font, kDocGreyInk);
    // Bays below, each between ticks, its span centred over it.
    const double dimY = base + 22;
    for (std::size_t j = 0; j + 1 < g.x.size(); ++j) {
        DrawDimensionLine(canvas, {g.x[j], dimY}, {g.x[j + 1], dimY});
        const QString span = Q(At(d.spanTexts, j));
        canvas.Text((g.x[j] + g.x[j + 1] - canvas.Width(span, font)) / 2, dimY - 2.5, span, font);
    }
    // Levels on the left of line 0, story heights between ticks further left.
    const double dimX = box.left() + 40;
    for (std::size_t k = 0; k + 1 < g.y.size(); ++k) {
        const double below = g.y[k], above = g.y[k + 1];
        const QString level = Q(At(d.levelLabels, k));
        canvas.Text(dimX + 5, above - 2, level, font, kDocGreyInk);
        DrawDimensionLine(canvas, {dimX, below}, {dimX, above});
        const QString height = Q(At(d.heightTexts, k));
        canvas.Text(dimX - 3 - canvas.Width(height, font), (above + below) / 2 + 2.5, height, font);
    }
}

void DrawDeformed(DocCanvas& canvas, const DocFrameDiagram& d, const Grid& g)
{
    if (d.nodes.size() != g.x.size() * g.y.size()) return;
    // Page offsets of a node, points: magnified displacements, y downwards on the page.
    const double perMm = d.displacementScale * g.scale / 1000;
    const auto dx = [&](std::size_t n) { return d.nodes[n].ux * perMm; };
    const auto dy = [&](std::size_t n) { return -d.nodes[n].uy * perMm; };
    const auto rot = [&](std::size_t n) { return d.nodes[n].rz * d.displacementScale; };
    QPainterPath path;
    for (std::size_t level = 0; level + 1 < g.y.size(); ++level) {
        for (std::size_t line = 0; line < g.x.size(); ++line) {
            // A column: sideways offset along its height; ux' = −rz.
            const std::size_t a = g.Node(level, line), b = g.Node(level + 1, line);
            const double length = g.y[level] - g.y[level + 1];
            for (int i = 0; i <= kCurveSteps; ++i) {
                const double t = static_cast<double>(i) / kCurveSteps;
                const double x = g.x[line] + Hermite(t, dx(a), dx(b), -rot(a), -rot(b), length);
                const double y = g.y[level] - t * length + dy(a) + t * (dy(b) - dy(a));
                i == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
            }
        }
        for (std::size_t line = 0; line + 1 < g.x.size(); ++line) {
            // A girder: offset up or down along its span; uy' = rz (page y is downwards).
            const std::size_t a = g.Node(level + 1, line), b = g.Node(level + 1, line + 1);
            const double length = g.x[line + 1] - g.x[line];
            for (int i = 0; i <= kCurveSteps; ++i) {
                const double t = static_cast<double>(i) / kCurveSteps;
                const double x = g.x[line] + t * length + dx(a) + t * (dx(b) - dx(a));
                const double y = g.y[level + 1] + Hermite(t, dy(a), dy(b), -rot(a), -rot(b), length);
                i == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
            }
        }
    }
    canvas.Path(path, Qt::transparent, kDeformedInk, 1.1);
    // The roof's displacement at the last line, beside it.
    const std::size_t top = g.Node(g.y.size() - 1, g.x.size() - 1);
    const QFont font = canvas.Font(kLabelPoints);
    char text[64];
    std::snprintf(text, sizeof text, "%.1f mm", d.nodes[top].ux);
    canvas.Text(g.x.back() + dx(top) + 4, g.y.back() + dy(top) - 3, QString::fromUtf8(text), font, kDeformedInk);
}

double LargestMoment(const DocFrameDiagram& d)
{
    double largest = 0;
    for (const auto* members : {&d.columns, &d.girders}) {
        for (const DiagramMoment& m : *members) {
            for (double v : {m.start, m.mid, m.end}) {
                if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
            }
        }
    }
    return largest;
}

double Along(const DiagramMoment& m, double t)
{
    return (1 - t) * m.start + t * m.end + 4 * (m.mid - (m.start + m.end) / 2) * t * (1 - t);
}

// One member's diagram from p to q; the ordinate of +M points along normal (points per unit).
void DrawMemberMoment(DocCanvas& canvas, const DiagramMoment& m, QPointF p, QPointF q, QPointF normal, double perUnit)
{
    if (!std::isfinite(m.start) || !std::isfinite(m.mid) || !std::isfinite(m.end)) return;
    QPainterPath area;
    area.moveTo(p);
    for (int i = 0; i <= kCurveSteps; ++i) {
        const double t = static_cast<double>(i) / kCurveSteps;
        area.lineTo(p + t * (q - p) + normal * (Along(m, t) * perUnit));
    }
    area.lineTo(q);
    area.closeSubpath();
    canvas.Path(area, kMomentFill, kMomentInk, 0.6);
}

// A value beside the diagram at t along the member, on the side its ordinate points to: right
// or left of a column, below or above a girder; away from the joints, where the members meet.
struct ValueLabel {
    QString text;
    QRectF box;       // where it is drawn, points
    double priority;  // the larger moments first
};

void AddValue(std::vector<ValueLabel>& labels, DocCanvas& canvas, const std::string& text, const DiagramMoment& m, double t,
              QPointF p, QPointF q, QPointF normal, double perUnit)
{
    if (text.empty()) return;
    const QFont font = canvas.Font(kValuePoints);
    const QString label = Q(text);
    const double w = canvas.Width(label, font), h = kValuePoints;
    const double value = Along(m, t);
    const QPointF at = p + t * (q - p) + normal * (value * perUnit);
    const bool positive = value >= 0;
    QRectF box;
    if (normal.x() != 0) {  // a column
        box = QRectF(positive ? at.x() + 2 : at.x() - 2 - w, at.y() - h / 2, w, h);
    } else {                // a girder
        box = QRectF(at.x() - w / 2, positive ? at.y() + 1 : at.y() - 1 - h, w, h);
    }
    labels.push_back({label, box, std::fabs(value)});
}

// Every label that does not run into one already placed, the largest values first.
void DrawValues(DocCanvas& canvas, std::vector<ValueLabel> labels)
{
    std::stable_sort(labels.begin(), labels.end(),
                     [](const ValueLabel& a, const ValueLabel& b) { return a.priority > b.priority; });
    const QFont font = canvas.Font(kValuePoints);
    std::vector<QRectF> placed;
    for (const ValueLabel& label : labels) {
        const QRectF padded = label.box.adjusted(-1, -0.5, 1, 0.5);
        if (std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) { return other.intersects(padded); })) {
            continue;
        }
        placed.push_back(padded);
        canvas.Text(label.box.left(), label.box.bottom() - 1, label.text, font, kMomentInk);
    }
}

void DrawMoments(DocCanvas& canvas, const DocFrameDiagram& d, const Grid& g)
{
    const std::size_t lines = g.x.size(), bays = lines - 1, stories = g.y.size() - 1;
    if (d.columns.size() != stories * lines || d.girders.size() != stories * bays) return;
    const double largest = LargestMoment(d);
    if (!(largest > 0)) return;
    double shortest = kMaxOrdinate * 3;
    for (std::size_t j = 0; j + 1 < lines; ++j) shortest = std::min(shortest, g.x[j + 1] - g.x[j]);
    for (std::size_t k = 0; k < stories; ++k) shortest = std::min(shortest, g.y[k] - g.y[k + 1]);
    const double perUnit = std::min(kMaxOrdinate, shortest / 3) / largest;
    const QPointF right(1, 0), down(0, 1);  // + stretches a column's +x face, a girder's bottom face
    std::vector<ValueLabel> labels;
    for (std::size_t k = 0; k < stories; ++k) {
        for (std::size_t line = 0; line < lines; ++line) {
            const DiagramMoment& m = d.columns[k * lines + line];
            const QPointF bottom(g.x[line], g.y[k]), top(g.x[line], g.y[k + 1]);
            DrawMemberMoment(canvas, m, bottom, top, right, perUnit);
            AddValue(labels, canvas, m.startText, m, 0.15, bottom, top, right, perUnit);
            AddValue(labels, canvas, m.endText, m, 0.85, bottom, top, right, perUnit);
        }
        for (std::size_t bay = 0; bay < bays; ++bay) {
            const DiagramMoment& m = d.girders[k * bays + bay];
            const QPointF left(g.x[bay], g.y[k + 1]), rightEnd(g.x[bay + 1], g.y[k + 1]);
            DrawMemberMoment(canvas, m, left, rightEnd, down, perUnit);
            AddValue(labels, canvas, m.startText, m, 0.17, left, rightEnd, down, perUnit);
            AddValue(labels, canvas, m.midText, m, 0.5, left, rightEnd, down, perUnit);
            AddValue(labels, canvas, m.endText, m, 0.83, left, rightEnd, down, perUnit);
        }
    }
    DrawValues(canvas, std::move(labels));
}

// "縮尺 約 1/150": the drawing's scale on A4 paper, to two significant digits.
QString ScaleText(double pointsPerMetre)
{
    const double ratio = 1000 / (pointsPerMetre * 25.4 / 72);
    const double power = std::pow(10.0, std::floor(std::log10(ratio)) - 1);
    return QStringLiteral("縮尺 約 1/%1（A4）").arg(std::round(ratio / power) * power, 0, 'f', 0);
}

}  // namespace

double FrameDiagramHeight(const DocFrameDiagram& d, double width)
{
    return kTitleHeight + kTop + Sum(d.heights) * Scale(d, width) + kFoot + (d.note.empty() ? 0 : kNoteHeight);
}

void DrawFrameDiagram(DocCanvas& canvas, const DocFrameDiagram& d, const QRectF& box)
{
    const QFont titleFont = canvas.Font(kTitlePoints);
    canvas.Text(box.left(), box.top() + canvas.Ascent(titleFont), Q(d.title), titleFont);
    const Grid g = GridOf(d, box);
    if (g.scale <= 0 || g.x.size() < 2 || g.y.size() < 2) return;
    DrawDimensions(canvas, d, g, box);
    const QFont labelFont = canvas.Font(kLabelPoints);
    const QString scale = ScaleText(g.scale);
    canvas.Text(box.right() - canvas.Width(scale, labelFont), box.top() + canvas.Ascent(titleFont), scale, labelFont,
                kDocGreyInk);
    switch (d.kind) {
    case FrameDiagramKind::Elevation: DrawMembers(canvas, g, kMemberInk, 1.4); break;
    case FrameDiagramKind::Deformed:
        DrawMembers(canvas, g, kUndeformedInk, 0.6);
        DrawDeformed(canvas, d, g);
        break;
    case FrameDiagramKind::Moment:
        DrawMembers(canvas, g, kMemberInk, 0.8);
        DrawMoments(canvas, d, g);
        break;
    }
    if (!d.note.empty()) {
        const QFont font = canvas.Font(kLabelPoints);
        canvas.Text(box.left(), box.bottom() - 3, Q(d.note), font, kDocGreyInk);
    }
}

}  // namespace tavro
