// A print surface drawn with QPainter on a paged device (a printer, or a PDF file): A4,
// origin at the top-left corner of the printable area, one line per type size (the height
// of the character cell of a fixed-pitch Japanese face).
#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/print_surface.h"

class QPagedPaintDevice;

namespace tavro {

// What was drawn for one line: the text, where its baseline starts (device units) and how
// far it advances.
struct DrawnLine {
    QString text;
    QPointF origin;
    double advance = 0;
};

class PainterPrintSurface final : public PrintSurface {
public:
    // printerLabel names the printer in failure texts; jobFailed, when given, tells after
    // the end of the document whether the device failed to send it; drawn, when given,
    // receives every line drawn.
    PainterPrintSurface(std::unique_ptr<QPagedPaintDevice> device, QString printerLabel,
                        std::function<bool(QPagedPaintDevice&)> jobFailed = {},
                        std::vector<DrawnLine>* drawn = nullptr);
    ~PainterPrintSurface() override;

    PrintFailure Begin(const PrintSettings& settings) override;
    void Line(const QString& text) override;
    PrintFailure End() override;

private:
    struct Painting;
    std::unique_ptr<QPagedPaintDevice> device_;
    QString printerLabel_;
    std::function<bool(QPagedPaintDevice&)> jobFailed_;
    std::vector<DrawnLine>* drawn_;
    std::unique_ptr<Painting> painting_;  // while a document is open
};

// Prints into a PDF file at a fixed path (each print replaces it); keeps what was drawn.
class PdfPrintSurfaces final : public PrintSurfaces {
public:
    explicit PdfPrintSurfaces(QString path) : path_(std::move(path)) {}
    std::unique_ptr<PrintSurface> Open(const QString& printerName) override;

    std::vector<DrawnLine> drawn;  // lines of the last print

private:
    QString path_;
};

// Failure texts shared by the painter surfaces.
QString CannotStartPrinting(const QString& printerLabel);
QString PrintingFailed(const QString& printerLabel);

}  // namespace tavro
