// Dialog s_conditions (設計条件): the design conditions in force, one row per field, each field
// named for a screen reader by its row's label. "Ｏ Ｋ" checks every field from the top, names
// the first one it refuses and keeps the dialog; otherwise the conditions take effect for the
// next calculation and the dialog closes. "中 止" closes it and changes nothing.
#include "ui/conditions_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/design_conditions.h"
#include "ui/app_context.h"
#include "ui/fault_rule.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

// For example, Px(420) gives 6300 layout units.
constexpr int Px(int pixels) { return pixels * 15; }  // layout units at 96 dpi

// Row i lies at y = 36 + 27·i pixels, and its field spans x 150 to 270.
constexpr int kFirstRowY = 36;
constexpr int kRowPitch = 27;
constexpr int kRowHeight = 22;
constexpr int kFieldX = 150;
constexpr int kFieldWidth = 120;
constexpr Rgb kScreenColour{192, 255, 192};
constexpr Rgb kBoxColour{255, 255, 255};

// One row: its label (also the field's accessible name and the name a refusal gives), the
// field, and what follows it.
struct FieldRow {
    const char* name;
    ControlKind kind;
    const char* label;
    const char* suffix;
    std::vector<const char*> choices;  // list items
};

const std::array<FieldRow, 13>& Rows()
{
    // The order of these rows gives both the layout order and the tab order. The order of each
    // list's choices is what the index mapping in OnLoad and Accept relies on.
    static const std::array<FieldRow, 13> rows{{
        {kZoneBox, ControlKind::TextBox, "地震地域係数 Z", "0.7～1.0", {}},
        {kSoilList, ControlKind::ListCombo, "地盤種別", "Rt を求める", {"指定なし", "第1種", "第2種", "第3種"}},
        {kRouteList, ControlKind::ListCombo, "構造計算ルート", "", {"2", "1-1", "1-2"}},
        {kC0Box, ControlKind::TextBox, "標準せん断力係数 C0", "空欄はルートの値", {}},
        {kDiaphragmList, ControlKind::ListCombo, "ダイアフラム", "ルート1 の割増し", {"通し", "内"}},
        {kSnowDepthBox, ControlKind::TextBox, "垂直積雪量", "cm（0 は積雪なし）", {}},
        {kSnowWeightBox, ControlKind::TextBox, "積雪の単位荷重", "N/m²/cm", {}},
        {kHeavySnowList, ControlKind::ListCombo, "多雪区域", "", {"いいえ", "はい"}},
        {kWindSpeedBox, ControlKind::TextBox, "基準風速 V0", "m/s（空欄は風なし）", {}},
        {kRoughnessList, ControlKind::ListCombo, "地表面粗度区分", "", {"I", "II", "III", "IV"}},
        {kGirderGradeList, ControlKind::ListCombo, "大梁の鋼種", "", {"SN400B", "SS400", "SN490B"}},
        {kColumnGradeList, ControlKind::ListCombo, "柱の鋼種", "", {"規模入力画面の選択", "BCP235", "BCP325", "STKR490"}},
        {kLiveLoadUnitList, ControlKind::ListCombo, "積載荷重の単位", "荷重一覧の値の読み方", {"kgf/m²", "N/m²"}},
    }};
    return rows;
}

// The column grades the list offers beyond the scale input screen's, in list order from item 1.
constexpr std::array<int, 3> kExtraColumnGrades{3, 4, 5};
// The items are in the order of the route list's choices "2", "1-1" and "1-2", so a list index
// maps straight to a route.
constexpr std::array<DesignRoute, 3> kRouteItems{DesignRoute::Route2, DesignRoute::Route11, DesignRoute::Route12};
// The items are in the order of the girder list's choices.
constexpr std::array<GirderGrade, 3> kGirderItems{GirderGrade::SN400B, GirderGrade::SS400, GirderGrade::SN490B};

