// Export-then-edit screen s_txt2: writes the result sheet to 仮定断面.TXT in the report
// folder, then hands that file to the text editor.
#include "ui/app_context.h"
#include "ui/fault_rule.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/text_export.h"

namespace tavro {
namespace {

ScreenLayout TextExportEditLayout()
{
    ScreenLayout s{.name = "s_txt2", .caption = " テキストファイル出力→編集", .clientWidth = 5400, .clientHeight = 2280};
    s.controls = {
        {.name = "Text1",
         .kind = ControlKind::MultiLineText,
         .caption = "テキストファイルを出力します。\nファイル名は「仮定断面.txt」\n出力後、編集・印刷が可能。",
         .rect = {240, 240, 4920, 1080},
         .readOnly = true,
         .accessibleName = "説明"},
        {.name = "Command1",
         .kind = ControlKind::Button,
         .caption = " 出力開始          [Enter]",
         .rect = {240, 1500, 1500, 540}},
        {.name = "Command3", .kind = ControlKind::Button, .caption = "編　集", .rect = {1950, 1500, 1500, 540},
         .visible = false},
        {.name = "Command2",
         .kind = ControlKind::Button,
         .caption = "   中  止                 [Esc]",
         .rect = {3660, 1500, 1500, 540}},
    };
    s.tabOrder = {"Command1", "Command3", "Command2"};
    s.defaultButton = "Command1";
    s.dialog = true;
    s.cancelButton = "Command2";
    return s;
}

class TextExportEditScreen final : public Screen {
public:
    explicit TextExportEditScreen(AppContext& context) : Screen(context, TextExportEditLayout())
    {
        OnClick("Command1", [this] { Output(); });
        OnClick("Command3", [this] { Edit(); });
        OnClick("Command2", [this] { this->context().screens.Unload(name()); });
    }

    void OnActivate() override { FocusOutputButton(*this); }

private:
    QString Path() const { return ReportFilePath(context(), kEditFileName); }

    // The output button gives way to the edit button, which appears only when the file
    // was written; after a failed write only the cancel button is left.
    void Output()
    {
        const bool written = WriteReportFile(*this, Path());
        RunSteps({[&] { Need(QStringLiteral("Command1")).hide(); },
                  [&] {
                      QWidget& next = Need(written ? QStringLiteral("Command3") : QStringLiteral("Command2"));
                      next.show();
                      next.setFocus(Qt::OtherFocusReason);
                  }});
    }

    void Edit()
    {
        RunSteps({[&] { Need(QStringLiteral("Command3")).hide(); },
                  [&] { Need(QStringLiteral("Command1")).show(); },
                  [&] { HandToEditor(*this, Path()); },
                  [&] { context().screens.Unload(name()); }});
    }
};

}  // namespace

TAVRO_REGISTER_SCREEN(TextExportEditScreen, "s_txt2", ScreenPriority::Real)

}  // namespace tavro
