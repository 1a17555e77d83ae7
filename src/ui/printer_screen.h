// The printer preparation screen s_prt and the result screen's two print commands.
#pragma once

#include <QString>

namespace tavro {

struct AppContext;

inline const QString kPrinterScreen = QStringLiteral("s_prt");

// Font letters the result screen keeps in its hidden Text8 for the print.
inline const QString kGothicLetter = QStringLiteral("G");
inline const QString kMinchoLetter = QStringLiteral("M");

// A print command of the result screen: the font letter into Text8, then s_prt modal.
void OpenPrinterScreen(AppContext& context, const QString& fontLetter);

}  // namespace tavro