ScreenLayout ConditionsLayout()
{
    const int rowCount = static_cast<int>(Rows().size());
    // With 13 rows the buttons sit at y = 36 + 27·13 + 8 = 395, and the window is Px(441) high.
    const int buttonsY = kFirstRowY + kRowPitch * rowCount + 8;
    ScreenLayout s{.name = "s_conditions", .caption = " 設計条件", .clientWidth = Px(420),
                   .clientHeight = Px(buttonsY + 46), .back = kScreenColour,
                   .font = {.face = "ＭＳ Ｐゴシック", .points = 9.75}};
    s.controls.push_back({.name = "Label0", .kind = ControlKind::Label,
                          .caption = "建物の建つ場所と鋼材の条件（既定ではこれまでどおりの計算）",
                          .rect = {Px(12), Px(10), Px(396), Px(18)}});
    // Each row adds three controls, its label, its field and its suffix, and only the field joins
    // the tab order.
    for (int i = 0; i < rowCount; ++i) {
        const FieldRow& row = Rows()[static_cast<std::size_t>(i)];
        const int y = kFirstRowY + kRowPitch * i;
        s.controls.push_back({.name = ArrayName("Label1", i), .kind = ControlKind::Label, .caption = row.label,
                              .rect = {Px(12), Px(y), Px(kFieldX - 16), Px(kRowHeight)}});
        s.controls.push_back({.name = row.name, .kind = row.kind,
                              .rect = {Px(kFieldX), Px(y), Px(kFieldWidth), Px(kRowHeight)}, .back = kBoxColour});
        // The suffix starts 8 px after the field, at x 278, and is 420 - 150 - 120 - 14 = 136 px
        // wide.
        s.controls.push_back({.name = ArrayName("Label2", i), .kind = ControlKind::Label, .caption = row.suffix,
                              .rect = {Px(kFieldX + kFieldWidth + 8), Px(y), Px(420 - kFieldX - kFieldWidth - 14),
                                       Px(kRowHeight)}});
        s.tabOrder.push_back(row.name);
    }
    s.controls.push_back({.name = kConditionsOkCommand, .kind = ControlKind::Button, .caption = "Ｏ Ｋ    [Enter]",
                          .rect = {Px(12), Px(buttonsY), Px(150), Px(34)}});
    s.controls.push_back({.name = kConditionsCancelCommand, .kind = ControlKind::Button, .caption = "中 止    [Esc]",
                          .rect = {Px(174), Px(buttonsY), Px(150), Px(34)}});
    // The two buttons follow the last field in the tab order.
    s.tabOrder.insert(s.tabOrder.end(), {kConditionsOkCommand, kConditionsCancelCommand});
    s.defaultButton = kConditionsOkCommand;
    s.cancelButton = kConditionsCancelCommand;
    return s;
}

// A field as the user typed it: full-width digits and signs read as their half-width forms.
QString Typed(const QString& text) { return text.normalized(QString::NormalizationForm_KC).trimmed(); }

std::optional<double> ReadNumber(const QString& text, double low, double high)
{
    bool ok = false;
    const double value = Typed(text).toDouble(&ok);
    // Both bounds are inclusive. Written as a negation, the test also refuses NaN, which fails
    // every comparison. For example, "０．８" reads as 0.8 once normalised.
    if (!ok || !(value >= low && value <= high)) return std::nullopt;
    return value;
}

// Fifteen significant digits make a value such as 0.7 show as "0.7" and read back the same.
QString NumberText(double value) { return QString::number(value, 'g', 15); }

template <typename T, std::size_t N>
int IndexOf(const std::array<T, N>& items, T value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (items[i] == value) return static_cast<int>(i);
    }
    // A value that is not in the list shows as item 0.
    return 0;
}

