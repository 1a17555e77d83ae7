// The text export's real OS services: the report folder (desktop, else home) and the editor
// start through xdg-open, each run against a private HOME or PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/editor_launcher.h"
#include "platform/report_folder.h"

namespace tavro {
namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.toLocal8Bit().constData(), 1);
    }
    ~ScopedEnv()
    {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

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

// A stand-in xdg-open that writes its arguments, one a line, to a file beside it.
QString FakeXdgOpen(const QString& bin)
{
    const QString script = bin + "/xdg-open";
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/opened.tmp\"\n"
               "mv \"$(dirname \"$0\")/opened.tmp\" \"$(dirname \"$0\")/opened\"\n");
    file.close();
    ::chmod(script.toLocal8Bit().constData(), 0755);
    return bin + "/opened";
}

TEST(EditorLauncher, HandsThePathAsOneArgumentAndReportsAMissingXdgOpen)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString path = QStringLiteral("/tmp/デスクトップ 1/仮定断面.TXT");  // a blank and Japanese
    DesktopEditorLauncher launcher;
    {
        ScopedEnv pathEnv("PATH", bin.path());  // empty folder: no xdg-open
        EXPECT_FALSE(launcher.Open(path));
    }
    const QString opened = FakeXdgOpen(bin.path());
    ASSERT_FALSE(opened.isEmpty());
    ScopedEnv pathEnv("PATH", bin.path() + ":/usr/bin:/bin");
    ASSERT_TRUE(launcher.Open(path));
    // The editor runs on its own; wait for the stand-in to have written what it got.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(opened) && waited.elapsed() < 10000) QThread::msleep(20);
    QFile got(opened);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly)) << "xdg-open was not run";
    EXPECT_EQ(QString::fromUtf8(got.readAll()), path + "\n");
}

}  // namespace
}  // namespace tavro
