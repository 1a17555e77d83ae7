// The command line of a desktop entry's Exec key, expanded for one file: the escapes and
// quoting of the freedesktop Desktop Entry format, its field codes, no shell.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavro {

// The program (first) and its arguments for opening file. %f %F %u %U become file as one
// argument, %% a "%", every other field code is dropped; without a file field code the
// file is added last. Leading NAME=VALUE words, which a shell would take as the program's
// environment, are handed to env. Nothing when the line is empty or a quote is not closed.
std::optional<QStringList> ExpandDesktopExec(const QString& exec, const QString& file);

}  // namespace tavro
