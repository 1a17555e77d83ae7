// Start screen s_k9: the program's first screen and its last.
#include "ui/start_screen.h"

#include <QPushButton>
#include <QWidget>

#include "model/section_catalogue.h"
#include "ui/app_context.h"
#include "ui/fault_rule.h"
#include "ui/screen.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

ScreenLayout StartLayout()
{
    ScreenLayout s{.name = "s_k9",
                   .caption = " TAVRO-K9 仮定断面計算",
                   .clientWidth = 3705,
                   .clientHeight = 1890,
                   .back = Rgb{64, 64, 64}};
    // Text1 lies over almost the same area as OK and starts hidden; SetStartFinishedState swaps
    // the two.
    s.controls = {
        {.name = "OK",
         .kind = ControlKind::Button,
         .caption = "  TAVRO-K9" + std::string(21, ' ') + "仮定断面計算",
         .rect = {240, 240, 1575, 1400},
         .back = Rgb{255, 255, 0},
         .font = {.face = "ＭＳ Ｐゴシック", .points = 9.75, .bold = true}},
        {.name = "Cancel",
         .kind = ControlKind::Button,
         .caption = "終了　[ESC]",
         .rect = {2040, 240, 1455, 405},
         .back = Rgb{128, 255, 128},
         .font = {.bold = true}},
        {.name = "Help",
         .kind = ControlKind::Button,
         .caption = "バージョン情報",
         .rect = {2040, 1230, 1455, 405},
         .back = Rgb{255, 128, 128}},
        {.name = "Text1",
         .kind = ControlKind::MultiLineText,
         .caption = "\n・お疲れさまでした。\n\n・お役に立ちましたら\n　またご利用下さい。",
         .rect = {120, 240, 1815, 1400},
         .back = Rgb{255, 255, 0},
         .fore = Rgb{0, 0, 192},
         .font = {.points = 9, .bold = true},
         .visible = false,
         .readOnly = true,
         .border = false,
         .accessibleName = "メッセージ"},
    };
    // Only the three buttons take part in the tab order; the read-only Text1 does not.
    s.tabOrder = {"OK", "Cancel", "Help"};
    // Enter presses OK, and Esc presses Cancel from any control through Screen's event filter.
    s.defaultButton = "OK";
    s.cancelButton = "Cancel";
    return s;
}

class StartScreen final : public Screen {
public:
    explicit StartScreen(AppContext& context) : Screen(context, StartLayout())
    {
        OnClick("OK", [this] {
            AppContext& ctx = this->context();
            // The section catalogue is built from the design state before the scale input screen
            // is shown.
            RunSteps({[&] { BuildSectionCatalogue(ctx.state); },
                      [&] { ctx.screens.Hide(screens::kStart); },
                      [&] { ctx.screens.Show(screens::kScaleInput); }});
        });
        OnClick("Cancel", [this] { this->context().EndProgram(); });
        // ShowModal returns only once the version screen is hidden or unloaded.
        OnClick("Help", [this] { this->context().screens.ShowModal(screens::kVersion); });
    }
};

}  // namespace

// Registered as Real, so a placeholder registered under "s_k9" gives way to this class.
TAVRO_REGISTER_SCREEN(StartScreen, "s_k9", ScreenPriority::Real)

void SetStartReturnState(AppContext& context)
{
    // Control loads the start screen when needed, so this state can be set before it is shown. If
    // the screen is unloaded, it is rebuilt from StartLayout and OK's caption from the layout
    // returns.
    if (auto* ok = context.screens.Control<QPushButton>(screens::kStart, QStringLiteral("OK"))) {
        ok->setText(kRecalculateCaption);
    }
}

void SetStartFinishedState(AppContext& context)
{
    if (auto* ok = context.screens.Control<QPushButton>(screens::kStart, QStringLiteral("OK"))) ok->hide();
    // Text1 is fetched as a plain QWidget because only show() is needed.
    if (auto* note = context.screens.Control<QWidget>(screens::kStart, QStringLiteral("Text1"))) note->show();
}

}  // namespace tavro
