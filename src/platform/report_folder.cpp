// The desktop folder as the report folder, the home folder standing in for a missing one.
#include "platform/report_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavro {

QString DesktopReportFolder::Path() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return QDir::cleanPath(desktop);
    return QDir::cleanPath(QDir::homePath());
}

}  // namespace tavro
