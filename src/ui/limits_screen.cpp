// Dialog s_limits (判定基準): the design limits, the least width-thickness rank and the
// optimiser's column tiers, filled with the values in force. "Ｏ Ｋ" checks every field from
// the top, names the first one it refuses and keeps the dialog; otherwise the values take
// effect and the dialog closes, and the result screen that opened it judges everything again
// (a dialog of the screen's own: the screen is not prepared afresh). "中 止" closes it and
// changes nothing.
#include "ui/limits_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <string>

#include "engine/member_checks.h"
#include "optimise/optimise_sections.h"
#include "ui/app_context.h"
#include "ui/fault_rule.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

constexpr int Px(int pixels) { return pixels * 15; }  // layout units at 96 dpi

constexpr int kFirstRowY = 36;
constexpr int kRowPitch = 30;
constexpr int kRowHeight = 22;
constexpr int kBoxX = 130;

// The box of each limit in the colour of its value on the result screen; the deflection is
// a girder's, so it takes the girder selectors' colour.
constexpr std::array<Rgb, kLimitCount> kLimitBoxColours{{
    {128, 255, 255},  // drift
    {128, 255, 128},  // stiffness ratio
    {255, 128, 255},  // strength ratio
    {255, 255, 128},  // deflection
}};
constexpr Rgb kScreenColour{192, 255, 192};
constexpr Rgb kTiersColour{255, 128, 255};  // the column selectors'

// "指定なし" first: no rank asked for.
constexpr std::array<const char*, 4> kRankChoices{"指定なし", "FA", "FB", "FC"};

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

ControlSpec RowLabel(std::string name, std::string caption, int x, int row, int width)
{
    return {.name = std::move(name), .kind = ControlKind::Label, .caption = std::move(caption),
            .rect = {Px(x), Px(kFirstRowY + kRowPitch * row), Px(width), Px(kRowHeight)}};
}

ControlSpec RowBox(std::string name, int row, Rgb back, std::string spoken)
{
    return {.name = std::move(name), .kind = ControlKind::TextBox,
            .rect = {Px(kBoxX), Px(kFirstRowY + kRowPitch * row), Px(64), Px(kRowHeight)}, .back = back,
            .accessibleName = std::move(spoken)};
}

ScreenLayout LimitsLayout()
{
    ScreenLayout s{.name = "s_limits", .caption = " 判定基準", .clientWidth = Px(336), .clientHeight = Px(276),
                   .back = kScreenColour, .font = {.face = "ＭＳ Ｐゴシック", .points = 9.75}};
    s.controls.push_back({.name = "Label0", .kind = ControlKind::Label,
                          .caption = "判定に使う限界値と［最適断面］の柱の段", .rect = {Px(12), Px(10), Px(312), Px(18)}});
    for (const DesignLimit& limit : kDesignLimits) {
        const int row = static_cast<int>(limit.id);
        s.controls.push_back(RowLabel(ArrayName("Label1", row), std::string(limit.label), 12, row, 96));
        s.controls.push_back(RowLabel(ArrayName("Label2", row), std::string(limit.limitPrefix), 110, row, 18));
        s.controls.push_back(RowBox(LimitBoxName(limit.id).toStdString(), row,
                                    kLimitBoxColours[static_cast<std::size_t>(row)],
                                    std::string(limit.label) + "の限界（" + std::string(limit.limitPrefix) + "x" +
                                        std::string(limit.limitSuffix) + "）"));
        s.controls.push_back(RowLabel(ArrayName("Label3", row), std::string(limit.limitSuffix), 200, row, 128));
    }
    const int rankRow = static_cast<int>(kLimitCount);
    s.controls.push_back(RowLabel("Label4", "幅厚比ランク", 12, rankRow, 96));
    s.controls.push_back({.name = kMinRankList, .kind = ControlKind::ListCombo,
                          .rect = {Px(kBoxX), Px(kFirstRowY + kRowPitch * rankRow), Px(64), Px(kRowHeight)},
                          .back = Rgb{255, 255, 255}, .accessibleName = "幅厚比ランク（以上）"});
    s.controls.push_back(RowLabel("Label5", " 以上", 200, rankRow, 128));
    const int tiersRow = rankRow + 1;
    s.controls.push_back(RowLabel("Label6", kColumnTiersField.toStdString(), 12, tiersRow, 96));
    s.controls.push_back(RowBox(kColumnTiersBox, tiersRow, kTiersColour, kColumnTiersField.toStdString() + "（1～7）"));
    s.controls.push_back(RowLabel("Label7", " 階ずつ（1～7）", 200, tiersRow, 128));
    const int buttonsY = kFirstRowY + kRowPitch * (tiersRow + 1) + 6;
    s.controls.push_back({.name = kLimitsOkCommand, .kind = ControlKind::Button, .caption = "Ｏ Ｋ    [Enter]",
                          .rect = {Px(12), Px(buttonsY), Px(150), Px(34)}});
    s.controls.push_back({.name = kLimitsCancelCommand, .kind = ControlKind::Button, .caption = "中 止    [Esc]",
                          .rect = {Px(174), Px(buttonsY), Px(150), Px(34)}});

    for (const DesignLimit& limit : kDesignLimits) s.tabOrder.push_back(LimitBoxName(limit.id).toStdString());
    s.tabOrder.insert(s.tabOrder.end(), {kMinRankList, kColumnTiersBox, kLimitsOkCommand, kLimitsCancelCommand});
    s.defaultButton = kLimitsOkCommand;
    s.cancelButton = kLimitsCancelCommand;
    s.dialog = true;
    return s;
}

