// The CUPS printer services when no print server answers: no printers, no default, and a
// default change that writes nothing. The server address points at a socket that does not
// exist and HOME at a fresh folder, so the machine's printing setup is never touched.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/cups_printer_services.h"

namespace tavro {
namespace {

class CupsWithoutServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tavro-cups-home-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home_ = pattern;
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("CUPS_SERVER", (home_ / "no-cups.sock").c_str(), 1);  // read before the first CUPS call
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

    std::filesystem::path home_;
};

TEST_F(CupsWithoutServer, ListsNoPrintersAndNoDefaultAndChangesNothing)
{
    CupsPrinterServices printers;
    EXPECT_TRUE(printers.InstalledPrinters().empty());
    EXPECT_TRUE(printers.DefaultPrinterName().isEmpty());

    printers.SetDefaultPrinter({QStringLiteral("Office"), QStringLiteral("Laser"), QStringLiteral("ipp://office")});
    EXPECT_FALSE(std::filesystem::exists(home_ / ".cups")) << "destination options written without a server";
    EXPECT_TRUE(printers.DefaultPrinterName().isEmpty());
}

}  // namespace
}  // namespace tavro
