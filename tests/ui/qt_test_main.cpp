// Test main for the screen tests: headless (offscreen) toolkit, and a private HOME and
// runtime folder so nothing of the user's session is touched.
#include <gtest/gtest.h>

#include <QApplication>

#include "../headless_session.h"
#include "ui/application_setup.h"

int main(int argc, char** argv)
{
    tavro::test::UseHeadlessSession("tavro-ui");
    QApplication app(argc, argv);
    tavro::ConfigureApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
