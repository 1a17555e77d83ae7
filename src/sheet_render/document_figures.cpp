// Bar charts and the frame elevation, drawn in points with lines, rectangles and paths.
#include "sheet_render/document_figures.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tavro {
namespace {

// Lays out and draws two figures in points through the canvas: a horizontal bar chart with one row
// per label and one bar per series in each row, and a one-bay frame elevation stacked story by
// story from the roof down to the base. Each figure has a height function, which the page layout
// calls first, and a draw function that must be given a box of that height. Both functions read
// the same constants and the same per-row or per-story pitches, so they agree on size. The frame
// reuses the support and dimension-line helpers.
constexpr double kTitleHeight = 16;
constexpr double kTitlePoints = 9;
constexpr double kLabelPoints = 7.5;
constexpr double kBarHeight = 8;
constexpr double kRowGap = 6;
constexpr double kLabelColumn = 34;
constexpr double kValueColumn = 54;
constexpr double kAxisHeight = 26;

// Story pitches follow the story heights but stay within these bounds, so a very low story still
// has room for its labels.
constexpr double kStoryPitchMin = 30;
constexpr double kStoryPitchMax = 40;
constexpr double kFrameFoot = 44;
constexpr double kFrameWidth = 230;
constexpr double kFrameLeft = 92;  // room for level labels and story heights

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Each row holds one bar per series, stacked downward, plus a gap. An empty series list still
// counts as one bar, so two series give 2 × 8 + 6 = 22 points and none give 14.
double RowPitch(const DocChart& chart)
{
    return static_cast<double>(std::max<std::size_t>(chart.series.size(), 1)) * kBarHeight + kRowGap;
}

// A step of 1, 2 or 5 times a power of ten giving about five ticks up to top.
double TickStep(double top)
{
    // For top 1.08, rough is 0.216 and power is 0.1; 0.1 and 0.2 fall short, so the step is 0.5.
    // When even 5 × power is short (top 46: rough 9.2, power 1), the next power, 10, is returned.
    const double rough = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return 10 * power;
}

QString TickText(double value, double step)
{
    // The number of decimals follows a step below 1: a step of 0.5 gives ceil(0.30) = 1 decimal
    // and 0.05 gives 2. A step of 1 or more gives none.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    return QString::number(value, 'f', decimals);
}

double ChartTop(const DocChart& chart)
{
    // The limit counts toward the top, so its line always lies within the plot, and non-finite
    // values are ignored. The 8% headroom leaves space right of the longest bar. A top of zero or
    // less becomes 1, so the scale never divides by zero.
    double top = chart.limit.value_or(0);
    for (const ChartSeries& series : chart.series) {
        for (double v : series.values) {
            if (std::isfinite(v)) top = std::max(top, v);
        }
    }
    return top > 0 ? top * 1.08 : 1;
}

QColor SeriesInk(std::size_t index, std::size_t count)
{
    // A single series takes its own blue. With two or more series, the first takes the girder ink
    // and every other series the column ink.
    if (count <= 1) return QColor(70, 100, 160);
    return index == 0 ? kDocGirderInk : kDocColumnInk;
}

std::vector<double> StoryPitches(const DocFrame& frame)
{
    double tallest = 0;
    for (double h : frame.storyHeights) tallest = std::max(tallest, std::isfinite(h) ? h : 0.0);
    std::vector<double> pitches;
    for (double h : frame.storyHeights) {
        // Pitches are proportional to the tallest finite story, which maps to 40: heights 4000 and
        // 3000 give 40 and 30, and 2000 would give 20, raised to 30. A non-finite height, or all
        // heights being zero, gives the minimum.
        const double scaled = tallest > 0 && std::isfinite(h) ? h / tallest * kStoryPitchMax : kStoryPitchMin;
        pitches.push_back(std::clamp(scaled, kStoryPitchMin, kStoryPitchMax));
    }
    return pitches;
}

const std::string& At(const std::vector<std::string>& texts, std::size_t i)
{
    static const std::string kNone;
    // An out-of-range index reads as an empty string, so a shorter label list just leaves those
    // places blank.
    return i < texts.size() ? texts[i] : kNone;
}

}  // namespace

void DrawBaseSupport(DocCanvas& canvas, double x, double base, bool fixed)
{
    if (fixed) {
        // Fixed base: an 18-point ground line with five short diagonal strokes under it, starting
        // at x − 9 and stepping by 4.
        canvas.Line({x - 9, base}, {x + 9, base}, kDocInk, 1.2);
        for (double h = -9; h < 9; h += 4) canvas.Line({x + h, base + 5}, {x + h + 4, base}, kDocInk, 0.5);
        return;
    }
    // Pinned base: an unfilled triangle with its apex on the base line, 10 wide and 8 deep.
    QPainterPath pin;
    pin.moveTo(x, base);
    pin.lineTo(x - 5, base + 8);
    pin.lineTo(x + 5, base + 8);
    pin.closeSubpath();
    canvas.Path(pin, Qt::transparent, kDocInk, 0.8);
}

