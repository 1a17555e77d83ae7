// Version screen h_text: the program's name and version, its icon and "ＯＫ" (Enter and
// Esc), shown modal from the start screen.
#include "ui/version_screen.h"

#include <QLabel>

#include "program_version.h"

#include "ui/app_context.h"
#include "ui/program_icon.h"
#include "ui/screen.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

// Each entry is one line of the version text. TAVRO_VERSION_SERIES must expand to a string
// literal, so that it joins its neighbours at compile time.
const char* const kVersionLines[] = {
    "           ■ ＴＡＶＲＯ-Ｋ９    Ver." TAVRO_VERSION_SERIES "　■",
    "",
    "      小規模Ｓ造仮定断面算定プログラム",
    "-------------------------------------",
    " 柱：冷間成形角形鋼管（STKR400・BCR295）",
    " 梁：Ｈ形鋼",
    " 規模：１～７階建て",
};

// The name, caption, size, colour and the HClose button match the placeholder layout. The text box
// and the picture are added on top of those.
ScreenLayout VersionLayout()
{
    ScreenLayout s{.name = "h_text",
                   .caption = " TAVRO-K9 ﾊﾞｰｼﾞｮﾝ情報",
                   .clientWidth = 4140,
                   .clientHeight = 2805,
                   .back = Rgb{192, 192, 255}};
    // The text box's caption is VersionText, converted to a std::string.
    s.controls = {
        {.name = "Comment",
         .kind = ControlKind::MultiLineText,
         .caption = VersionText().toStdString(),
         .rect = {72, 100, 4000, 2000},
         .back = Rgb{0, 0, 0},
         .fore = Rgb{224, 224, 224},
         .font = {.face = "ＭＳ Ｐゴシック", .points = 9.75},
         .readOnly = true,
         .accessibleName = "バージョン"},
        {.name = "Picture1", .kind = ControlKind::Picture, .rect = {240, 2200, 600, 540}},
        {.name = "HClose",
         .kind = ControlKind::Button,
         .caption = "ＯＫ",
         .rect = {1200, 2280, 2655, 360},
         .back = Rgb{128, 128, 255},
         .font = {.face = "ＭＳ ゴシック", .points = 11.25, .bold = true}},
    };
    // HClose is both the default and the cancel button, so Enter and Esc both press it.
    s.tabOrder = {"HClose"};
    s.defaultButton = "HClose";
    s.cancelButton = "HClose";
    return s;
}

class VersionScreen final : public Screen {
public:
    explicit VersionScreen(AppContext& context) : Screen(context, VersionLayout())
    {
        // When Picture1 is not found as a QLabel, the screen opens without the icon.
        if (auto* picture = Control<QLabel>(QStringLiteral("Picture1"))) {
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(ProgramIconPixmap());
        }
        // The screen unloads itself by the shared name screens::kVersion rather than by name().
        OnClick("HClose", [this] { this->context().screens.Unload(screens::kVersion); });
    }

    // "ＯＫ" has the focus, so Enter presses it at once.
    void OnActivate() override
    {
        if (QWidget* ok = Control(QStringLiteral("HClose"))) ok->setFocus(Qt::OtherFocusReason);
    }
};

}  // namespace

// Registered as h_text at Real priority, the same name the placeholder uses at Placeholder
// priority.
TAVRO_REGISTER_SCREEN(VersionScreen, "h_text", ScreenPriority::Real)

QString VersionText()
{
    QStringList lines;
    // Each line is read as UTF-8, so the full-width characters keep their meaning. The empty entry
    // becomes a blank line.
    for (const char* line : kVersionLines) lines << QString::fromUtf8(line);
    // Seven entries give six '\n' separators and no trailing newline.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tavro
