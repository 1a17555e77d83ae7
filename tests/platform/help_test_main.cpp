// Test main of the help viewer tests: headless, in a private session.
#include <gtest/gtest.h>

#include <QApplication>

#include "../headless_session.h"

int main(int argc, char** argv)
{
    tavro::test::UseHeadlessSession("tavro-help");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