// A field as the user typed it: full-width digits and signs read as their half-width forms.
QString Typed(const QString& text) { return text.normalized(QString::NormalizationForm_KC).trimmed(); }

// "250", "1/250", "１／２５０".
std::optional<double> ReadLimit(const DesignLimit& limit, const QString& text)
{
    return ReadLimitText(limit, Typed(text).toStdString());
}

std::optional<int> ReadTiers(const QString& text)
{
    bool ok = false;
    const int tiers = Typed(text).toInt(&ok);
    if (!ok || tiers < kMinColumnTiers || tiers > kMaxColumnTiers) return std::nullopt;
    return tiers;
}

// "200", "0.6": fifteen significant digits, so a typed value reads as it was typed.
QString LimitText(double value) { return QString::number(value, 'g', 15); }

class LimitsScreen final : public Screen {
public:
    explicit LimitsScreen(AppContext& context) : Screen(context, LimitsLayout())
    {
        // A row's texts on the middle line of its box.
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->objectName() != QStringLiteral("Label0")) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (const DesignLimit& limit : kDesignLimits) {
            if (auto* prefix = Control<QLabel>(Name("Label2", static_cast<int>(limit.id)))) {
                prefix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (auto* box = Control<QLineEdit>(LimitBoxName(limit.id))) box->setAlignment(Qt::AlignRight);
        }
        if (auto* tiers = Control<QLineEdit>(QString::fromLatin1(kColumnTiersBox))) tiers->setAlignment(Qt::AlignRight);
        if (auto* ranks = Control<QComboBox>(QString::fromLatin1(kMinRankList))) {
            for (const char* choice : kRankChoices) ranks->addItem(QString::fromUtf8(choice));
        }
        OnClick(kLimitsOkCommand, [this] { Accept(); });
        OnClick(kLimitsCancelCommand, [this] { this->context().screens.Unload(name()); });
    }

    // The values in force.
    void OnLoad() override
    {
        const AppContext& ctx = context();
        for (const DesignLimit& limit : kDesignLimits) {
            RunStep([&] { Need<QLineEdit>(LimitBoxName(limit.id)).setText(LimitText(ctx.targets.*limit.target)); });
        }
        RunStep([&] {
            const auto& rank = ctx.targets.minRank;
            Need<QComboBox>(QString::fromLatin1(kMinRankList))
                .setCurrentText(rank ? FromView(RankText(*rank)) : QString::fromUtf8(kRankChoices[0]));
        });
        RunStep([&] { Need<QLineEdit>(QString::fromLatin1(kColumnTiersBox)).setText(QString::number(ctx.columnTiers)); });
    }

    void OnActivate() override
    {
        RunStep([&] { Select(Need<QLineEdit>(LimitBoxName(kDesignLimits.front().id))); });
    }

private:
    static QString Name(const char* base, int item) { return QString::fromStdString(ArrayName(base, item)); }

    static void Select(QLineEdit& box)
    {
        box.setFocus(Qt::OtherFocusReason);
        box.selectAll();
    }

    // Says which field is refused and what it takes, then puts the focus there.
    void Refuse(QLineEdit& box, const QString& field, const QString& wanted)
    {
        ShowMessage(kLimitsMessageCaption,
                    QStringLiteral("「%1」の値「%2」は使えません。\n%3を入れて下さい。").arg(field, box.text(), wanted),
                    MessageIcon::Exclamation);
        Select(box);
    }

    void Accept()
    {
        AppContext& ctx = context();
        DesignTargets targets = ctx.targets;
        for (const DesignLimit& limit : kDesignLimits) {
            auto* box = Control<QLineEdit>(LimitBoxName(limit.id));
            if (box == nullptr) continue;
            const std::optional<double> value = ReadLimit(limit, box->text());
            if (!value) {
                Refuse(*box, FromView(limit.label), QString::fromStdString(AcceptedLimitText(limit)));
                return;
            }
            targets.*limit.target = *value;
        }
        if (auto* ranks = Control<QComboBox>(QString::fromLatin1(kMinRankList))) {
            targets.minRank = ParseRank(ranks->currentText().toStdString());  // "指定なし": none
        }
        int tiers = ctx.columnTiers;
        if (auto* box = Control<QLineEdit>(QString::fromLatin1(kColumnTiersBox))) {
            const std::optional<int> read = ReadTiers(box->text());
            if (!read) {
                Refuse(*box, kColumnTiersField, QStringLiteral("1 から 7 の整数"));
                return;
            }
            tiers = *read;
        }
        ctx.targets = targets;
        ctx.columnTiers = tiers;
        ctx.screens.Unload(name());
    }
};

}  // namespace

QString LimitBoxName(LimitId id) { return QStringLiteral("Text1_%1").arg(static_cast<int>(id)); }

TAVRO_REGISTER_SCREEN(LimitsScreen, "s_limits", ScreenPriority::Real)

}  // namespace tavro
