// Layout of the document's blocks on pages, then the drawing of each page.
#include "sheet_render/document_painter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>
#include <vector>

#include "sheet_render/document_canvas.h"
#include "sheet_render/document_figures.h"

namespace tavro {
namespace {

// Margins of the page, mm: the header and the footer lie within the printable area.
constexpr double kMarginSide = 18;
// Turns the calculation document into A4 pages on a paged paint device, working in points
// throughout while the canvas scales to device pixels. DocumentLayout measures each block with the
// same canvas and fonts that later draw it. Paginate runs first and records, page by page, which
// block or which run of a table's rows goes at which y. DrawBlock then replays those records.
// PaintCalculationDocument sets the page layout, derives the body size, paginates, and draws each
// page's header, footer, the first page's title and the placed blocks. CalculationDocumentPdf runs
// it against an in-memory PDF writer.
constexpr double kMarginTop = 12;
constexpr double kMarginBottom = 12;

constexpr double kHeaderPoints = 7.5;
constexpr double kHeaderHeight = 24;  // header text, rule and the gap below it
constexpr double kFooterHeight = 20;
constexpr double kTitlePoints = 16;
constexpr double kTitleHeight = 36;
constexpr double kHeading1Points = 12.5;
constexpr double kHeading2Points = 10.5;
constexpr double kBodyPoints = 9;
constexpr double kNotePoints = 7.5;
constexpr double kTablePoints = 8;
constexpr double kFormulaIndent = 18;
constexpr double kCellPad = 3;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A block, or the rows [rowFrom, rowTo) of a table, at y on its page.
struct Placed {
    std::size_t block = 0;
    double y = 0;
    // For a table, the half-open row range of this piece; both stay zero for every other kind of
    // block.
    std::size_t rowFrom = 0;
    std::size_t rowTo = 0;
};

struct Page {
    std::vector<Placed> items;
};

// Holds references to the canvas and the document, so both must outlive it. Width and height are
// the body's, in points. Measuring and drawing use the same values, so a block is drawn at the
// height it was paginated with.
class DocumentLayout {
public:
    DocumentLayout(DocCanvas& canvas, const CalculationDocument& document, double width, double height)
        : canvas_(canvas), document_(document), width_(width), height_(height)
    {
    }

    // Space before a block, its height (a table's: header and all rows) and space after.
    double Before(const DocBlock& block) const
    {
        // A level-1 heading gets 12 points of space before it, a lower heading 7, a paragraph 2,
        // and tables and figures 5.
        if (const auto* heading = std::get_if<DocHeading>(&block)) return heading->level == 1 ? 12 : 7;
        if (std::holds_alternative<DocParagraph>(block)) return 2;
        return 5;
    }
    double After(const DocBlock& block) const { return std::holds_alternative<DocHeading>(block) ? 4 : 3; }

    double HeadingPoints(const DocHeading& h) const { return h.level == 1 ? kHeading1Points : kHeading2Points; }

    double ParagraphPoints(const DocParagraph& p) const
    {
        return p.style == ParagraphStyle::Note ? kNotePoints : kBodyPoints;
    }
    double ParagraphIndent(const DocParagraph& p) const
    {
        return p.style == ParagraphStyle::Formula ? kFormulaIndent : 0;
    }

    double Height(const DocBlock& block) const
    {
        if (const auto* h = std::get_if<DocHeading>(&block)) {
            // A level-1 heading gets 3 extra points for the rule drawn under it.
            return canvas_.LineHeight(canvas_.Font(HeadingPoints(*h))) + (h->level == 1 ? 3 : 0);
        }
        if (const auto* p = std::get_if<DocParagraph>(&block)) {
            // An indented formula wraps in the width left after its indent, so it may take more
            // lines.
            return canvas_.WrappedHeight(Q(p->text), canvas_.Font(ParagraphPoints(*p)), width_ - ParagraphIndent(*p));
        }
        if (const auto* chart = std::get_if<DocChart>(&block)) return ChartHeight(*chart);
        if (const auto* frame = std::get_if<DocFrame>(&block)) return FrameHeight(*frame);
        if (const auto* diagram = std::get_if<DocFrameDiagram>(&block)) return FrameDiagramHeight(*diagram, width_);
        // Tables return 0 here; Paginate and DrawTable measure them row by row instead.
        return 0;
    }

    std::vector<double> ColumnWidths(const DocTable& table) const
    {
        const std::size_t n = table.header.size();
        // Weights are padded with 1, or cut, to the header's column count, then scaled to the full
        // width. Weights {2} with three headers become {2, 1, 1}, which at 500 points gives 250,
        // 125 and 125. All-zero weights give zero widths.
        std::vector<double> weights = table.widths;
        weights.resize(n, 1);
        double sum = 0;
        for (double w : weights) sum += w;
        std::vector<double> widths;
        for (double w : weights) widths.push_back(sum > 0 ? w / sum * width_ : 0);
        return widths;
    }

