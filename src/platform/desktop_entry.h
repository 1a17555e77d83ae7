// The desktop's default application for a kind of file: its desktop entry, found as the
// freedesktop standards put it, and the entry's Exec line.
#pragma once

#include <QString>
#include <optional>

namespace tavro {

// The desktop file id (e.g. "org.gnome.gedit.desktop") that `xdg-mime query default`
// names for mimeType; empty when there is none or xdg-mime cannot be run.
QString DefaultApplicationId(const QString& mimeType);

// The entry file of a desktop file id in $XDG_DATA_HOME/applications, then each of
// $XDG_DATA_DIRS/applications (a "-" of the id may stand for a subfolder); empty if none.
QString FindDesktopEntry(const QString& desktopFileId);

// The Exec line of the entry's [Desktop Entry] group; nothing when the file cannot be read,
// has no Exec, is marked Hidden, or names a TryExec program that is not there.
std::optional<QString> DesktopEntryExec(const QString& entryPath);

}  // namespace tavro
