// tavro_k9_icon_files FOLDER: writes the program's icon for the desktop's icon theme, drawn by
// the program's own icon code: FOLDER/scalable/apps/tavro_k9.svg and
// FOLDER/NxN/apps/tavro_k9.png for every size the theme's menus ask for. Exit status 0 done,
// 1 a file not written, 2 bad usage.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>

#include "ui/program_icon.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool WriteSvg(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    std::ofstream out(QDir(folder).filePath(QStringLiteral("tavro_k9.svg")).toStdString(), std::ios::binary);
    out << tavro::ProgramIconSvg();
    out.close();
    return !out.fail();
}

bool WritePng(const QString& folder, int size)
{
    return QDir().mkpath(folder) &&
           tavro::ProgramIconImage(size).save(QDir(folder).filePath(QStringLiteral("tavro_k9.png")), "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: tavro_k9_icon_files FOLDER\n", stderr);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = WriteSvg(root.filePath(QStringLiteral("scalable/apps")));
    for (const int size : kSizes) {
        ok = WritePng(root.filePath(QStringLiteral("%1x%1/apps").arg(size)), size) && ok;
    }
    if (!ok) std::fprintf(stderr, "tavro_k9_icon_files: cannot write the icon files in %s\n", argv[1]);
    return ok ? 0 : 1;
}
