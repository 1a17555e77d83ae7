// Desktop export screen s_txt: writes the result sheet to 仮定断面SS.TXT in the report
// folder, SS being the seconds of the moment the screen opened.
#include "ui/app_context.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/text_export.h"

namespace tavro {
namespace {

ScreenLayout TextExportLayout()
{
    ScreenLayout s{.name = "s_txt", .caption = " テキストファイルに出力", .clientWidth = 4080, .clientHeight = 2040};
    s.controls = {
        {.name = "Text1",
         .kind = ControlKind::MultiLineText,
         .caption = "デスクトップに出力します。\nファイル名は「仮定断面??.txt」",
         .rect = {240, 240, 3600, 840},
         .readOnly = true,
         .accessibleName = "説明"},
        {.name = "Command1", .kind = ControlKind::Button, .caption = "出力開始  [Enter]", .rect = {240, 1260, 1560, 540}},
        {.name = "Command2", .kind = ControlKind::Button, .caption = "中止  [Esc]", .rect = {2280, 1260, 1560, 540}},
    };
    s.tabOrder = {"Command1", "Command2"};
    s.defaultButton = "Command1";
    s.dialog = true;
    s.cancelButton = "Command2";
    return s;
}

class TextExportScreen final : public Screen {
public:
    explicit TextExportScreen(AppContext& context) : Screen(context, TextExportLayout())
    {
        // The file is written whole when asked for, so a cancel leaves an earlier file as it was.
        OnClick("Command1", [this] {
            WriteReportFile(*this, path_);
            this->context().screens.Unload(name());
        });
        OnClick("Command2", [this] { this->context().screens.Unload(name()); });
    }

    // The name takes the seconds of the moment the screen opens.
    void OnLoad() override { path_ = ReportFilePath(context(), DesktopExportFileName(CurrentTimeOfDay(context()))); }

    void OnActivate() override { FocusOutputButton(*this); }

private:
    QString path_;
};

}  // namespace

TAVRO_REGISTER_SCREEN(TextExportScreen, "s_txt", ScreenPriority::Real)

}  // namespace tavro
