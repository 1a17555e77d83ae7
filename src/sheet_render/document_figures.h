// The document's figures drawn as vectors: bar charts per story or joint against a limit,
// the frame elevation with its sections, and the analysed frame to scale (its deformed shape
// and moment diagrams).
#pragma once

#include <QRectF>

#include "report/calculation_document.h"
#include "sheet_render/document_canvas.h"

namespace tavro {

// Heights in points at the given width; a figure is never split over pages.
double ChartHeight(const DocChart& chart);
double FrameHeight(const DocFrame& frame);
double FrameDiagramHeight(const DocFrameDiagram& diagram, double width);

// Draws into the box (its height as the function above gives).
void DrawChart(DocCanvas& canvas, const DocChart& chart, const QRectF& box);
void DrawFrame(DocCanvas& canvas, const DocFrame& frame, const QRectF& box);
void DrawFrameDiagram(DocCanvas& canvas, const DocFrameDiagram& diagram, const QRectF& box);

// The figures' parts: a column base (hatched ground when fixed, a pin's triangle otherwise) at x
// on the base line, and a dimension line between two points with a tick across each end.
void DrawBaseSupport(DocCanvas& canvas, double x, double base, bool fixed);
void DrawDimensionLine(DocCanvas& canvas, QPointF from, QPointF to);

}  // namespace tavro