class ConditionsScreen final : public Screen {
public:
    explicit ConditionsScreen(AppContext& context) : Screen(context, ConditionsLayout())
    {
        for (QLabel* label : findChildren<QLabel*>()) {
            // Label0 keeps the factory's top alignment. The row labels are centred vertically to
            // line up with their fields.
            if (label->objectName() != QStringLiteral("Label0")) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (const FieldRow& row : Rows()) {
            QWidget* field = Control<QWidget>(QString::fromLatin1(row.name));
            // A row whose control is missing is skipped.
            if (field == nullptr) continue;
            field->setAccessibleName(QString::fromUtf8(row.label));
            field->setAccessibleDescription(QString::fromUtf8(row.suffix));
            if (auto* list = qobject_cast<QComboBox*>(field)) {
                // The choices are added in Rows() order, which the index mapping depends on.
                for (const char* choice : row.choices) list->addItem(QString::fromUtf8(choice));
            }
            if (auto* box = qobject_cast<QLineEdit*>(field)) box->setAlignment(Qt::AlignRight);
        }
        OnClick(kConditionsOkCommand, [this] { Accept(); });
        // Cancel unloads the dialog without reading any field.
        OnClick(kConditionsCancelCommand, [this] { this->context().screens.Unload(name()); });
    }

    // The conditions in force.
    void OnLoad() override
    {
        const AppContext& ctx = context();
        const DesignConditions& c = ctx.state.conditions;
        RunStep([&] { Box(kZoneBox).setText(NumberText(c.seismicZone)); });
        // A soil type that SoilPeriod does not accept shows as item 0, "指定なし".
        RunStep([&] { List(kSoilList).setCurrentIndex(SoilPeriod(c.soilType) ? c.soilType : 0); });
        RunStep([&] { List(kRouteList).setCurrentIndex(IndexOf(kRouteItems, c.route)); });
        RunStep([&] { Box(kC0Box).setText(c.C0 ? NumberText(*c.C0) : QString()); });
        RunStep([&] { List(kDiaphragmList).setCurrentIndex(c.diaphragm == Diaphragm::Inner ? 1 : 0); });
        RunStep([&] { Box(kSnowDepthBox).setText(NumberText(c.snow.depthCm)); });
        RunStep([&] { Box(kSnowWeightBox).setText(NumberText(c.snow.unitWeight)); });
        RunStep([&] { List(kHeavySnowList).setCurrentIndex(c.snow.heavySnowArea ? 1 : 0); });
        RunStep([&] { Box(kWindSpeedBox).setText(c.wind ? NumberText(c.wind->V0) : QString()); });
        // Roughness 1 to 4 shows as items 0 to 3. Without wind, or with a roughness RoughnessOf
        // refuses, item 2 is shown.
        RunStep([&] { List(kRoughnessList).setCurrentIndex(c.wind && RoughnessOf(c.wind->roughness) ? c.wind->roughness - 1 : 2); });
        RunStep([&] { List(kGirderGradeList).setCurrentIndex(IndexOf(kGirderItems, c.girderGrade)); });
        RunStep([&] {
            // Extra grades 3, 4 and 5 show as items 1 to 3. For example, grade 4 gives IndexOf 1,
            // plus 1, which is item 2. With no extra grade, item 0 is shown.
            const int extra = ctx.extraColumnGrade ? IndexOf(kExtraColumnGrades, *ctx.extraColumnGrade) + 1 : 0;
            List(kColumnGradeList).setCurrentIndex(extra);
        });
        RunStep([&] { List(kLiveLoadUnitList).setCurrentIndex(c.liveLoadUnits == LiveLoadUnits::Newton ? 1 : 0); });
    }

    void OnActivate() override
    {
        // The selected text means a first keystroke replaces the zone value.
        RunStep([&] { Select(Box(kZoneBox)); });
    }

private:
    QLineEdit& Box(const char* name) const { return Need<QLineEdit>(QString::fromLatin1(name)); }
    QComboBox& List(const char* name) const { return Need<QComboBox>(QString::fromLatin1(name)); }

    static void Select(QLineEdit& box)
    {
        box.setFocus(Qt::OtherFocusReason);
        box.selectAll();
    }

    // Says which field is refused and what it takes, then puts the focus there.
    void Refuse(const char* name, const QString& wanted)
    {
        // Only text boxes are ever refused. The message quotes the row's label, through the
        // accessible name set in the constructor, and the text as it stands.
        QLineEdit& box = Box(name);
        ShowMessage(kConditionsMessageCaption,
                    QStringLiteral("「%1」の値「%2」は使えません。\n%3を入れて下さい。").arg(box.accessibleName(), box.text(), wanted),
                    MessageIcon::Question);
        Select(box);
    }

    void Accept()
    {
        AppContext& ctx = context();
        // The conditions start from DesignConditions' defaults, so C0 and wind stay unset when
        // their boxes are empty.
        DesignConditions c;
        // Each refusal returns before any context field is written, so a dialog with a refused
        // field changes nothing.
        const std::optional<double> zone = ReadNumber(Box(kZoneBox).text(), 0.7, 1.0);
        if (!zone) return Refuse(kZoneBox, QStringLiteral("0.7 から 1.0 の数"));
        c.seismicZone = *zone;
        c.soilType = List(kSoilList).currentIndex();  // 0: none
        // The clamp keeps an index of -1 (no current item) from indexing outside kRouteItems.
        c.route = kRouteItems[static_cast<std::size_t>(std::clamp(List(kRouteList).currentIndex(), 0, 2))];
        if (!Typed(Box(kC0Box).text()).isEmpty()) {
            // C0's lower bound is the chosen route's own C0, so a route change alters which values
            // are accepted.
            const double least = RouteOf(c.route).C0;
            const std::optional<double> C0 = ReadNumber(Box(kC0Box).text(), least, 1.0);
            if (!C0) return Refuse(kC0Box, QStringLiteral("%1（ルートの値）から 1.0 の数、または空欄").arg(least));
            c.C0 = *C0;
        }
        c.diaphragm = List(kDiaphragmList).currentIndex() == 1 ? Diaphragm::Inner : Diaphragm::Through;
        // A depth of 0 is accepted, while the unit weight must be greater than zero, enforced by
        // the lower bound 1e-9.
        const std::optional<double> depth = ReadNumber(Box(kSnowDepthBox).text(), 0, 1e4);
        if (!depth) return Refuse(kSnowDepthBox, QStringLiteral("0 以上の数（cm）"));
        c.snow.depthCm = *depth;
        const std::optional<double> weight = ReadNumber(Box(kSnowWeightBox).text(), 1e-9, 1e4);
        if (!weight) return Refuse(kSnowWeightBox, QStringLiteral("0 より大きい数（N/m²/cm）"));
        c.snow.unitWeight = *weight;
        c.snow.heavySnowArea = List(kHeavySnowList).currentIndex() == 1;
        if (!Typed(Box(kWindSpeedBox).text()).isEmpty()) {
            const std::optional<double> V0 = ReadNumber(Box(kWindSpeedBox).text(), 30, 46);
            if (!V0) return Refuse(kWindSpeedBox, QStringLiteral("30 から 46 の数（m/s）、または空欄"));
            // Roughness is read only when a wind speed is given. List items 0 to 3 become
            // roughness 1 to 4.
            c.wind = WindConditions{*V0, std::clamp(List(kRoughnessList).currentIndex(), 0, 3) + 1};
        }
        c.girderGrade = kGirderItems[static_cast<std::size_t>(std::clamp(List(kGirderGradeList).currentIndex(), 0, 2))];
        c.liveLoadUnits = List(kLiveLoadUnitList).currentIndex() == 1 ? LiveLoadUnits::Newton : LiveLoadUnits::Kgf;
        // The conditions and the extra column grade are written together, only after every field
        // has passed.
        const int extra = List(kColumnGradeList).currentIndex();
        ctx.state.conditions = c;
        // Item 0, the scale input screen's choice, clears the extra grade. Items 1 to 3 pick
        // grades 3 to 5.
        ctx.extraColumnGrade = extra >= 1 && extra <= 3 ? std::optional<int>(kExtraColumnGrades[static_cast<std::size_t>(extra - 1)])
                                                        : std::nullopt;
        ctx.screens.Unload(name());
    }
};

}  // namespace

TAVRO_REGISTER_SCREEN(ConditionsScreen, "s_conditions", ScreenPriority::Real)

}  // namespace tavro
