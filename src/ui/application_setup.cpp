// Toolkit settings of the program.
#include "ui/application_setup.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/fonts.h"
#include "ui/qt_translations.h"

namespace tavro {

void ConfigureApplication(QApplication& app)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
    QApplication::setFont(MakeFont({}, {}));
    QApplication::setApplicationName(QStringLiteral("tavro_k9"));
    app.setQuitOnLastWindowClosed(false);
    InstallQtJapanese(app);  // Qt's dialogs speak Japanese where the translations are installed
}

}  // namespace tavro
