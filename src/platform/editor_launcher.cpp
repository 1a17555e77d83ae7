// The real and the recording editor launcher.
#include "platform/editor_launcher.h"

#include <QProcess>
#include <QStringList>

namespace tavro {

bool DesktopEditorLauncher::Open(const QString& path)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{path});
}

bool RecordingEditorLauncher::Open(const QString& path)
{
    opened.push_back(path);
    return starts;
}

}  // namespace tavro
