// Layout table of the input-example screen Form4.
#include "ui/input_example_screen.h"

namespace tavro {
namespace {

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlack{0, 0, 0};

// A label of the example values inside Frame1, coloured as the matching field of Form1.
ControlSpec Value(std::string name, std::string caption, UnitRect rect, Rgb back, FontSpec font = {})
{
    return {.name = std::move(name), .kind = ControlKind::Label, .caption = std::move(caption), .rect = rect,
            .back = back, .fore = kBlack, .font = std::move(font), .parent = "Frame1"};
}

}  // namespace

ScreenLayout InputExampleLayout()
{
    ScreenLayout s{.name = "Form4",
                   .caption = " ■入力例■",
                   .clientWidth = 4680,
                   .clientHeight = 6510,
                   .back = Rgb{128, 128, 128}};
    s.controls = {
        {.name = "Label1",
         .kind = ControlKind::Label,
         .caption = "各欄の入力項目は下図と数値を参照。",
         .rect = {120, 120, 4455, 320},
         .back = kYellow,
         .fore = kBlack,
         .font = {.points = 12, .bold = true}},
        {.name = "Picture1", .kind = ControlKind::Picture, .rect = {120, 600, 4500, 4096}},
        {.name = "Frame1",
         .kind = ControlKind::Frame,
         .caption = "入力例",
         .rect = {120, 4800, 4500, 1575},
         .fore = kYellow,
         .font = {.face = "ＭＳ ゴシック", .points = 9.75}},
        Value("Label5", " 階数＝４  柱脚＝固定", {120, 240, 2175, 255}, Rgb{128, 255, 255}),
        Value("Label6", "  階高  ４階＝３．０ｍ", {2540, 240, 1800, 255}, Rgb{255, 192, 128}),
        // The three heights stand on three lines: in a fixed-pitch face each one fills the
        // label's width, so the lines break at the blanks and not inside a height.
        Value("Label7", "  ３階＝３．２ｍ    ２階＝３．５ｍ    １階＝４．０ｍ", {3000, 480, 1335, 615},
              Rgb{255, 192, 128}, {.face = "ＭＳ ゴシック", .points = 8}),
        Value("Label8", " 柱間隔 長辺方向＝７．０ｍ 　　　        　　短辺方向＝６．０ｍ", {120, 600, 2775, 495},
              Rgb{255, 255, 128}),
        Value("Label9", " 短辺方向とした方向の スパン数＝３", {120, 1200, 3135, 255}, Rgb{128, 255, 128}),
        {.name = "Command1",
         .kind = ControlKind::Button,
         .caption = "閉じる",
         .rect = {3360, 1150, 975, 360},
         .back = kYellow,
         .parent = "Frame1"},
    };
    s.tabOrder = {"Command1"};
    return s;
}

}  // namespace tavro
