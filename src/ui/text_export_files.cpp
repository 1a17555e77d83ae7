// The report files of the text export: names, the one-piece write and the editor start.
#include <QDir>
#include <QPushButton>
#include <filesystem>

#include "platform/clock.h"
#include "platform/editor_launcher.h"
#include "platform/report_folder.h"
#include "report/text_report.h"
#include "ui/app_context.h"
#include "ui/screen.h"
#include "ui/text_export.h"

namespace tavro {
namespace {

const QString kCannotWrite = QStringLiteral("テキストファイルを出力できませんでした。");
const QString kNoEditorCaption = QStringLiteral("メモ帳は？");
const QString kNoEditor = QStringLiteral("「メモ帳」が見つかりません。(^^)v");

}  // namespace

// Takes the seconds of the time, padded to two digits: 14:05:07 gives seconds 7, written "07" in
// the name. An invalid time counts as second 0.
QString DesktopExportFileName(QTime time)
{
    const int seconds = time.isValid() ? time.second() : 0;
    return QStringLiteral("仮定断面%1.TXT").arg(seconds, 2, 10, QLatin1Char('0'));
}

QString ReportFilePath(const AppContext& context, const QString& fileName)
{
    // With no report folder the path is empty. WriteReportFile and HandToEditor both treat an
    // empty path as a failure.
    if (!context.platform.reportFolder) return {};
    return QDir(context.platform.reportFolder->Path()).filePath(fileName);
}

QTime CurrentTimeOfDay(const AppContext& context)
{
    // Without a clock the time is midnight, so the desktop file name then takes second 00.
    return context.platform.clock ? context.platform.clock->TimeOfDay() : QTime(0, 0);
}

bool WriteReportFile(Screen& screen, const QString& path)
{
    FileWriteResult written;
    // An empty path is failed here with its own reason, and WriteTextReport is never called with
    // it.
    if (path.isEmpty()) {
        written.reason = "no report folder";
    } else {
        written = WriteTextReport(screen.context().state, path.toStdString());
    }
    if (written.ok) return true;
    // The message gives the path and the writer's reason on their own lines, below the fixed text.
    screen.ShowMessage(kAppTitle, kCannotWrite + '\n' + path + '\n' + QString::fromStdString(written.reason),
                       MessageIcon::Exclamation);
    return false;
}

void HandToEditor(Screen& screen, const QString& path)
{
    AppContext& context = screen.context();
    // The && chain stops early, so Open runs only when there is an editor and a path. Either
    // missing counts as not started.
    const bool started = context.platform.editor && !path.isEmpty() && context.platform.editor->Open(path);
    if (!started) screen.ShowMessage(kNoEditorCaption, kNoEditor, MessageIcon::Exclamation);
    // The channel counter goes up whether or not the editor started.
    context.state.reportChannel += 1;
}

void FocusOutputButton(Screen& dialog)
{
    // Focus goes to Command1 only when it exists and is visible within the dialog. After Output on
    // s_txt2 it is hidden, so this does nothing.
    if (auto* start = dialog.Control<QPushButton>(QStringLiteral("Command1")); start && start->isVisibleTo(&dialog)) {
        start->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace tavro
