// Loading Qt's Japanese translations.
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavro {

bool InstallQtJapanese(QCoreApplication& app, const char* folder)
{
    // A given folder is read in the local 8-bit encoding; without one, Qt's own translations path
    // is searched.
    const QString where = folder != nullptr ? QString::fromLocal8Bit(folder)
                                            : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);  // lives as long as the application
    // Failing to load or install deletes the translator at once and reports false.
    if (!translator->load(QStringLiteral("qtbase_ja"), where) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace tavro
