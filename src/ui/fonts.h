// Face names of the design mapped to the Japanese faces installed here, so a line of
// text never mixes a Latin fallback face with a Japanese one.
#pragma once

#include <QFont>
#include <QString>

#include "ui/control_table.h"

namespace tavro {

inline constexpr const char* kDefaultJapaneseFace = "IPAPGothic";
inline constexpr double kDefaultPoints = 9;

// "ＭＳ Ｐゴシック" -> "IPAPGothic", "ＭＳ ゴシック" -> "IPAGothic", "ＭＳ 明朝" -> "IPAMincho",
// "ＭＳ Ｐ明朝" -> "IPAPMincho"; an empty or unknown face -> "IPAPGothic".
QString MapFontFace(const std::string& designFace);

// The font of a control: its own font where its table row gives one, the screen's otherwise.
QFont MakeFont(const FontSpec& own, const FontSpec& screen);

}  // namespace tavro