    double TableHeaderHeight(const DocTable& table) const
    {
        const QFont font = canvas_.Font(kTablePoints);
        const std::vector<double> widths = ColumnWidths(table);
        double tallest = canvas_.LineHeight(font);
        for (std::size_t c = 0; c < table.header.size(); ++c) {
            // Header texts wrap within their cell's padded width, so the tallest wrapped header
            // sets the header height.
            tallest = std::max(tallest, canvas_.WrappedHeight(Q(table.header[c]), font, widths[c] - 2 * kCellPad));
        }
        return tallest + 2 * kCellPad;
    }
    // A row as tall as its tallest cell: a text wider than its column goes on in the lines below.
    double TableRowHeight(const DocTable& table, std::size_t r) const
    {
        const QFont font = canvas_.Font(kTablePoints);
        double tallest = canvas_.LineHeight(font);
        // An index past the last row gives one text line plus padding. This is what the first part
        // of a table with no rows is measured with.
        if (r < table.rows.size()) {
            const std::vector<double> widths = ColumnWidths(table);
            for (std::size_t c = 0; c < table.rows[r].size() && c < widths.size(); ++c) {
                tallest = std::max(tallest, canvas_.WrappedHeight(Q(table.rows[r][c].text), font, widths[c] - 2 * kCellPad));
            }
        }
        return tallest + 2 * kCellPad;
    }

    // The height the first part of a block needs on a page: a table's header and one row.
    double FirstPartHeight(const DocBlock& block) const
    {
        // A table only needs its header and first row on the current page, because the rest may go
        // on later pages.
        if (const auto* table = std::get_if<DocTable>(&block)) return TableHeaderHeight(*table) + TableRowHeight(*table, 0);
        return Height(block);
    }

    std::vector<Page> Paginate() const
    {
        std::vector<Page> pages(1);
        // The first page starts below the space reserved for the title, so a block placed there
        // still gets its space before.
        double y = kTitleHeight;  // the first page opens with the title
        const auto newPage = [&] {
            pages.emplace_back();
            y = 0;
        };
        const auto& blocks = document_.blocks;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const DocBlock& block = blocks[i];
            // A block at the top of a page gets no space before it.
            const double before = y > 0 ? Before(block) : 0;
            if (const auto* table = std::get_if<DocTable>(&block)) {
                const double head = TableHeaderHeight(*table);
                std::size_t from = 0;
                // A table starts on a new page unless its header and first row fit below what is
                // already there.
                if (y + before + head + TableRowHeight(*table, 0) > height_) newPage();
                else y += before;
                do {
                    // As many rows as fit below the header, at least one.
                    double used = head;
                    std::size_t to = from;
                    while (to < table->rows.size()) {
                        const double row = TableRowHeight(*table, to);
                        // Each piece takes its first row even if that overflows, so the loop
                        // always advances and a page never holds a header alone.
                        if (to > from && y + used + row > height_) break;
                        used += row;
                        ++to;
                    }
                    // Each piece is placed as its own item, and DrawTable draws the header for
                    // every item, so the header repeats on each page. A table with no rows yields
                    // one header-only piece.
                    pages.back().items.push_back({i, y, from, to});
                    y += used;
                    from = to;
                    if (from < table->rows.size()) newPage();
                } while (from < table->rows.size());
                y += After(block);
                continue;
            }
            double need = before + Height(block);
            // A heading stays with the headings and text under it and the first part of the
            // table or figure that follows them.
            if (std::holds_alternative<DocHeading>(block)) {
                // For heading, paragraph, table, the need is before + heading + after + before +
                // paragraph + after + before + table header + first row. If that does not fit, the
                // heading moves to the next page. Only the heading itself is placed here.
                for (std::size_t j = i; j + 1 < blocks.size(); ++j) {
                    const DocBlock& next = blocks[j + 1];
                    const bool text = std::holds_alternative<DocHeading>(next) || std::holds_alternative<DocParagraph>(next);
                    need += After(blocks[j]) + Before(next) + (text ? Height(next) : FirstPartHeight(next));
                    if (!text) break;
                }
            }
            // The y > 0 check places a block that is taller than a whole body at the top of a
            // fresh page instead of opening page after page.
            if (y + need > height_ && y > 0) newPage();
            y += y > 0 ? Before(block) : 0;
            pages.back().items.push_back({i, y, 0, 0});
            y += Height(block) + After(block);
        }
        return pages;
    }

