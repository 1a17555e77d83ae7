// Where an installed program finds what is installed with it: its data folder (the help
// file, the examples) and the folder of its printing module. Both are taken relative to the
// folder that holds the program, so an installation under any prefix finds them.
#pragma once

#include <QString>

namespace tavro {

// share/tavro_k9 of the installation whose bin/ is programFolder.
QString InstalledDataFolder(const QString& programFolder);

// lib/tavro_k9 (the libdir of the build's configuration) of the same installation.
QString InstalledModuleFolder(const QString& programFolder);

}  // namespace tavro
