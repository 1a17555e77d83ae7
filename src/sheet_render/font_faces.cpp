// Face-name mapping.
#include "sheet_render/font_faces.h"

#include <array>
#include <string_view>

namespace tavro {
namespace {

struct FaceMapping {
    std::string_view design;
    const char* installed;
};

// Full-width design names and their Latin spellings map to the same installed face, so either
// spelling of a face resolves alike.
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
        // The comparison is exact, so a name whose blanks or letters differ in width from an entry
        // falls through to the default.
        if (m.design == designFace) return QString::fromLatin1(m.installed);
    }
    // Empty and unknown names both end here.
    return QString::fromLatin1(kDefaultJapaneseFace);
}

}  // namespace tavro