    void DrawBlock(const Placed& at) const
    {
        const DocBlock& block = document_.blocks[at.block];
        if (const auto* h = std::get_if<DocHeading>(&block)) {
            const QFont font = canvas_.Font(HeadingPoints(*h));
            canvas_.Text(0, at.y + canvas_.Ascent(font), Q(h->text), font);
            if (h->level == 1) {
                // The rule sits 1 point below the heading's line, within the 3 extra points Height
                // added for it.
                const double rule = at.y + canvas_.LineHeight(font) + 1;
                canvas_.Line({0, rule}, {width_, rule}, kDocInk, 0.8);
            }
        } else if (const auto* p = std::get_if<DocParagraph>(&block)) {
            const double indent = ParagraphIndent(*p);
            // The rectangle takes its height from Height, so the wrap matches what pagination
            // measured.
            canvas_.TextIn(QRectF(indent, at.y, width_ - indent, Height(block)), Qt::TextWordWrap, Q(p->text),
                           canvas_.Font(ParagraphPoints(*p)), p->style == ParagraphStyle::Note ? kDocGreyInk : kDocInk);
        } else if (const auto* table = std::get_if<DocTable>(&block)) {
            DrawTable(*table, at);
        } else if (const auto* chart = std::get_if<DocChart>(&block)) {
            DrawChart(canvas_, *chart, QRectF(0, at.y, width_, ChartHeight(*chart)));
        } else if (const auto* frame = std::get_if<DocFrame>(&block)) {
            DrawFrame(canvas_, *frame, QRectF(0, at.y, width_, FrameHeight(*frame)));
        } else if (const auto* diagram = std::get_if<DocFrameDiagram>(&block)) {
            DrawFrameDiagram(canvas_, *diagram, QRectF(0, at.y, width_, FrameDiagramHeight(*diagram, width_)));
        }
    }

    void DrawTable(const DocTable& table, const Placed& at) const
    {
        const QFont font = canvas_.Font(kTablePoints);
        const std::vector<double> widths = ColumnWidths(table);
        const double head = TableHeaderHeight(table);
        // rowTops[i] is the top of the piece's i-th row, and its last entry is the bottom of the
        // piece's last row.
        std::vector<double> rowTops{at.y + head};  // and the bottom of the last row
        for (std::size_t r = at.rowFrom; r < at.rowTo && r < table.rows.size(); ++r) {
            rowTops.push_back(rowTops.back() + TableRowHeight(table, r));
        }
        const double bottom = rowTops.back();
        canvas_.Box(QRectF(0, at.y, width_, head), kDocShade);
        const auto left = [&](std::size_t c) {
            // Without a flag for a column, only the first column is left-aligned and the rest are
            // right-aligned.
            return c < table.leftAligned.size() ? static_cast<bool>(table.leftAligned[c]) : c == 0;
        };
        double x = 0;
        for (std::size_t c = 0; c < table.header.size(); ++c) {
            canvas_.TextIn(QRectF(x + kCellPad, at.y + kCellPad, widths[c] - 2 * kCellPad, head - 2 * kCellPad),
                           Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignHCenter, Q(table.header[c]), font);
            // r walks the table's rows while i counts from 0 within this piece, indexing rowTops.
            for (std::size_t r = at.rowFrom, i = 0; r < at.rowTo && r < table.rows.size(); ++r, ++i) {
                if (c >= table.rows[r].size()) continue;
                const DocCell& cell = table.rows[r][c];
                const int align = (left(c) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextWordWrap;
                canvas_.TextIn(QRectF(x + kCellPad, rowTops[i], widths[c] - 2 * kCellPad, rowTops[i + 1] - rowTops[i]), align,
                               Q(cell.text), font, cell.missed ? kDocMissedInk : kDocInk);
            }
            x += widths[c];
            // A vertical rule follows each column, so the right edge of the last column closes the
            // table.
            canvas_.Line({x, at.y}, {x, bottom}, kDocRuleInk, 0.4);
        }
        canvas_.Line({0, at.y}, {0, bottom}, kDocRuleInk, 0.4);
        canvas_.Line({0, at.y}, {width_, at.y}, kDocInk, 0.6);
        canvas_.Line({0, at.y + head}, {width_, at.y + head}, kDocInk, 0.6);
        // Thin separators go only between rows; the outer and header edges get the heavier lines
        // drawn around this one.
        for (std::size_t i = 1; i + 1 < rowTops.size(); ++i) canvas_.Line({0, rowTops[i]}, {width_, rowTops[i]}, kDocRuleInk, 0.3);
        canvas_.Line({0, bottom}, {width_, bottom}, kDocInk, 0.6);
    }

private:
    DocCanvas& canvas_;
    const CalculationDocument& document_;
    double width_;
    double height_;
};

void DrawHeader(DocCanvas& canvas, const CalculationDocument& document, double width)
{
    const QFont font = canvas.Font(kHeaderPoints);
    const double baseline = canvas.Ascent(font);
    // Program name at the left, building file centred, date right-aligned, all on one baseline.
    canvas.Text(0, baseline, Q(document.program), font, kDocGreyInk);
    const QString file = Q(document.buildingFile);
    canvas.Text((width - canvas.Width(file, font)) / 2, baseline, file, font, kDocGreyInk);
    const QString date = Q(document.date);
    canvas.Text(width - canvas.Width(date, font), baseline, date, font, kDocGreyInk);
    const double rule = canvas.LineHeight(font) + 2;
    canvas.Line({0, rule}, {width, rule}, kDocRuleInk, 0.5);
}

void DrawFooter(DocCanvas& canvas, int page, int pages, double width, double pageHeight)
{
    const QFont font = canvas.Font(kHeaderPoints);
    const QString text = QStringLiteral("%1 / %2").arg(page).arg(pages);
    // This is drawn before the header translation, so pageHeight − 4 sits near the bottom of the
    // paint rectangle, inside the footer band.
    canvas.Text((width - canvas.Width(text, font)) / 2, pageHeight - 4, text, font, kDocGreyInk);
}

}  // namespace

DocumentPaintResult PaintCalculationDocument(const CalculationDocument& document, DocumentFace face,
                                             QPagedPaintDevice& device)
{
    DocumentPaintResult result;
    // The layout must be set before the painter begins, and the paint rectangle below is read back
    // from it.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginSide, kMarginTop, kMarginSide, kMarginBottom),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) {
        result.failure = QStringLiteral("計算書を描き始められません。");
        return result;
    }
    // u converts points to device pixels: at 600 dpi it is about 8.33.
    const double u = device.logicalDpiX() / 72.0;
    DocCanvas canvas(painter, face, u);
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // A4 minus the margins is 174 × 273 mm, about 493.2 × 773.9 points. Without the header and
    // footer bands, the body is about 729.9 points high.
    const double width = paint.width() / u;
    const double pageHeight = paint.height() / u;
    const double bodyHeight = pageHeight - kHeaderHeight - kFooterHeight;

