// Text export of the result sheet and its hand-off to the text editor: the file names in
// the report folder, the one-piece write with its warning, the editor start with its
// warning, and the result screen's commands that open the export screens s_txt and s_txt2.
#pragma once

#include <QString>
#include <QTime>

namespace tavro {

class Screen;
struct AppContext;

namespace screens {
inline const QString kTextExport = QStringLiteral("s_txt");       // desktop export
inline const QString kTextExportEdit = QStringLiteral("s_txt2");  // export, then edit
}  // namespace screens

// "仮定断面" + the two digits of the seconds + ".TXT", e.g. 仮定断面07.TXT at 14:05:07.
QString DesktopExportFileName(QTime time);
inline const QString kEditFileName = QStringLiteral("仮定断面.TXT");

// A file of the report folder; empty when the platform names no folder.
QString ReportFilePath(const AppContext& context, const QString& fileName);

// The seconds of the platform's clock, or 0 when there is none.
QTime CurrentTimeOfDay(const AppContext& context);

// Writes the result sheet to path in one piece. On failure shows the warning naming the
// path and the reason over screen and returns false; an earlier file stays as it was.
bool WriteReportFile(Screen& screen, const QString& path);

// Starts the text editor on path without waiting; when it cannot be started, the warning
// "「メモ帳」が見つかりません。(^^)v" over screen. Then reportChannel is raised by 1 either way.
void HandToEditor(Screen& screen, const QString& path);

// On opening an export screen: the focus on its output button Command1 while it is on view.
void FocusOutputButton(Screen& dialog);

// The result screen's commands.
void OpenDesktopExport(Screen& resultScreen);      // Command5 "ﾃｷｽﾄ出力"
void OpenExportThenEdit(Screen& resultScreen);     // Command8 "メモ帳起動"
void EditExportedReport(Screen& resultScreen);     // Command9 "編　　集"

}  // namespace tavro
