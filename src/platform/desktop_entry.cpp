// Default application lookup through xdg-mime, and the reading of desktop entry files.
#include "platform/desktop_entry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace tavro {
namespace {

constexpr int kQueryTimeoutMs = 5000;  // xdg-mime is a shell script; it answers at once

// $XDG_DATA_HOME then $XDG_DATA_DIRS, with their defaults when unset or empty.
QStringList DataFolders()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    // The user's own folder comes first, so a user's entry hides a system entry with the same id.
    QStringList folders{home};
    // Empty entries, as in "a::b" or after a trailing ":", are skipped.
    folders += dirs.split(u':', Qt::SkipEmptyParts);
    return folders;
}

// The entry below applications whose path, with "/" read as "-", is the id.
QString FindInSubfolders(const QString& applications, const QString& desktopFileId)
{
    // Every .desktop file at any depth is visited. Its id is its path relative to applications
    // with "/" turned into "-"; for example, "kde/foo.desktop" gives "kde-foo.desktop".
    QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString id = QDir(applications).relativeFilePath(path);
        id.replace(u'/', u'-');
        if (id == desktopFileId) return path;
    }
    return {};
}

// Only "true" after trimming counts; "True" or "1" read as false.
bool IsTrue(const QString& value) { return value.trimmed() == QStringLiteral("true"); }

bool ProgramExists(const QString& program)
{
    // A TryExec value containing "/" is checked as a path to an executable file; any other value
    // is looked up on PATH.
    if (program.contains(u'/')) return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace

QString DefaultApplicationId(const QString& mimeType)
{
    QProcess query;
    // Standard error is kept apart, so only standard output is read for the id.
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        // On timeout the process is killed and waited for once more before the QProcess goes out
        // of scope.
        query.kill();
        query.waitForFinished(kQueryTimeoutMs);
        return {};
    }
    // A crash or a non-zero exit gives no id.
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    // One id is printed; a list separated by ";" would start with the preferred one.
    const QString first = QString::fromUtf8(query.readAllStandardOutput()).section(u'\n', 0, 0);
    const QString id = first.section(u';', 0, 0).trimmed();
    // The id has to end in ".desktop" and contain no "/". For example, "firefox.desktop" passes,
    // but a full path to an entry gives empty text.
    return id.endsWith(QStringLiteral(".desktop")) && !id.contains(u'/') ? id : QString();
}

QString FindDesktopEntry(const QString& desktopFileId)
{
    // An empty id, or one containing "/", is refused before any folder is searched.
    if (desktopFileId.isEmpty() || desktopFileId.contains(u'/')) return {};
    for (const QString& folder : DataFolders()) {
        const QString applications = folder + QStringLiteral("/applications");
        const QString direct = applications + u'/' + desktopFileId;
        if (QFileInfo(direct).isFile()) return direct;
        // The subfolder search runs only for ids containing "-", since only those can stand for a
        // subfolder. A direct hit in a folder wins over nested entries in that folder and in later
        // ones.
        if (desktopFileId.contains(u'-') && QFileInfo(applications).isDir()) {
            const QString nested = FindInSubfolders(applications, desktopFileId);
            if (!nested.isEmpty()) return nested;
        }
    }
    return {};
}

std::optional<QString> DesktopEntryExec(const QString& entryPath)
{
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QTextStream in(&file);
    // Desktop entry files are UTF-8 under the standard.
    in.setEncoding(QStringConverter::Utf8);
    bool inMainGroup = false;
    std::optional<QString> exec;
    QString tryExec;
    bool hidden = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // Each group header sets the flag again, so keys in any other group, such as an action
            // group, are ignored.
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines outside the main group and lines without "=" are skipped. A localized key such as
        // Exec[de] does not match "Exec".
        if (!inMainGroup || equals < 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QStringLiteral("Exec")) {
            // A later Exec in the group replaces an earlier one.
            exec = value;
        } else if (key == QStringLiteral("TryExec")) {
            tryExec = value;
        } else if (key == QStringLiteral("Hidden")) {
            hidden = IsTrue(value);
        }
    }
    // A Hidden entry, or an Exec whose value is empty, counts as no command.
    if (hidden || !exec || exec->isEmpty()) return std::nullopt;
    if (!tryExec.isEmpty() && !ProgramExists(tryExec)) return std::nullopt;
    return exec;
}

}  // namespace tavro
