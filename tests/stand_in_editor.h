// A stand-in text editor registered as the desktop's default for text/plain in private XDG
// folders: a script that writes the arguments it was started with, one a line. Tests of
// the editor hand-off start it through the real desktop lookup and read what it got.
#pragma once

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavro::test {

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
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class StandInEditor {
public:
    // program: the stand-in's file name on PATH (e.g. "gedit", to meet its encoding option);
    // exec: the Exec line of its desktop entry.
    StandInEditor(const QString& program, const QString& exec) : exec_(exec)
    {
        const QString root = root_.path();
        for (const char* sub : {"bin", "data/applications", "config", "system-data", "system-config"}) {
            QDir(root).mkpath(QString::fromLatin1(sub));
        }
        const QString script = root + "/bin/" + program;
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\nout=\"$(dirname \"$0\")/../arguments\"\n"
                       "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\nmv \"$out.tmp\" \"$out\"\n");
        }
        file.close();
        ::chmod(script.toLocal8Bit().constData(), 0755);
        env_.push_back(std::make_unique<ScopedEnv>("PATH", root + "/bin:/usr/bin:/bin"));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_DATA_HOME", root + "/data"));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_DATA_DIRS", root + "/system-data"));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", root + "/config"));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_CONFIG_DIRS", root + "/system-config"));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_CURRENT_DESKTOP", "X-Generic"));
    }

    // The desktop entry and the default for text/plain in mimeapps.list.
    void Register() const
    {
        Write(EntryPath(), "[Desktop Entry]\nType=Application\nName=Stand-in editor\nExec=" + exec_.toUtf8() +
                               "\nMimeType=text/plain;\n");
        Write(root_.path() + "/config/mimeapps.list", "[Default Applications]\ntext/plain=" + kId + "\n");
    }
    // Removes the desktop entry; mimeapps.list still names it.
    void Unregister() const { QFile::remove(EntryPath()); }

    // The arguments the stand-in was started with; nothing if it did not run within 10 s.
    std::optional<QStringList> Arguments() const
    {
        const QString path = root_.path() + "/arguments";
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(path) && waited.elapsed() < 10000) QThread::msleep(20);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        file.close();
        QFile::remove(path);
        return lines;
    }

private:
    static inline const QByteArray kId = "tavro-stand-in-editor.desktop";

    QString EntryPath() const { return root_.path() + "/data/applications/" + QString::fromLatin1(kId); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }

    QTemporaryDir root_;
    QString exec_;
    std::vector<std::unique_ptr<ScopedEnv>> env_;
};

}  // namespace tavro::test
