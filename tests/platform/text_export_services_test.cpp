// The text export's real OS services: the report folder (desktop, else home) and the start
// of the desktop's text editor, each run against a private HOME or private XDG folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/editor_launcher.h"
#include "platform/report_folder.h"
#include "stand_in_editor.h"

namespace tavro {
namespace {

using test::ScopedEnv;

TEST(ReportFolder, TheDesktopWhenThereIsOneElseTheHomeFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ScopedEnv homeEnv("HOME", home.path());
    ScopedEnv config("XDG_CONFIG_HOME", home.path() + "/config");  // no user-dirs.dirs there
    DesktopReportFolder folder;

    EXPECT_EQ(folder.Path(), QDir::cleanPath(home.path())) << "no desktop folder: home";
    EXPECT_FALSE(QDir(home.path() + "/Desktop").exists()) << "the desktop folder must not be created";

    ASSERT_TRUE(QDir(home.path()).mkdir("Desktop"));
    EXPECT_EQ(folder.Path(), QDir::cleanPath(home.path() + "/Desktop"));
}

TEST(EditorLauncher, StartsTheDesktopsTextEditorWithTheFileAsOneArgumentAndFailsWithoutOne)
{
    const QString path = QStringLiteral("/tmp/デスクトップ 1/仮定断面.TXT");  // a blank and Japanese
    test::StandInEditor editor(QStringLiteral("gedit"), QStringLiteral("gedit --new-window %U"));
    DesktopEditorLauncher launcher;
    EXPECT_FALSE(launcher.Open(path)) << "nothing registered for text/plain";

    editor.Register();
    ASSERT_TRUE(launcher.Open(path));
    // The editor runs on its own; the stand-in writes what it got when it has started.
    EXPECT_EQ(editor.Arguments(), (QStringList{"--encoding=SHIFT_JIS", "--new-window", path}));

    editor.Unregister();
    EXPECT_FALSE(launcher.Open(path)) << "the default's desktop entry is gone";
}

}  // namespace
}  // namespace tavro
