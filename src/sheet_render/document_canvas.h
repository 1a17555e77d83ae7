// Drawing on a page in points (1/72 inch) from the top-left corner of the printable area,
// whatever the device's resolution: the document's painter and its figures share it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "report/calculation_document.h"

namespace tavro {

// The IPA face of a document face: proportional Gothic or Mincho.
QString DocumentFamily(DocumentFace face);

inline const QColor kDocInk{0, 0, 0};
inline const QColor kDocMissedInk{220, 0, 0};
inline const QColor kDocGreyInk{90, 90, 90};
inline const QColor kDocRuleInk{150, 150, 150};
inline const QColor kDocShade{232, 232, 232};
inline const QColor kDocGirderInk{200, 0, 200};   // the girders' colour of the result screen, darker
inline const QColor kDocColumnInk{230, 115, 0};   // the columns' colour of the result screen, darker

class DocCanvas {
public:
    DocCanvas(QPainter& painter, DocumentFace face, double unitsPerPoint);

    QFont Font(double points) const;
    double Width(const QString& text, const QFont& font) const;
    double Ascent(const QFont& font) const;
    double LineHeight(const QFont& font) const;
    // Text broken into lines within width where the document's line-break rules allow.
    std::vector<QString> Lines(const QString& text, const QFont& font, double width) const;
    // Height of text wrapped to width as TextIn with Qt::TextWordWrap draws it.
    double WrappedHeight(const QString& text, const QFont& font, double width) const;

    // Text on a baseline starting at x.
    void Text(double x, double baseline, const QString& text, const QFont& font, const QColor& ink = kDocInk);
    // Text in a box, aligned as flags say; with Qt::TextWordWrap broken into lines by Lines().
    void TextIn(const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& ink = kDocInk);

    void Line(QPointF from, QPointF to, const QColor& ink, double width, Qt::PenStyle style = Qt::SolidLine);
    void Box(const QRectF& box, const QColor& fill, const QColor& edge = Qt::transparent, double width = 0);
    void Path(const QPainterPath& path, const QColor& fill, const QColor& edge, double width);

    QPainter& painter() { return painter_; }
    double unitsPerPoint() const { return u_; }

private:
    QRectF Device(const QRectF& box) const;

    QPainter& painter_;
    QString family_;
    double u_;
};

}  // namespace tavro