void DrawDimensionLine(DocCanvas& canvas, QPointF from, QPointF to)
{
    canvas.Line(from, to, kDocRuleInk, 0.5);
    // The ticks run across the line: a vertical line gets horizontal ticks and any other line gets
    // vertical ones, 3 points to each side of both ends.
    const QPointF tick = from.x() == to.x() ? QPointF(3, 0) : QPointF(0, 3);
    for (const QPointF end : {from, to}) canvas.Line(end - tick, end + tick, kDocRuleInk, 0.5);
}

double ChartHeight(const DocChart& chart)
{
    // Must match the layout DrawChart uses: title band, one pitch per row label, then the axis
    // band. Three rows of two series give 16 + 3 × 22 + 26 = 108.
    return kTitleHeight + static_cast<double>(chart.rowLabels.size()) * RowPitch(chart) + kAxisHeight;
}

void DrawChart(DocCanvas& canvas, const DocChart& chart, const QRectF& box)
{
    const QFont titleFont = canvas.Font(kTitlePoints);
    const QFont labelFont = canvas.Font(kLabelPoints);
    canvas.Text(box.left(), box.top() + canvas.Ascent(titleFont), Q(chart.title), titleFont);

    double labelColumn = kLabelColumn;  // wide enough for the longest row label
    // The label column grows to the widest row label plus 6. The value column on the right keeps
    // room for the text after a full-length bar.
    for (const std::string& label : chart.rowLabels) labelColumn = std::max(labelColumn, canvas.Width(Q(label), labelFont) + 6);
    const double plotLeft = box.left() + labelColumn;
    const double plotWidth = box.width() - labelColumn - kValueColumn;
    const double plotTop = box.top() + kTitleHeight;
    const double pitch = RowPitch(chart);
    const double plotBottom = plotTop + static_cast<double>(chart.rowLabels.size()) * pitch;
    const double top = ChartTop(chart);
    // Values map linearly from plotLeft. Clamping keeps a value above top, or below zero, inside
    // the plot. Top is always positive here.
    const auto x = [&](double v) { return plotLeft + std::clamp(v / top, 0.0, 1.0) * plotWidth; };

    // Grid and ticks.
    const double step = TickStep(top);
    // The tiny tolerance keeps a tick that should land exactly on top after repeated additions.
    // With top 1.08 and step 0.5, the ticks are 0.0, 0.5 and 1.0.
    for (double v = 0; v <= top + step * 1e-9; v += step) {
        canvas.Line({x(v), plotTop}, {x(v), plotBottom}, kDocShade, 0.5);
        const QString tick = TickText(v, step);
        canvas.Text(x(v) - canvas.Width(tick, labelFont) / 2, plotBottom + 10, tick, labelFont, kDocGreyInk);
    }
    canvas.Line({plotLeft, plotTop}, {plotLeft, plotBottom}, kDocInk, 0.6);
    canvas.Line({plotLeft, plotBottom}, {plotLeft + plotWidth, plotBottom}, kDocInk, 0.6);
    const QString axis = Q(chart.axis);
    canvas.Text(plotLeft + (plotWidth - canvas.Width(axis, labelFont)) / 2, plotBottom + 21, axis, labelFont);

    // The limit across every row, named at its top.
    if (chart.limit && std::isfinite(*chart.limit)) {
        const double at = x(*chart.limit);
        canvas.Line({at, plotTop - 2}, {at, plotBottom}, kDocMissedInk, 0.9, Qt::DashLine);
        const QString name = Q(chart.limitLabel);
        // The name starts just right of the line but is pulled left so it never runs past the
        // box's right edge.
        canvas.Text(std::min(at + 2, box.right() - canvas.Width(name, labelFont)), plotTop - 3, name, labelFont,
                    kDocMissedInk);
    }
    // Bars, their values and the row labels.
    for (std::size_t row = 0; row < chart.rowLabels.size(); ++row) {
        // Half the gap above each row centres the bars within the pitch. The row label's baseline
        // is set from the middle of that block of bars.
        const double rowTop = plotTop + static_cast<double>(row) * pitch + kRowGap / 2;
        canvas.Text(box.left(), rowTop + (pitch - kRowGap) / 2 + canvas.Ascent(labelFont) / 2 - 1,
                    Q(chart.rowLabels[row]), labelFont);
        for (std::size_t s = 0; s < chart.series.size(); ++s) {
            const ChartSeries& series = chart.series[s];
            const double barTop = rowTop + static_cast<double>(s) * kBarHeight;
            const bool missed = row < series.missed.size() && series.missed[row];
            // A row that a series lacks reads as NaN: no bar is drawn, and its value label, if
            // any, starts at the axis.
            const double v = row < series.values.size() ? series.values[row] : NAN;
            const QColor ink = missed ? kDocMissedInk : SeriesInk(s, chart.series.size());
            double end = plotLeft;
            if (std::isfinite(v)) {
                end = x(v);
                // A zero value still leaves a 0.3-point hairline, so the row does not look empty.
                canvas.Box(QRectF(plotLeft, barTop + 1, std::max(end - plotLeft, 0.3), kBarHeight - 2), ink);
            }
            // On white, so a limit line running through the value does not cross it out.
            const QString label = Q(At(series.labels, row));
            canvas.Box(QRectF(end + 2, barTop + 0.5, canvas.Width(label, labelFont) + 2, kBarHeight - 1), Qt::white);
            canvas.Text(end + 3, barTop + kBarHeight - 1.5, label, labelFont, missed ? kDocMissedInk : kDocInk);
        }
    }

    // The legend of two series, top right.
    if (chart.series.size() > 1) {
        double legendX = box.right();
        // Walking the series from last to first while moving left from the box's right edge lays
        // them out in series order, ending at the right.
        for (std::size_t s = chart.series.size(); s-- > 0;) {
            const QString name = Q(chart.series[s].name);
            legendX -= canvas.Width(name, labelFont) + 16;
            canvas.Box(QRectF(legendX, box.top() + 3, 9, 6), SeriesInk(s, chart.series.size()));
            canvas.Text(legendX + 12, box.top() + 9, name, labelFont);
        }
    }
}

