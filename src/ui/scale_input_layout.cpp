// Layout table of the scale input screen Form1.
#include "ui/scale_input.h"

#include "ui/conditions_screen.h"

#include "program_version.h"

namespace tavro {
namespace {

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kCountColour{128, 255, 255};
constexpr Rgb kHeightColour{255, 192, 128};
constexpr Rgb kSpacingColour{255, 255, 128};
constexpr Rgb kSpanCountColour{128, 255, 128};
// Vertical step between the story rows: row i sits at 2640 + 360·i, so the last row (i = 6) sits
// at 4800.
constexpr int kRowPitch = 360;

// A label on a coloured ground with black text.
ControlSpec Tag(std::string name, std::string caption, UnitRect rect, Rgb back, std::string parent = {})
{
    return {.name = std::move(name), .kind = ControlKind::Label, .caption = std::move(caption), .rect = rect,
            .back = back, .fore = kBlack, .parent = std::move(parent)};
}

// A box named for a screen reader by the labels a sighted user reads beside it.
ControlSpec Box(int item, UnitRect rect, std::string spoken, std::optional<Rgb> back = std::nullopt)
{
    // Naming the box Text1 with its item number ties it to the item numbers other screens use,
    // such as StoryHeightItem and kCalcSpanItem; with no ground colour given, the box keeps its
    // default ground.
    return {.name = ArrayName("Text1", item), .kind = ControlKind::TextBox, .rect = rect, .back = back,
            .accessibleName = std::move(spoken)};
}

// An option without a caption of its own: the label beside it names and chooses it.
ControlSpec Option(std::string name, int top, bool selected, std::string frame, std::string label)
{
    // Every option is the same 255 × 255 square at left 120 in its frame, differing only in its
    // top; its text comes from the buddy label, which is why the label names follow each option.
    return {.name = std::move(name), .kind = ControlKind::Option, .rect = {120, top, 255, 255},
            .selected = selected, .parent = std::move(frame), .buddy = std::move(label)};
}

// Sets only the size of the font; the face and weight stay at their defaults.
ControlSpec Command(std::string name, std::string caption, UnitRect rect, Rgb back, double points)
{
    return {.name = std::move(name), .kind = ControlKind::Button, .caption = std::move(caption), .rect = rect,
            .back = back, .font = {.points = points}};
}

}  // namespace

ScreenLayout ScaleInputLayout()
{
    // Sizes and positions are in the same units as every control rectangle below; the form is grey
    // with yellow text by default.
    ScreenLayout s{.name = "Form1",
                   .caption = " TAVRO-K9 規模入力",
                   .clientWidth = 5175,
                   .clientHeight = 7365,
                   .back = Rgb{128, 128, 128},
                   .fore = kYellow};
    // The fixed header of the screen: title, program name and version, the dividing line, the
    // start hint, and the story count combo with its labels.
    s.controls = {
        {.name = "Label2", .kind = ControlKind::Label, .caption = " 小規模Ｓ造建築物 仮定断面算定プログラム",
         .rect = {120, 151, 4965, 321}, .fore = Rgb{255, 255, 128}, .font = {.points = 12, .bold = true},
         .transparent = true},
        {.name = "Label1", .kind = ControlKind::Label, .caption = " TAVRO_K9 ", .rect = {120, 600, 2415, 570},
         .fore = Rgb{128, 255, 255}, .font = {.face = "ＭＳ Ｐ明朝", .points = 21.75, .bold = true},
         .transparent = true},
        {.name = "Label3", .kind = ControlKind::Label, .caption = "[冷間成形角形鋼管柱]", .rect = {2640, 600, 2475, 255},
         .fore = kYellow, .font = {.face = "ＭＳ ゴシック", .points = 12}, .transparent = true},
        {.name = "Label4", .kind = ControlKind::Label, .caption = " Ver." TAVRO_VERSION_TEXT "XP", .rect = {3480, 960, 1455, 225},
         .fore = Rgb{0, 255, 0}, .font = {.face = "ＭＳ Ｐ明朝", .points = 12, .bold = true}, .transparent = true},
        {.name = "Line1", .kind = ControlKind::Line, .rect = {120, 1320, 5040, 1320}, .fore = Rgb{255, 255, 255},
         .lineWidth = 6},
        {.name = "Label10", .kind = ControlKind::Label, .caption = " 規模の入力", .rect = {360, 1500, 1920, 345},
         .back = Rgb{0, 192, 0}, .fore = Rgb{255, 255, 255}, .font = {.points = 14.25, .bold = true}},
        {.name = "Label21", .kind = ControlKind::Label, .caption = "↓　ここからスタート", .rect = {1080, 1920, 1695, 255},
         .back = Rgb{0, 0, 255}, .fore = Rgb{255, 255, 255}},
        Tag("Label11", " 階数", {360, 2205, 615, 285}, kCountColour),
        {.name = "Combo1", .kind = ControlKind::EditCombo, .caption = "0", .rect = {960, 2160, 615, 345},
         .accessibleName = "階数（７階まで）"},
        Tag("Label12", " （７階まで）", {1560, 2205, 1215, 285}, kCountColour),
        Tag("Label13", " 階高", {360, 2640, 720, 240}, kHeightColour),
    };
    // Ordered from the top row down, so row i carries story 7 - i and its box is item i + 1 = 8 -
    // story, which agrees with StoryHeightItem; for example, row 6 is " １階" with box item 7 =
    // StoryHeightItem(1).
    static const char* const kStoryNames[] = {" ７階", " ６階", " ５階", " ４階", " ３階", " ２階", " １階"};
    for (int i = 0; i <= 6; ++i) {
        const int top = 2640 + kRowPitch * i;
        s.controls.push_back(Tag(ArrayName("Label14", i), kStoryNames[i], {1080, top, 615, 315}, kHeightColour));
        // The spoken name joins the story label to " 階高", so a screen reader hears which story's
        // height each box takes.
        s.controls.push_back(Box(i + 1, {1680, top, 593, 285}, std::string(kStoryNames[i]) + " 階高", Rgb{224, 224, 224}));
        s.controls.push_back(Tag(ArrayName("Label15", i), " ｍ", {2280, top, 375, 315}, kHeightColour));
    }
    // The span boxes take items 8, 9 and 10, the items kCalcSpanItem, kShortSpanItem and
    // kSpanCountItem name; Option2 (fixed base) and Option5 (unknown grade) start selected.
    const std::vector<ControlSpec> rest = {
        Tag("Label16", " 柱間隔 長辺方向＝", {360, 5280, 2055, 360}, kSpacingColour),
        Box(8, {2400, 5280, 593, 285}, "柱間隔 長辺方向"),
        Tag("Label15_8", " ｍ", {3000, 5280, 375, 360}, kSpacingColour),
        Tag("Label17", "　 　　　　短辺方向＝", {360, 5640, 2055, 285}, kSpacingColour),
        Box(9, {2400, 5640, 593, 285}, "柱間隔 短辺方向"),
        Tag("Label15_9", " ｍ", {3000, 5640, 375, 285}, kSpacingColour),
        Tag("Label18", " 短辺方向とした方向の スパン数＝", {360, 6000, 3375, 255}, kSpanCountColour),
        Box(10, {3720, 6000, 395, 285}, "短辺方向とした方向の スパン数"),
        {.name = "Frame2", .kind = ControlKind::Frame, .caption = "柱脚形式", .rect = {3240, 2520, 1695, 975},
         .fore = kYellow, .font = {.points = 11.25}},
        Option("Option2", 240, true, "Frame2", "Label19_0"),
        Tag("Label19_0", " 固定", {375, 240, 975, 255}, Rgb{128, 255, 255}, "Frame2"),
        Option("Option1", 600, false, "Frame2", "Label19_1"),
        Tag("Label19_1", " ピン", {375, 600, 975, 255}, Rgb{128, 255, 255}, "Frame2"),
        {.name = "Frame3", .kind = ControlKind::Frame, .caption = "柱の鋼材種別", .rect = {3240, 3720, 1695, 1335},
         .fore = kYellow, .font = {.points = 11.25}},
        Option("Option3", 240, false, "Frame3", "Label20_0"),
        Tag("Label20_0", " STKR400", {360, 240, 1095, 255}, Rgb{255, 128, 128}, "Frame3"),
        Option("Option4", 600, false, "Frame3", "Label20_1"),
        Tag("Label20_1", " BCR295", {375, 600, 1095, 255}, Rgb{255, 128, 128}, "Frame3"),
        Option("Option5", 960, true, "Frame3", "Label20_2"),
        Tag("Label20_2", " 不    明", {375, 960, 1095, 255}, Rgb{255, 128, 128}, "Frame3"),
        Command("Command4", "入力例を表示", {3240, 1560, 1695, 825}, Rgb{255, 128, 0}, 11.25),
        Command("Command3", "再入力", {360, 6480, 1087, 472}, Rgb{192, 192, 192}, 12),
        Command("Command1", "計 算", {1546, 6480, 1087, 472}, Rgb{128, 255, 255}, 12),
        Command("Command2", "終 了", {2732, 6480, 1087, 472}, Rgb{255, 128, 128}, 12),
        Command("Command5", "ヘルプ", {3918, 6480, 1087, 472}, kYellow, 9.75),
        // Opens a building file; in the free corner under the grade frame.
        Command(kOpenFileCommand, "ファイルを開く", {3480, 5220, 1455, 540}, kSpacingColour, 10.5),
        // Opens the design conditions; in the free corner right of the span count.
        Command(kConditionsCommand, "設計条件", {4200, 5880, 855, 480}, kSpacingColour, 10.5),
    };
    // Appended after the story rows, so the controls list runs header, story rows, then the rest.
    s.controls.insert(s.controls.end(), rest.begin(), rest.end());
    s.tabOrder = {"Combo1"};
    // Text1_1 to Text1_10 follow in order from the top box to the span count, the same order the
    // Enter key walks in the screen code.
    for (int i = 1; i <= 10; ++i) s.tabOrder.push_back(ArrayName("Text1", i));
    s.tabOrder.insert(s.tabOrder.end(), {"Command1", "Command4", "Command2", "Option2", "Option1", "Option3",
                                         "Option4", "Option5", "Command3", "Command5", kOpenFileCommand,
                                         kConditionsCommand});
    // The end button (終了) is the screen's cancel button.
    s.cancelButton = "Command2";
    return s;
}

}  // namespace tavro
