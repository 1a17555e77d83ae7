// Qt's own texts in Japanese: the file, print and preview dialogs and the standard buttons,
// from the translations of Debian's Qt 6 translations package (qt6-translations-l10n).
#pragma once

class QCoreApplication;

namespace tavro {

// Installs Qt's Japanese translations (qtbase_ja) from Qt's translations folder, or from
// folder when one is given. Japanese is taken for every locale, a Japanese one or the
// default, since every text of the program is Japanese. A missing or unreadable file leaves
// Qt's own English texts without a word: false.
bool InstallQtJapanese(QCoreApplication& app, const char* folder = nullptr);

}  // namespace tavro