double FrameHeight(const DocFrame& frame)
{
    // The title band, 14 points above the roof, the story pitches, and the foot band for the
    // supports and the span dimension; DrawFrame builds its levels from the same parts.
    double total = kTitleHeight + 14 + kFrameFoot;
    for (double pitch : StoryPitches(frame)) total += pitch;
    return total;
}

void DrawFrame(DocCanvas& canvas, const DocFrame& frame, const QRectF& box)
{
    const QFont titleFont = canvas.Font(kTitlePoints);
    const QFont labelFont = canvas.Font(kLabelPoints);
    canvas.Text(box.left(), box.top() + canvas.Ascent(titleFont), Q(frame.title), titleFont);

    const std::vector<double> pitches = StoryPitches(frame);
    const double left = box.left() + kFrameLeft;
    const double right = left + kFrameWidth;
    double y = box.top() + kTitleHeight + 14;  // the roof
    // levelY[0] is the base and levelY[n] is the roof; because the walk goes down from the roof,
    // story 0 ends up at the bottom. Pitches {40, 30} with the roof at R give levelY = {R + 70, R
    // + 30, R}.
    std::vector<double> levelY(pitches.size() + 1);
    levelY[pitches.size()] = y;
    for (std::size_t k = pitches.size(); k-- > 0;) {
        y += pitches[k];
        levelY[k] = y;
    }
    // With no stories the base lies on the roof line, and only the supports, base label and span
    // are drawn.
    const double base = levelY[0];

    for (std::size_t k = 0; k < pitches.size(); ++k) {
        const double below = levelY[k];
        const double above = levelY[k + 1];
        // Columns of story k + 1, its girder on top, and their designations.
        canvas.Line({left, below}, {left, above}, kDocColumnInk, 2.2);
        canvas.Line({right, below}, {right, above}, kDocColumnInk, 2.2);
        canvas.Line({left, above}, {right, above}, kDocGirderInk, 2.2);
        const QString girder = Q(At(frame.girders, k));
        canvas.Text(left + (kFrameWidth - canvas.Width(girder, labelFont)) / 2, above - 3, girder, labelFont);
        const QString column = Q(At(frame.columns, k));
        canvas.Text(left + 6, (above + below) / 2 + 3, column, labelFont);
        // The level on the left, the story height between dimension ticks.
        const QString level = Q(At(frame.levelLabels, k));
        // Label k is right-aligned just left of the frame, at the level on top of story k, so this
        // loop gives the base level no label.
        canvas.Text(left - 6 - canvas.Width(level, labelFont), above + 3, level, labelFont, kDocGreyInk);
        // The story-height dimension stands 48 points in from the box edge, with its text
        // right-aligned to its left, inside the 92-point margin before the frame.
        const double dimX = box.left() + 48;
        DrawDimensionLine(canvas, {dimX, below}, {dimX, above});
        const QString height = Q(At(frame.heightTexts, k));
        canvas.Text(dimX - 4 - canvas.Width(height, labelFont), (above + below) / 2 + 3, height, labelFont);
    }

    for (double at : {left, right}) DrawBaseSupport(canvas, at, base, frame.fixedBase);
    // The base label is chosen by the same flag as the supports and placed to the right of the
    // right support.
    const QString baseName = frame.fixedBase ? QStringLiteral("柱脚 固定") : QStringLiteral("柱脚 ピン");
    canvas.Text(right + 10, base + 4, baseName, labelFont, kDocGreyInk);

    // The span L below.
    const double dimY = base + 24;
    // The span dimension runs 24 points below the base, between the two column lines, with its
    // text centred just above it.
    DrawDimensionLine(canvas, {left, dimY}, {right, dimY});
    const QString span = Q(frame.spanText);
    canvas.Text(left + (kFrameWidth - canvas.Width(span, labelFont)) / 2, dimY - 3, span, labelFont);
}

}  // namespace tavro
