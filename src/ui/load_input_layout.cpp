// Layout table of the load input screen Form2: seven rows of a frame elevation with the
// finish and use lists of every level, and the commands on the right.
#include "ui/load_input.h"

namespace tavro {
namespace {

// Vertical step between rows: every control of row i is moved down by 840 × i, so row 3 starts at
// y = 2520 and its finish list sits at 480 + 2520 = 3000.
constexpr int kRowPitch = 840;
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

// A caption-only label; it is transparent by default, and only the span captions along the bottom
// pass false.
ControlSpec Text(std::string name, std::string caption, UnitRect rect, bool transparent = true)
{
    return {.name = std::move(name), .kind = ControlKind::Label, .caption = std::move(caption), .rect = rect,
            .transparent = transparent};
}

// For a line the rect holds its two end points (x1, y1, x2, y2), not a position and size: {1080,
// 840 + y, 7317, 840 + y} is a horizontal beam.
ControlSpec Line(std::string name, UnitRect ends, Rgb ink)
{
    return {.name = std::move(name), .kind = ControlKind::Line, .rect = ends, .fore = ink};
}

// Every command sits in the right-hand column at x = 7680 with one size, so only its top, colour
// and starting visibility differ.
ControlSpec Command(std::string name, std::string caption, int top, Rgb back, bool visible = true)
{
    return {.name = std::move(name), .kind = ControlKind::Button, .caption = std::move(caption),
            .rect = {7680, top, 1935, 495}, .back = back, .visible = visible};
}

// Adds the controls of row i, each named by ArrayName with index i; row i is captioned as floor 8
// - i, so row 6 reads "2F", while row 0 is built as the roof.
void AddRow(std::vector<ControlSpec>& controls, int i)
{
    const int y = kRowPitch * i;
    const int labelHeight = i == 0 ? 210 : 255;
    const std::string floor = std::to_string(8 - i);
    // The special-load caption, box and unit start hidden; the screen shows them only for a level
    // whose use is the special load.
    controls.push_back({.name = ArrayName("Label11", i), .kind = ControlKind::Label,
                        .caption = i == 0 ? RoofSpecialLoadCaption() : FloorSpecialLoadCaption(i),
                        .rect = {5280, 120 + y, 735, 375}, .back = kGreen, .visible = false});
    controls.push_back({.name = ArrayName("Text5", i), .kind = ControlKind::TextBox, .rect = {6000, 120 + y, 615, 270},
                        .visible = false, .accessibleName = "{" + ArrayName("Label11", i) + "} kg/m2"});
    controls.push_back({.name = ArrayName("Label12", i), .kind = ControlKind::Label, .caption = " kg/m2",
                        .rect = {6600, 120 + y, 570, 270}, .back = kGreen, .visible = false});
    controls.push_back(Text(ArrayName("Label3", i), " 仕上", {1320, 480 + y, 480, labelHeight}));
    // The row's level label ("RF", "3F") follows the story count; the names follow it.
    const std::string level = "{" + ArrayName("Label1", i) + "}";
    controls.push_back({.name = ArrayName("Combo1", i), .kind = ControlKind::ListCombo,
                        .rect = {1800, 480 + y, 2775, 300}, .back = Rgb{255, 255, 0}, .accessibleName = level + " 仕上"});
    controls.push_back(Text(ArrayName("Label4", i), " 用途", {4800, 480 + y, 480, labelHeight}));
    controls.push_back({.name = ArrayName("Combo2", i), .kind = ControlKind::ListCombo,
                        .rect = {5280, 480 + y, 1830, 300}, .back = Rgb{255, 0, 255}, .accessibleName = level + " 用途"});
    // The level caption set here fits all seven rows; the screen rewrites the roof and floor
    // captions on each activation from the story count.
    ControlSpec levelLabel = Text(ArrayName("Label1", i), i == 0 ? RoofLevelName() : FloorLevelName(i),
                                  {720, 720 + y, 240, 255});
    levelLabel.fore = Rgb{0, 128, 0};
    controls.push_back(levelLabel);
    // The story-height box sits below the level caption, at 1080 + y, and its accessible name
    // refers to that caption.
    controls.push_back({.name = ArrayName("Text1", i), .kind = ControlKind::TextBox, .rect = {230, 1080 + y, 531, 270},
                        .back = Rgb{255, 192, 128}, .accessibleName = "階高（" + level + " の下）"});
    controls.push_back(Text(ArrayName("Label2", i), " m", {720, 1080 + y, 240, 255}));
    // Columns reach down to the next row's beam: 1680 + y equals 840 + (y + 840), so row 2's
    // columns end at 3360, row 3's beam line. The bottom row's columns instead run to 6600, where
    // the column-base boxes are.
    const int columnBottom = i == 6 ? 6600 : 1680 + y;
    controls.push_back(Line(ArrayName("Line3", i), {1080, 840 + y, 7317, 840 + y}, kBlue));
    controls.push_back(Line(ArrayName("Line1", i), {1080, 840 + y, 1080, columnBottom}, kBlue));
    controls.push_back(Line(ArrayName("Line2", i), {7320, 840 + y, 7320, columnBottom}, kBlue));
}

// Note shown in the read-only Text4 box when a level's use is set to the special load.
const char* const kSpecialLoadNote =
    "《用途欄の特殊荷重》\n"
    "------------------\n"
    "・特殊荷重は､特別な\n"
    "  荷重です。　　　　\n"
    "・特殊荷重が､必要な\n"
    "  場合は､負担範囲の\n"
    "  平均重量(kg/m2)を\n"
    "  数値で入力します｡\n"
    " 【倉庫等の与条件は\n"
    "   kgですからあえて\n"
    "   Ｎとはしません】 \n"
    "・正味の荷重を入力\n"
    "  すれば衝撃係数を\n"
    "  考慮します。";

}  // namespace

std::string RoofLevelName() { return "RF"; }
// Row i names floor 8 - i: row 6 gives "2F", row 1 gives "7F"; the roof row takes the fixed name
// instead.
std::string FloorLevelName(int row) { return std::to_string(8 - row) + "F"; }
std::string RoofSpecialLoadCaption() { return "特殊荷重　（屋根）"; }
std::string FloorSpecialLoadCaption(int row) { return "特殊荷重  （" + std::to_string(8 - row) + "F床）"; }

// Builds Form2 with all seven rows, then the fixed controls; the screen hides the rows above the
// building at run time.
ScreenLayout LoadInputLayout()
{
    ScreenLayout s{.name = "Form2",
                   .caption = " TAVRO-K9 荷重データの入力",
                   .clientWidth = 9810,
                   .clientHeight = 7155,
                   .back = Rgb{224, 224, 224},
                   .fore = kBlack};
    for (int i = 0; i <= 6; ++i) AddRow(s.controls, i);
    // Fixed controls: the ground line under the column bases (Line4 to Line6), the span and base
    // boxes along the bottom at 6600, the title panel Label13 and the note Text4, both hidden, and
    // the four commands stacked from top 3720.
    const std::vector<ControlSpec> rest = {
        Line("Line4", {1035, 6840, 1035, 6960}, kBlack),
        Line("Line5", {7350, 6840, 7350, 6960}, kBlack),
        Line("Line6", {1035, 6960, 7348, 6960}, kBlack),
        Text("Label5", " 階 高", {225, 480, 570, 255}),
        {.name = "Label8", .kind = ControlKind::Label, .caption = " 荷重の入力", .rect = {7560, 120, 2055, 375},
         .back = Rgb{0, 128, 0}, .fore = Rgb{255, 255, 255}, .font = {.points = 15.75, .bold = true}},
        {.name = "Text3_0", .kind = ControlKind::TextBox, .rect = {840, 6600, 473, 270}, .back = kCyan,
         .accessibleName = "柱脚（左）"},
        {.name = "Text3_1", .kind = ControlKind::TextBox, .rect = {7080, 6600, 473, 270}, .back = kCyan,
         .accessibleName = "柱脚（右）"},
        Text("Label6", "計算方向スパン", {1725, 6600, 1320, 255}, false),
        {.name = "Text2_0", .kind = ControlKind::TextBox, .rect = {3120, 6600, 588, 270}, .back = kCyan,
         .accessibleName = "計算方向スパン"},
        Text("Label2_7", " m", {3682, 6600, 240, 255}, false),
        Text("Label7", "短辺方向スパン", {4365, 6600, 1335, 255}, false),
        {.name = "Text2_1", .kind = ControlKind::TextBox, .rect = {5760, 6600, 588, 270}, .back = kCyan,
         .accessibleName = "短辺方向スパン"},
        Text("Label2_8", " m", {6332, 6600, 240, 255}, false),
        {.name = "Label13", .kind = ControlKind::Label,
         .caption = std::string(43, ' ') + "「TAVRO-K9」" + std::string(40, ' ') + "小規模Ｓ造仮定断面",
         .rect = {1081, 240, 6255, 2175}, .back = Rgb{128, 128, 255}, .fore = Rgb{192, 192, 192},
         .font = {.face = "ＭＳ Ｐ明朝", .points = 26.25, .bold = true}, .visible = false},
        {.name = "Text4", .kind = ControlKind::MultiLineText, .caption = kSpecialLoadNote,
         .rect = {7440, 600, 2295, 3015}, .back = kGreen, .font = {.face = "ＭＳ ゴシック", .points = 9.75},
         .visible = false, .readOnly = true, .accessibleName = "用途欄の特殊荷重"},
        Command("Command2", "データ入力終了", 3720, Rgb{255, 255, 128}),
        Command("Command3", "計算中止", 4440, Rgb{255, 128, 128}),
        Command("Command5", "断面算定へ進む", 5160, Rgb{128, 255, 255}, false),
        Command("Command4", "規模データ変更", 6000, Rgb{192, 192, 192}),
    };
    s.controls.insert(s.controls.end(), rest.begin(), rest.end());
    // Enter presses "データ入力終了" and Esc presses "計算中止".
    s.defaultButton = "Command2";
    s.cancelButton = "Command3";
    return s;
}

}  // namespace tavro
