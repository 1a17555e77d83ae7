// Fixture of the screen tests that save or open files: a temporary folder as the report
// folder and file dialogs that answer as the test scripts them.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "mocks/fixed_report_folder.h"
#include "platform/file_dialogs.h"
#include "screen_test_fixture.h"

namespace tavro::test {

class FileScreenTest : public ScreenTest {
public:
    void SetUp() override
    {
        ScreenTest::SetUp();
        dialogs = ScriptedFileDialogs{};
        context->platform.fileDialogs = &dialogs;
        context->platform.reportFolder = &folder;
    }

    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    FixedReportFolder folder{dir.path()};
    ScriptedFileDialogs dialogs;
};

}  // namespace tavro::test
