// Face-name mapping.
#include "ui/fonts.h"

#include <array>
#include <string_view>

namespace tavro {
namespace {

struct FaceMapping {
    std::string_view design;
    const char* installed;
};

constexpr std::array<FaceMapping, 8> kFaces{{
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS PGothic", "IPAPGothic"},
    {"MS Gothic", "IPAGothic"},
    {"MS PMincho", "IPAPMincho"},
    {"MS Mincho", "IPAMincho"},
}};

}  // namespace

QString MapFontFace(const std::string& designFace)
{
    for (const FaceMapping& m : kFaces) {
        if (m.design == designFace) return QString::fromLatin1(m.installed);
    }
    return QString::fromLatin1(kDefaultJapaneseFace);
}

QFont MakeFont(const FontSpec& own, const FontSpec& screen)
{
    const std::string& face = own.face.empty() ? screen.face : own.face;
    double points = own.points > 0 ? own.points : screen.points;
    if (points <= 0) points = kDefaultPoints;
    QFont font(MapFontFace(face));
    font.setPointSizeF(points);
    font.setBold(own.bold || screen.bold);
    font.setItalic(own.italic);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

}  // namespace tavro
