// The result screen's text output commands: Command5 opens the desktop export, Command8
// the export-then-edit screen, Command9 hands the exported file to the editor again.
// Command8 and Command9 share one place on the result screen; one of them is on view.
#include <QPointer>

#include "ui/app_context.h"
#include "ui/fault_rule.h"
#include "ui/result_screen.h"
#include "ui/screen.h"
#include "ui/text_export.h"

namespace tavro {
namespace {

const QString kStartEditor = QString::fromLatin1(kStartEditorCommand);
const QString kEdit = QString::fromLatin1(kEditReportCommand);

void ShowInstead(Screen& resultScreen, const QString& shown, const QString& hidden)
{
    RunSteps({[&] { resultScreen.Need(shown).show(); }, [&] { resultScreen.Need(hidden).hide(); }});
}

}  // namespace

void OpenDesktopExport(Screen& resultScreen)
{
    AppContext& context = resultScreen.context();
    context.state.reportChannel += 1;
    context.screens.ShowModal(screens::kTextExport);
}

void OpenExportThenEdit(Screen& resultScreen)
{
    AppContext& context = resultScreen.context();
    QPointer<Screen> result(&resultScreen);
    context.state.reportChannel += 1;
    context.screens.ShowModal(screens::kTextExportEdit);
    // The result screen's activation (which puts Command8 back) has run by now, as the
    // closing export screen handed it the focus; so the swap comes last and the user
    // finds "編　　集" in the place of "メモ帳起動".
    if (result) ShowInstead(*result, kEdit, kStartEditor);
}

void EditExportedReport(Screen& resultScreen)
{
    ShowInstead(resultScreen, kStartEditor, kEdit);
    HandToEditor(resultScreen, ReportFilePath(resultScreen.context(), kEditFileName));
}

}  // namespace tavro
