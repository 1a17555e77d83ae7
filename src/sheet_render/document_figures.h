// The document's figures drawn as vectors: bar charts per story or joint against a limit,
// and the frame elevation with its sections.
#pragma once

#include <QRectF>

#include "report/calculation_document.h"
#include "sheet_render/document_canvas.h"

namespace tavro {

// Heights in points at the given width; a figure is never split over pages.
double ChartHeight(const DocChart& chart);
double FrameHeight(const DocFrame& frame);

// Draws into the box (its height as the function above gives).
void DrawChart(DocCanvas& canvas, const DocChart& chart, const QRectF& box);
void DrawFrame(DocCanvas& canvas, const DocFrame& frame, const QRectF& box);

}  // namespace tavro
