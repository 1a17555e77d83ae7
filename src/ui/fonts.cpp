// The fonts of the screens' controls.
#include "ui/fonts.h"

namespace tavro {

QFont MakeFont(const FontSpec& own, const FontSpec& screen)
{
    const std::string& face = own.face.empty() ? screen.face : own.face;
    double points = own.points > 0 ? own.points : screen.points;
    // With neither spec giving a size, 9 points.
    if (points <= 0) points = kDefaultPoints;
    QFont font(MapFontFace(face));
    font.setPointSizeF(points);
    // Bold when either spec asks for it; italic comes only from the control's own spec.
    font.setBold(own.bold || screen.bold);
    font.setItalic(own.italic);
    // Asks for the mapped face as named rather than a close fallback.
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

}  // namespace tavro
