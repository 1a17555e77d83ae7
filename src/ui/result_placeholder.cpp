// Stand-in for the result screen Form3 until the real one is registered: an empty window
// with the screen's caption, so the section calculation can end where it should.
#include "ui/app_context.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

ScreenLayout ResultPlaceholderLayout()
{
    return ScreenLayout{.name = "Form3",
                        .caption = " TAVRO-K9 仮定断面算定",
                        .clientWidth = 10035,
                        .clientHeight = 7800,
                        .back = Rgb{192, 255, 192}};
}

class ResultPlaceholder final : public Screen {
public:
    explicit ResultPlaceholder(AppContext& context) : Screen(context, ResultPlaceholderLayout()) {}
};

}  // namespace

TAVRO_REGISTER_SCREEN(ResultPlaceholder, "Form3", ScreenPriority::Placeholder)

}  // namespace tavro
