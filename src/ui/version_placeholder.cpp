// Stand-in for the version screen h_text until the real one is registered: a modal window
// whose "ＯＫ" (Enter and Esc) unloads it.
#include "ui/app_context.h"
#include "ui/screen.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

ScreenLayout VersionPlaceholderLayout()
{
    ScreenLayout s{.name = "h_text",
                   .caption = " TAVRO-K9 ﾊﾞｰｼﾞｮﾝ情報",
                   .clientWidth = 4140,
                   .clientHeight = 2805,
                   .back = Rgb{192, 192, 255}};
    s.controls = {
        {.name = "HClose",
         .kind = ControlKind::Button,
         .caption = "ＯＫ",
         .rect = {1200, 2280, 2655, 360},
         .back = Rgb{128, 128, 255},
         .font = {.face = "ＭＳ ゴシック", .points = 11.25, .bold = true}},
    };
    s.tabOrder = {"HClose"};
    s.defaultButton = "HClose";
    s.cancelButton = "HClose";
    return s;
}

class VersionPlaceholder final : public Screen {
public:
    explicit VersionPlaceholder(AppContext& context) : Screen(context, VersionPlaceholderLayout())
    {
        OnClick("HClose", [this] { this->context().screens.Unload(screens::kVersion); });
    }
};

}  // namespace

TAVRO_REGISTER_SCREEN(VersionPlaceholder, "h_text", ScreenPriority::Placeholder)

}  // namespace tavro
