// Lines of text drawn with QPainter, one below the other, from the top-left corner.
#include "platform/painter_print_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace tavro {

struct PainterPrintSurface::Painting {
    QPainter painter;
    double ascent = 0;
    double pitch = 0;
    double y = 0;  // top of the current line
};

QString CannotStartPrinting(const QString& printerLabel)
{
    return QStringLiteral("プリンター「%1」で印刷を始められません。").arg(printerLabel);
}

QString PrintingFailed(const QString& printerLabel)
{
    return QStringLiteral("プリンター「%1」への印刷が失敗しました。").arg(printerLabel);
}

PainterPrintSurface::PainterPrintSurface(std::unique_ptr<QPagedPaintDevice> device, QString printerLabel,
                                         std::function<bool(QPagedPaintDevice&)> jobFailed,
                                         std::vector<DrawnLine>* drawn)
    : device_(std::move(device)), printerLabel_(std::move(printerLabel)), jobFailed_(std::move(jobFailed)),
      drawn_(drawn)
{
}

PainterPrintSurface::~PainterPrintSurface()
{
    if (painting_ && painting_->painter.isActive()) painting_->painter.end();
}

PrintFailure PainterPrintSurface::Begin(const PrintSettings& settings)
{
    if (!device_ || painting_) return CannotStartPrinting(printerLabel_);
    // A4 upright. A device already on A4 keeps its layout, printable area included.
    if (!device_->pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4))) {
        device_->setPageSize(QPageSize(QPageSize::A4));
    }
    device_->setPageOrientation(QPageLayout::Portrait);
    // The sheet starts at the top-left corner of the printable area: the margins are the
    // device's own minimum, not the toolkit's default ones.
    const QPageLayout layout = device_->pageLayout();
    device_->setPageMargins(layout.minimumMargins(), layout.units());
    auto painting = std::make_unique<Painting>();
    if (!painting->painter.begin(device_.get())) return CannotStartPrinting(printerLabel_);

    QFont font(settings.family);
    font.setPointSizeF(settings.points);
    font.setStyleStrategy(QFont::PreferMatch);
    font.setKerning(false);  // the columns of the sheet are character cells
    painting->painter.setFont(font);
    const QFontMetricsF metrics(painting->painter.font(), device_.get());
    painting->ascent = metrics.ascent();
    // One line per character cell of the fixed-pitch face, as tall as the type size is: the
    // face's own line spacing adds a tenth, and 64 lines of it would run off an A4 page.
    painting->pitch = settings.points * device_->logicalDpiY() / 72.0;
    painting_ = std::move(painting);
    if (drawn_) drawn_->clear();
    return std::nullopt;
}

void PainterPrintSurface::Line(const QString& text)
{
    if (!painting_) return;
    const QPointF origin(0, painting_->y + painting_->ascent);
    double advance = 0;
    if (!text.isEmpty()) {
        painting_->painter.drawText(origin, text);
        advance = QFontMetricsF(painting_->painter.font(), device_.get()).horizontalAdvance(text);
    }
    if (drawn_) drawn_->push_back({text, origin, advance});
    painting_->y += painting_->pitch;
}

PrintFailure PainterPrintSurface::End()
{
    if (!painting_) return std::nullopt;  // nothing was started; Begin has told why
    const bool ended = painting_->painter.end();
    painting_.reset();
    if (!ended || (jobFailed_ && jobFailed_(*device_))) return PrintingFailed(printerLabel_);
    return std::nullopt;
}

std::unique_ptr<PrintSurface> PdfPrintSurfaces::Open(const QString& printerName)
{
    return std::make_unique<PainterPrintSurface>(std::make_unique<QPdfWriter>(path_), printerName,
                                                 std::function<bool(QPagedPaintDevice&)>{}, &drawn);
}

}  // namespace tavro
