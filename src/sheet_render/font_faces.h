// Face names of the design mapped to the Japanese faces installed here, so a line of
// text never mixes a Latin fallback face with a Japanese one.
#pragma once

#include <QString>
#include <string>

namespace tavro {

inline constexpr const char* kDefaultJapaneseFace = "IPAPGothic";

// "ＭＳ Ｐゴシック" -> "IPAPGothic", "ＭＳ ゴシック" -> "IPAGothic", "ＭＳ 明朝" -> "IPAMincho",
// "ＭＳ Ｐ明朝" -> "IPAPMincho"; an empty or unknown face -> "IPAPGothic".
QString MapFontFace(const std::string& designFace);

}  // namespace tavro
