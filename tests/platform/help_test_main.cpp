// Test main of the help viewer tests: a headless toolkit and a private HOME and runtime
// folder, so nothing of the user's session is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <cstdlib>
#include <string>

namespace {

std::string MakePrivateFolder(const char* pattern)
{
    std::string path = std::string("/tmp/") + pattern;
    if (!::mkdtemp(path.data())) return "/tmp";
    ::chmod(path.c_str(), 0700);
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_RUNTIME_DIR", MakePrivateFolder("tavro-help-runtime-XXXXXX").c_str(), 1);
    ::setenv("HOME", MakePrivateFolder("tavro-help-home-XXXXXX").c_str(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
