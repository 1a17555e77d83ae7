// The command line made from a desktop entry's Exec line for the report file: quoting,
// escapes, field codes, settings before the program, and the editors' encoding option.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/desktop_exec.h"
#include "platform/editor_launcher.h"

namespace tavro {
namespace {

// A path with a blank and Japanese text. It has to stay one argument, untouched by quoting or
// escapes.
const QString kFile = QStringLiteral("/tmp/デスクトップ 1/仮定断面.TXT");  // a blank and Japanese

// One Exec line and the argument list it must give. An empty expected value means the line is
// refused.
struct ExecCase {
    const char* what;
    const char* exec;                       // as written in the entry file
    std::optional<QStringList> expected;    // the file stands for itself below
};

// Joins the arguments with " | " so word boundaries, and an empty argument, show in the failure
// text. A refused line reads "(none)".
std::string Text(const std::optional<QStringList>& argv)
{
    return argv ? argv->join(" | ").toStdString() : std::string("(none)");
}

TEST(DesktopExec, ExpandsTheExecLineForOneFile)
{
    const QString f = kFile;
    // The file is always one whole argument. Without a file field code it is appended. Other field
    // codes are dropped. Quotes and backslash escapes follow the Exec rules. Leading settings are
    // moved behind env. A line with no program, or with the file where the program goes, is
    // refused.
    const ExecCase cases[] = {
        {"%U on its own", "gedit %U", QStringList{"gedit", f}},
        {"%F on its own", "kwrite -b %F", QStringList{"kwrite", "-b", f}},
        {"%f inside a word", "edit --open=%f", QStringList{"edit", "--open=" + f}},
        {"%u", "edit %u", QStringList{"edit", f}},
        {"no file field code: the file is added", "leafpad --sync", QStringList{"leafpad", "--sync", f}},
        {"%% is a percent sign", "edit --zoom=100%% %f", QStringList{"edit", "--zoom=100%", f}},
        {"other field codes are dropped", "edit %i %c %k %f", QStringList{"edit", f}},
        {"quoted program with a blank", R"("/opt/my editor/edit" --new %f)", QStringList{"/opt/my editor/edit", "--new", f}},
        {"escapes inside quotes", R"(sh -c "echo \"\$1\" \`x\`" dummy %f)",
         QStringList{"sh", "-c", "echo \"$1\" `x`", "dummy", f}},
        {"string escape \\\\ then quoting", R"("a\\\\b" %f)", QStringList{"a\\b", f}},
        {"string escape \\s is a blank that parts words", R"(my\sedit %f)", QStringList{"my", "edit", f}},
        {"string escape \\s inside quotes", R"("my\sedit" %f)", QStringList{"my edit", f}},
        {"an empty quoted argument stays", R"(edit "" %f)", QStringList{"edit", "", f}},
        {"blanks between words", "  edit   --x   %f  ", QStringList{"edit", "--x", f}},
        {"env prefix is kept", "env LANG=ja_JP.UTF-8 edit %f", QStringList{"env", "LANG=ja_JP.UTF-8", "edit", f}},
        {"settings before the program go to env", "LANG=C GDK_BACKEND=x11 edit %U",
         QStringList{"env", "LANG=C", "GDK_BACKEND=x11", "edit", f}},
        {"unclosed quote", R"(edit "abc %f)", std::nullopt},
        {"empty line", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"field codes only", "%i %c", std::nullopt},
        {"settings only", "LANG=C %f", std::nullopt},
        {"the file in the program's place", "%f --x", std::nullopt},
    };
    // The same file is expanded for every case, so only the Exec line decides the outcome.
    for (const ExecCase& c : cases) {
        EXPECT_EQ(Text(ExpandDesktopExec(QString::fromUtf8(c.exec), kFile)), Text(c.expected)) << c.what;
    }
}

TEST(DesktopExec, EditorsThatTakeAnEncodingAreToldShiftJis)
{
    const QString f = kFile;
    // The option added for editors that take an encoding.
    const QString sjis = QStringLiteral("--encoding=SHIFT_JIS");
    // Only gedit and mousepad get the option, matched by the program's base name even after env,
    // and it goes right after the program word. A longer name that merely starts alike, or gedit
    // run through flatpak, is left unchanged.
    const ExecCase cases[] = {
        {"gedit", "gedit %U", QStringList{"gedit", sjis, f}},
        {"mousepad by its path", "/usr/bin/mousepad %F", QStringList{"/usr/bin/mousepad", sjis, f}},
        {"gedit after env", "env GTK_THEME=Adwaita gedit --new-window %U",
         QStringList{"env", "GTK_THEME=Adwaita", "gedit", sjis, "--new-window", f}},
        {"another editor", "kwrite %U", QStringList{"kwrite", f}},
        {"a name that only starts alike", "geditor %f", QStringList{"geditor", f}},
        {"gedit run through flatpak", "flatpak run org.gnome.gedit %U", QStringList{"flatpak", "run", "org.gnome.gedit", f}},
    };
    for (const ExecCase& c : cases) {
        // EditorCommandLine is checked on its own output, with the same file as the expansion
        // cases.
        EXPECT_EQ(Text(EditorCommandLine(QString::fromUtf8(c.exec), kFile)), Text(c.expected)) << c.what;
    }
}

}  // namespace
}  // namespace tavro
