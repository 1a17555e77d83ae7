// The real editor launcher.
#include "platform/editor_launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <array>

#include "platform/desktop_entry.h"
#include "platform/desktop_exec.h"

namespace tavro {
namespace {

// Editors that take the encoding of the files they open as an option. The report files
// are Shift-JIS; without the option these editors guess, and mostly guess wrong.
struct EncodingOption {
    const char* program;  // file name of the program, without folder
    const char* option;
};
constexpr std::array<EncodingOption, 2> kEncodingOptions{{
    {"gedit", "--encoding=SHIFT_JIS"},
    {"mousepad", "--encoding=SHIFT_JIS"},
}};

// Where the editor itself stands in the command line: after env and its settings.
qsizetype ProgramIndex(const QStringList& argv)
{
    if (argv.isEmpty() || QFileInfo(argv.front()).fileName() != QStringLiteral("env")) return 0;
    qsizetype i = 1;
    while (i < argv.size() && (argv[i].contains(u'=') || argv[i].startsWith(u'-'))) ++i;
    return i;
}

// The program as a path to start, found on PATH when it names no folder; empty if absent.
QString ResolveProgram(const QString& program)
{
    if (program.contains(u'/')) return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

}  // namespace

std::optional<QStringList> EditorCommandLine(const QString& exec, const QString& file)
{
    std::optional<QStringList> argv = ExpandDesktopExec(exec, file);
    if (!argv) return std::nullopt;
    const qsizetype at = ProgramIndex(*argv);
    if (at >= argv->size()) return argv;
    const QString name = QFileInfo((*argv)[at]).fileName();
    for (const EncodingOption& known : kEncodingOptions) {
        if (name == QLatin1String(known.program)) argv->insert(at + 1, QString::fromLatin1(known.option));
    }
    return argv;
}

bool DesktopEditorLauncher::Open(const QString& path)
{
    const QString entry = FindDesktopEntry(DefaultApplicationId(QStringLiteral("text/plain")));
    if (entry.isEmpty()) return false;
    const std::optional<QString> exec = DesktopEntryExec(entry);
    if (!exec) return false;
    std::optional<QStringList> argv = EditorCommandLine(*exec, path);
    if (!argv) return false;
    const QString program = ResolveProgram(argv->takeFirst());
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, *argv);
}

}  // namespace tavro
