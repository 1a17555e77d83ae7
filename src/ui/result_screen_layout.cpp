// Layout table of the result screen Form3: the frame elevation of seven rows with its
// section selectors, the reference values on the right and the commands along the bottom.
#include "ui/result_screen.h"

#include "model/design_state.h"
#include "ui/calculation_document_command.h"
#include "ui/result_screen_values.h"

namespace tavro {
namespace {

// The screen is designed in points; layout units are twentieths of a point.
constexpr int Pt(double points) { return static_cast<int>(points * 20 + 0.5); }

constexpr double kRowPitch = 42;  // pt
constexpr double kTextHeight = 13.5;
constexpr double kLabelHeight = 12.75;
constexpr double kSelectorHeight = 16.5;
constexpr double kValuePoints = 9;
constexpr double kLeftColumnX = 60;
constexpr double kRightColumnX = 258;
constexpr int kFrameLineWidth = 5;  // pixels
constexpr int kRuleWidth = 2;

constexpr Rgb kScreenColour{192, 255, 192};
constexpr Rgb kHeightColour{255, 192, 128};
constexpr Rgb kPaleYellow{255, 255, 128};
constexpr Rgb kCyan{128, 255, 255};
constexpr Rgb kPaleGreen{128, 255, 128};
constexpr Rgb kPink{255, 128, 255};
constexpr Rgb kColumnInk{255, 128, 0};
constexpr Rgb kGirderInk{255, 0, 255};
constexpr Rgb kRuleGreen{0, 192, 0};
constexpr Rgb kRuleGrey{128, 128, 128};
constexpr Rgb kLevelInk{0, 128, 0};

ControlSpec Label(std::string name, std::string caption, double x, double y, double width,
                  double height = kLabelHeight)
{
    return {.name = std::move(name), .kind = ControlKind::Label, .caption = std::move(caption),
            .rect = {Pt(x), Pt(y), Pt(width), Pt(height)}};
}

// A value box: nothing reads it back, so it takes no typing. The narrow boxes have room for
// "3.000" only without a frame.
ControlSpec Value(std::string name, double x, double y, double width, Rgb back, std::string spoken)
{
    return {.name = std::move(name), .kind = ControlKind::TextBox, .rect = {Pt(x), Pt(y), Pt(width), Pt(kTextHeight)},
            .back = back, .font = {.points = kValuePoints}, .readOnly = true, .border = false,
            .accessibleName = std::move(spoken)};
}

ControlSpec Selector(std::string name, double x, double y, Rgb back, std::string spoken)
{
    return {.name = std::move(name), .kind = ControlKind::ListCombo,
            .rect = {Pt(x), Pt(y), Pt(114.75), Pt(kSelectorHeight)}, .back = back, .accessibleName = std::move(spoken)};
}

ControlSpec Line(std::string name, double x1, double y1, double x2, double y2, std::optional<Rgb> ink, int width)
{
    return {.name = std::move(name), .kind = ControlKind::Line, .rect = {Pt(x1), Pt(y1), Pt(x2), Pt(y2)},
            .fore = ink, .lineWidth = width};
}

ControlSpec Command(std::string name, std::string caption, double x, double y, double width, double height,
                    std::optional<Rgb> back)
{
    return {.name = std::move(name), .kind = ControlKind::Button, .caption = std::move(caption),
            .rect = {Pt(x), Pt(y), Pt(width), Pt(height)}, .back = back};
}

// The frame lines of row k: girder on top, the two columns of the story below it.
void AddRowLines(std::vector<ControlSpec>& controls, int k)
{
    const double top = 24 + kRowPitch * k;
    const double bottom = 66 + kRowPitch * k;
    controls.push_back(Line(ArrayName("Line1", k), kLeftColumnX, top, kLeftColumnX, bottom, kColumnInk,
                            kFrameLineWidth));
    controls.push_back(Line(ArrayName("Line2", k), kRightColumnX, top, kRightColumnX, bottom, kColumnInk,
                            kFrameLineWidth));
    controls.push_back(Line(ArrayName("Line3", k), kLeftColumnX, top, kRightColumnX, top, kGirderInk,
                            kFrameLineWidth));
}

// Row k's selectors, labels and value boxes.
void AddRowControls(std::vector<ControlSpec>& controls, int k)
{
    const double girderY = 6 + kRowPitch * k;
    const double levelY = 18 + kRowPitch * k;
    const double bandY = 30 + kRowPitch * k;
    // Row k is story 7 - k; its level label ("RF", "5F") follows the story count.
    const std::string story = std::to_string(7 - k) + "階 ";
    const std::string levelOf = "{" + ArrayName("Label5", k) + "} ";
    controls.push_back(Selector(ArrayName("Combo1", k + 1), 126, girderY, kPaleYellow, levelOf + "大梁"));
    controls.push_back(Label(ArrayName("Label6", k), "大梁", 102, girderY, 24));
    // Seven stories show every row's own label.
    ControlSpec level = Label(ArrayName("Label5", k), ResultLevelLabel(k, kMaxStories), 42, levelY, 18, 12);
    level.fore = kLevelInk;
    controls.push_back(level);
    controls.push_back(Value(ArrayName("Text1", k), 12, bandY, 27.75, kHeightColour, story + "階高"));
    controls.push_back(Label(ArrayName("Label1", k), "m", 42, bandY, 12));
    controls.push_back(Label(ArrayName("Label2", k), "柱", 72, bandY, 12));
    controls.push_back(Selector(ArrayName("Combo2", k + 1), 84, bandY, kPink, story + "柱"));
    controls.push_back(Value(ArrayName("Text2", k), 288, bandY, 19.75, kPaleYellow, story + "横補剛"));
    controls.push_back(Label(ArrayName("Label3", k), "本", 312, bandY, 12));
    controls.push_back(Label(ArrayName("Label4", k), "1/", 342, bandY, 12));
    controls.push_back(Value(ArrayName("Text3", k), 354, bandY, 30.75, kCyan, story + "層間変形角"));
    controls.push_back(Value(ArrayName("Text4", k), 405.75, bandY, 30.75, kPaleGreen, story + "剛性率"));
    // The joint on top of the story below: beside the girder of the next row.
    if (k <= 5) {
        controls.push_back(Value(ArrayName("Text5", k), 456, 60 + kRowPitch * k, 30.75, kPink,
                                 "{" + ArrayName("Label5", k + 1) + "} 柱梁耐力比"));
    }
}

}  // namespace

ScreenLayout ResultLayout()
{
    ScreenLayout s{.name = "Form3",
                   .caption = " TAVRO-K9 仮定断面算定",
                   .clientWidth = Pt(501.75),
                   .clientHeight = Pt(390),
                   .back = kScreenColour,
                   .font = {.face = "ＭＳ Ｐゴシック", .points = 9.75}};
    // Lines first, so the selectors and boxes lie on top of them.
    for (int k = 0; k <= 6; ++k) AddRowLines(s.controls, k);
    const std::vector<ControlSpec> lines = {
        Line("Line4", kLeftColumnX, 324, kLeftColumnX, 330, std::nullopt, 1),
        Line("Line5", kRightColumnX, 324, kRightColumnX, 330, std::nullopt, 1),
        Line("Line6", kLeftColumnX, 330, kRightColumnX, 330, std::nullopt, 1),
        Line("Line8", 276, 0, 276, 354, kRuleGreen, kRuleWidth),
        Line("Line9", 276, 318, 504, 318, kRuleGreen, kRuleWidth),
        Line("Line7", 0, 354, 501.75, 354, kRuleGrey, kRuleWidth),
    };
    s.controls.insert(s.controls.end(), lines.begin(), lines.end());
    for (int k = 0; k <= 6; ++k) AddRowControls(s.controls, k);

    ControlSpec headings = Label("Label11", "横補剛    層間変形角   剛性率  柱梁耐力比", 287.25, 300, 213, 15);
    headings.font = {.points = 11.25};
    ControlSpec title = Label("Label12", "       「TAVRO-K9」       小規模Ｓ造仮定断面", 42, 42, 396.75, 78.75);
    title.back = Rgb{128, 128, 255};
    title.fore = Rgb{192, 192, 192};
    title.font = {.face = "ＭＳ Ｐ明朝", .points = 36, .bold = true, .italic = true};
    title.visible = false;
    ControlSpec hint = Label("Label13", "←変更したら押す", 396, 328.5, 105.75, 15);
    hint.fore = Rgb{64, 64, 64};
    hint.font = {.points = 11.25, .bold = true};
    ControlSpec edit = Command(kEditReportCommand, "編　　集", 192, 360, 55, 25, Rgb{255, 128, 0});
    edit.visible = false;  // "メモ帳起動" and "編　　集" take turns in one place
    // Saves the building as a file: small, in the free corner right of the short-side span.
    ControlSpec save = Command(kSaveInputCommand, "入力保存", 223, 333, 50, 18, Rgb{255, 255, 128});
    save.font = {.points = 9};
    // The calculation document's preview: small, in the free top-left corner above the roof.
    ControlSpec document = Command(kDocumentCommand, "計算書", 4, 1.5, 42, 15, Rgb{255, 255, 128});
    document.font = {.points = 9};
    ControlSpec recheck = Command(kRecheckCommand, "変更後　再計算", 295, 322.5, 90, 25, kPink);
    recheck.font = {.points = 11.25, .bold = true};
    // Beyond the screen's design, in its free corners: the lightest sections that meet every
    // limit (bottom left, under the height column) and the steel of one bay (above the values).
    ControlSpec optimise = Command(kOptimiseCommand, "最適断面", 6, 330, 66, 19.5, kHeightColour);
    optimise.font = {.points = 9.75, .bold = true};
    // The limits the marks and the optimiser use: small, in the free top left corner (the
    // level label of the top row starts at y 18, its girder label at x 102).
    ControlSpec limits = Command(kLimitsCommand, "判定基準", 50, 1.5, 46, 15, kHeightColour);
    limits.font = {.points = 9};
    // The design conditions other than the defaults: one line in the free top row between the
    // limits command and the help command.
    ControlSpec conditions = Label(kConditionsLabel, "", 100, 3, 140, 12);
    conditions.fore = Rgb{128, 0, 0};
    conditions.font = {.points = 9};
    // The help at this screen's page: small, in the free corner right of the top girder's
    // selector (it ends at x 240.75; the green rule runs at x 276).
    ControlSpec help = Command(kResultHelpCommand, "ヘルプ", 242, 1.5, 32, 15, kPaleYellow);
    help.font = {.points = 9};
    ControlSpec steelMass = Label(kSteelMassLabel, "", 288, 0, 213, 12);
    steelMass.fore = Rgb{64, 64, 64};
    steelMass.font = {.points = 9};

    const std::vector<ControlSpec> rest = {
        Label("Label10_0", "+---------------- (参考値) -----------------+", 288, 12, 213),
        Label("Label10_1", " (中柱)", 456, 285, 45),
        headings,
        Label("Label7", "構造階高", 6, 300, 48),
        Value("Text7_1", 48, 312, 24.75, kCyan, "柱脚（左）"),
        Value("Text7_2", 246, 312, 24.75, kCyan, "柱脚（右）"),
        Label("Label8", "計算方向スパン", 102, 312, 72),
        Value("Text6_1", 174, 312, 33.75, kCyan, "計算方向スパン"),
        Label("Label1_7", "m", 208, 312, 12),
        Label("Label9", "短辺方向スパン", 102, 336, 72),
        Value("Text6_2", 174, 336, 33.75, kCyan, "短辺方向スパン"),
        Label("Label1_8", "m", 208, 336, 12),
        title,
        recheck,
        hint,
        optimise,
        steelMass,
        conditions,
        Command(kPrintGothicCommand, "■印刷■MSｺﾞｼｯｸ", 12, 360, 55, 25, Rgb{255, 255, 0}),
        Command(kPrintMinchoCommand, "■印刷■MS明朝", 72, 360, 55, 25, Rgb{255, 255, 0}),
        Command(kTextOutputCommand, "ﾃｷｽﾄ出力", 132, 360, 55, 25, Rgb{0, 255, 0}),
        Command(kStartEditorCommand, "メモ帳起動", 192, 360, 55, 25, Rgb{0, 255, 255}),
        edit,
        Command(kChangeLoadsCommand, "荷重条件の変更", 252, 360, 80, 25, std::nullopt),
        Command(kChangeScaleCommand, "規模条件の変更", 336, 360, 80, 25, std::nullopt),
        Command(kEndCommand, "終了", 420, 360, 70, 25, Rgb{128, 128, 255}),
        save,
        document,
        limits,
        help,
        {.name = "Text8", .kind = ControlKind::TextBox, .visible = false, .accessibleName = "印刷の書体"},
    };
    s.controls.insert(s.controls.end(), rest.begin(), rest.end());

    for (int item = 1; item <= 7; ++item) {
        s.tabOrder.push_back(ArrayName("Combo1", item));
        s.tabOrder.push_back(ArrayName("Combo2", item));
    }
    s.tabOrder.insert(s.tabOrder.end(), {kRecheckCommand, kPrintGothicCommand, kPrintMinchoCommand, kTextOutputCommand,
                                         kStartEditorCommand, kEditReportCommand, kChangeLoadsCommand,
                                         kChangeScaleCommand, kEndCommand, kOptimiseCommand, kSaveInputCommand,
                                         kDocumentCommand, kLimitsCommand, kResultHelpCommand});
    return s;
}

}  // namespace tavro
