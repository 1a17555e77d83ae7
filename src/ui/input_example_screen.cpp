// Input-example screen Form4: a drawing of a sample building and the values to enter for
// it on Form1. Shown modeless from Form1; "閉じる" unloads it.
#include "ui/input_example_screen.h"

#include <QLabel>
#include <QPixmap>

#include "ui/app_context.h"
#include "ui/screen.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

class InputExampleScreen final : public Screen {
public:
    explicit InputExampleScreen(AppContext& context) : Screen(context, InputExampleLayout())
    {
        if (auto* picture = Control<QLabel>(QStringLiteral("Picture1"))) {
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(QPixmap::fromImage(DrawInputExample()));
        }
        OnClick("Command1", [this] { this->context().screens.Unload(screens::kExample); });
    }
};

}  // namespace

TAVRO_REGISTER_SCREEN(InputExampleScreen, "Form4", ScreenPriority::Real)

}  // namespace tavro
