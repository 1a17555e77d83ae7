// Names of the program's screens.
#pragma once

#include <QString>

namespace tavro::screens {

// Each name is the key under which a screen is registered and looked up by ScreenManager. kStart
// matches the name registered in start_screen.cpp.
inline const QString kStart = QStringLiteral("s_k9");
inline const QString kScaleInput = QStringLiteral("Form1");
inline const QString kLoadInput = QStringLiteral("Form2");
inline const QString kResult = QStringLiteral("Form3");
inline const QString kExample = QStringLiteral("Form4");
inline const QString kVersion = QStringLiteral("h_text");

}  // namespace tavro::screens
