// The installed program's lookups on a real installation (the "installation" test puts it in
// a temporary folder under a prefix the build was not configured for): the help file is
// found from a working folder that has none and opens, and the printing module loads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/chm_file.h"
#include "platform/chm_help_viewer.h"
#include "platform/lazy_printing.h"

namespace tavro {
namespace {

const QString kBin = QStringLiteral(TAVRO_INSTALLED_BIN);

QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

TEST(InstalledLayout, TheHelpFileIsFoundFromAWorkingFolderWithoutOne)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    const QString name = QStringLiteral("説明です.chm");
    ASSERT_TRUE(QFileInfo(QStringLiteral(TAVRO_INSTALLED_DATA) + "/" + name).isFile()) << "not installed";

    const QString found = FindHelpFile(ProgramHelpFolders(working.path(), kBin), name);
    ASSERT_FALSE(found.isEmpty()) << "not found from " << working.path().toStdString();
    EXPECT_EQ(Canonical(found), Canonical(QStringLiteral(TAVRO_INSTALLED_DATA) + "/" + name));
    ChmFile file;
    ASSERT_TRUE(file.Open(QFile::encodeName(found).toStdString()));
    EXPECT_TRUE(file.DefaultTopic().has_value());
}

TEST(InstalledLayout, ThePrintingModuleLoadsFromTheInstallation)
{
    // No print server to ask and a fresh home: nothing of the machine's printing is touched.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ::setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    ::setenv("CUPS_SERVER", (home.path() + "/no-cups.sock").toLocal8Bit().constData(), 1);

    const QString folder = PrintingModuleFolder(kBin);
    EXPECT_EQ(Canonical(folder), Canonical(QStringLiteral(TAVRO_INSTALLED_MODULES)));
    LazyPrinting printing(folder);
    EXPECT_EQ(printing.LoadFailure(), std::nullopt);
}

}  // namespace
}  // namespace tavro
