// The look of command buttons and drop-down lists: their face painted flat in exactly the
// colour their layout row gives (the toolkit's style would shade it into a gradient), with
// a dark frame; a focused or default button gets a black frame, a pressed one a darker,
// sunken face, an open list a sunken arrow.
#pragma once

#include <QProxyStyle>

namespace tavro {

class FlatFaceStyle final : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

// The one instance the control factory gives buttons and drop-down lists; it draws the
// rest as the application's style does.
QStyle* SharedFlatFaceStyle();

}  // namespace tavro