    DocumentLayout layout(canvas, document, width, bodyHeight);
    const std::vector<Page> pages = layout.Paginate();
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        // Every page after the first needs newPage. On failure the painter is ended and no page
        // count is reported.
        if (p > 0 && !device.newPage()) {
            painter.end();
            result.failure = QStringLiteral("計算書の %1 ページ目を始められません。").arg(p + 1);
            return result;
        }
        // Each page starts from an untranslated painter, so the header and footer use page
        // coordinates.
        painter.resetTransform();
        DrawHeader(canvas, document, width);
        DrawFooter(canvas, p + 1, count, width, pageHeight);
        // Blocks are placed with y measured from the top of the body, so the origin moves below
        // the header band.
        painter.translate(0, kHeaderHeight * u);
        if (p == 0) {
            const QFont font = canvas.Font(kTitlePoints);
            const QString title = Q(document.title);
            // The title is drawn centred in the kTitleHeight band that Paginate reserved on page
            // 0.
            canvas.Text((width - canvas.Width(title, font)) / 2, canvas.Ascent(font) + 4, title, font);
        }
        for (const Placed& item : pages[static_cast<std::size_t>(p)].items) layout.DrawBlock(item);
    }
    // A failure to end the painter is reported as a failure, even though every page was drawn.
    if (!painter.end()) {
        result.failure = QStringLiteral("計算書を描き終えられません。");
        return result;
    }
    result.ok = true;
    result.pages = count;
    return result;
}

QByteArray CalculationDocumentPdf(const CalculationDocument& document, DocumentFace face, QString* failure, int* pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DocumentPaintResult painted;
    {
        // The writer lives in this inner scope, so it is destroyed before the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromStdString(document.program));
        writer.setTitle(QString::fromStdString(document.title));
        // The resolution sets the device's logical dpi, and so the point-to-pixel factor u used in
        // painting.
        writer.setResolution(600);
        painted = PaintCalculationDocument(document, face, writer);
    }
    if (!painted.ok) {
        // Both out-parameters are optional: the failure text is written only on failure and the
        // page count only on success.
        if (failure) *failure = painted.failure;
        return {};
    }
    if (pages) *pages = painted.pages;
    return buffer.data();
}

}  // namespace tavro
