// Printing loaded on first use: nothing of CUPS is in the process until the first call, the
// built module then answers; without the module there are no printers and a print fails
// with the reason. CUPS_SERVER points at a socket that does not exist and HOME at a fresh
// folder, so the machine's printing setup is never touched.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "../headless_session.h"
#include "platform/install_layout.h"
#include "platform/lazy_printing.h"

namespace tavro {
namespace {

// Whether a library whose file name contains the text is mapped into this process.
bool Mapped(const std::string& text)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

class LazyPrintingWithoutServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        ::setenv("HOME", home_.path().toLocal8Bit().constData(), 1);
        ::setenv("CUPS_SERVER", (home_.path() + "/no-cups.sock").toLocal8Bit().constData(), 1);
    }

    QTemporaryDir home_;
};

TEST_F(LazyPrintingWithoutServer, LoadsTheModuleOnTheFirstCallOnly)
{
    LazyPrinting printing(QStringLiteral(TAVRO_PRINTING_MODULE_DIR));
    EXPECT_FALSE(Mapped("libcups.so")) << "CUPS loaded before the first call";
    EXPECT_FALSE(Mapped("libtavro_printing.so"));

    EXPECT_TRUE(printing.InstalledPrinters().empty());
    EXPECT_TRUE(Mapped("libcups.so")) << "the first call did not load the module";
    EXPECT_EQ(printing.LoadFailure(), std::nullopt);
    EXPECT_TRUE(printing.DefaultPrinterName().isEmpty());

    // The module's own surface: a printer the system does not know does not start.
    const PrintFailure failure = printing.Open(QStringLiteral("NoSuchPrinter"))->Begin({.family = "IPAGothic"});
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(QStringLiteral("NoSuchPrinter"))) << failure->toStdString();
}

TEST_F(LazyPrintingWithoutServer, WithoutTheModuleHasNoPrintersAndSaysWhyAPrintFails)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    LazyPrinting printing(empty.path());

    EXPECT_TRUE(printing.InstalledPrinters().empty());
    EXPECT_TRUE(printing.DefaultPrinterName().isEmpty());
    printing.SetDefaultPrinter({QStringLiteral("Office"), QStringLiteral("Laser"), QStringLiteral("ipp://office")});
    EXPECT_FALSE(std::filesystem::exists(home_.path().toStdString() + "/.cups"));

    const std::optional<QString> reason = printing.LoadFailure();
    ASSERT_TRUE(reason.has_value());
    auto surface = printing.Open(QStringLiteral("Office"));
    ASSERT_NE(surface, nullptr);
    const PrintFailure failure = surface->Begin({.family = "IPAGothic", .points = 12});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, *reason);
    EXPECT_TRUE(failure->contains(QStringLiteral("印刷の機能を読み込めない"))) << failure->toStdString();
    EXPECT_TRUE(failure->contains(QStringLiteral("tavro_printing"))) << "no loader text: " << failure->toStdString();
    surface->Line(QStringLiteral("text"));
    EXPECT_TRUE(surface->End().has_value()) << "a print that never started reported as sent";
}

// Where the program loads the module from: its own folder in the build, the installation's
// module folder once installed (under any prefix).
TEST(PrintingModuleFolder, BesideTheProgramFirstThenTheInstallation)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString installed = InstalledModuleFolder(bin);
    ASSERT_TRUE(installed.startsWith(prefix.path() + "/")) << installed.toStdString();
    const QString file = QStringLiteral("lib%1.so").arg(QString::fromLatin1(kPrintingModuleName));
    struct Case {
        const char* what;
        bool besideProgram;
        bool inInstallation;
        QString folder;
    };
    const Case cases[] = {
        {"build folder", true, false, bin},
        {"installation", false, true, installed},
        {"both: the program's folder wins", true, true, bin},
        {"neither: the program's folder, whose load then fails", false, false, bin},
    };
    for (const Case& c : cases) {
        for (const QString& folder : {bin, installed}) {
            ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        }
        if (c.besideProgram) {
            ASSERT_TRUE(QFile(QDir(bin).filePath(file)).open(QIODevice::WriteOnly));
        }
        if (c.inInstallation) {
            ASSERT_TRUE(QFile(QDir(installed).filePath(file)).open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(PrintingModuleFolder(bin), c.folder) << c.what;
    }
}

}  // namespace
}  // namespace tavro

// The printer surfaces need the application object, as in the program.
int main(int argc, char** argv)
{
    tavro::test::UseHeadlessSession("tavro-printing");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
