// The installed folders relative to the program's bin/ folder, as the build configured them.
#include "platform/install_layout.h"

#include <QDir>

#ifndef TAVRO_DATA_FROM_BIN
#define TAVRO_DATA_FROM_BIN "../share/tavro_k9"
#endif
#ifndef TAVRO_MODULES_FROM_BIN
#define TAVRO_MODULES_FROM_BIN "../lib/tavro_k9"
#endif

namespace tavro {
namespace {

QString Below(const QString& programFolder, const char* relative)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(relative)));
}

}  // namespace

QString InstalledDataFolder(const QString& programFolder) { return Below(programFolder, TAVRO_DATA_FROM_BIN); }

QString InstalledModuleFolder(const QString& programFolder) { return Below(programFolder, TAVRO_MODULES_FROM_BIN); }

}  // namespace tavro
