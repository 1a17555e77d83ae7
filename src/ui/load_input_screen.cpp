// Load input screen Form2: finish and use of every level, special loads, and the start
// of the section calculation. It prepares itself afresh on every activation.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <span>

#include "engine/calculation.h"
#include "engine/load_tables.h"
#include "ui/app_context.h"
#include "ui/building_files.h"
#include "ui/fault_rule.h"
#include "ui/load_input.h"
#include "ui/reference_format.h"
#include "ui/scale_input.h"
#include "ui/screen.h"
#include "ui/screen_entries_from_screens.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"
#include "ui/start_screen.h"

namespace tavro {
namespace {

// Every control of a row except its special-load parts; a row's parts are shown and hidden
// together by ShowParts.
const char* const kRowParts[] = {"Label1", "Text1", "Label2", "Label3", "Combo1", "Label4", "Combo2",
                                 "Line1",  "Line2", "Line3"};
// The special-load caption, unit and box of a row, shown only when its use is the special load.
const char* const kSpecialParts[] = {"Label11", "Label12", "Text5"};

QString Name(const char* base, int item) { return QString::fromStdString(ArrayName(base, item)); }
// Converts with the view's length, so the text need not end in a null.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Refills the list and selects the entry equal to initial; when no entry matches, findText gives
// -1 and the list is left with no selection.
template <typename Item>
void FillList(QComboBox& combo, std::span<const Item> items, std::string_view initial)
{
    combo.clear();
    for (const Item& item : items) combo.addItem(FromView(item.text));
    combo.setCurrentIndex(combo.findText(FromView(initial), Qt::MatchExactly));
}

class LoadInputScreen final : public Screen {
public:
    // Each row's use list is wired to ChooseUse through activated, which Qt emits only for a
    // user's choice, so filling lists or restoring an opened building does not trigger it.
    explicit LoadInputScreen(AppContext& context) : Screen(context, LoadInputLayout())
    {
        for (int i = 0; i <= 6; ++i) {
            if (auto* use = Control<QComboBox>(Name("Combo2", i))) {
                QObject::connect(use, &QComboBox::activated, this, [this, i](int) { ChooseUse(i); });
            }
        }
        OnClick("Command2", [this] { EndDataInput(); });
        OnClick("Command5", [this] { Calculate(); });
        // Abort: Form1 is unloaded so its entries are not kept, and the start screen's return
        // state is set before that screen is shown.
        OnClick("Command3", [this] {
            AppContext& ctx = this->context();
            ctx.screens.Hide(screens::kLoadInput);
            ctx.screens.Unload(screens::kScaleInput);
            SetStartReturnState(ctx);
            ctx.screens.Show(screens::kStart);
        });
        // Scale change: Form1 is shown again without being unloaded here.
        OnClick("Command4", [this] {
            AppContext& ctx = this->context();
            ctx.screens.Hide(screens::kLoadInput);
            ctx.screens.Show(screens::kScaleInput);
        });
    }

    // The screen is rebuilt from the story count on every activation; an opened building's levels
    // then override the first choices, and focus goes to the end-of-input command last.
    void OnActivate() override
    {
        InitLoadInput();
        if (const auto building = TakeOpenedLevels(context())) ShowOpenedLevels(*building);
        RunStep([&] { Need(QStringLiteral("Command2")).setFocus(Qt::OtherFocusReason); });
    }

private:
    void SetReference(const QString& box, const QString& source)
    {
        RunStep([&] {
            if (const auto text = FormatReference(source)) Need<QLineEdit>(box).setText(*text);
        });
    }

    void ShowParts(int row, std::span<const char* const> parts, bool visible)
    {
        for (const char* part : parts) Need(Name(part, row)).setVisible(visible);
    }

    // With n stories the roof is row 7 - n and floors are rows 8 - n to 6; for n = 3 the roof is
    // row 4, the floors rows 5 ("3F") and 6 ("2F"), and rows 0 to 3 are hidden.
    void InitLoadInput()
    {
        AppContext& ctx = context();
        const int n = ctx.state.storyCount;
        const int roof = 7 - n;
        // 1. Reference values from Form1.
        for (int k = 1; k <= n; ++k) {
            // Story k's height goes to row 7 - k, so story 1 fills row 6, the bottom row.
            SetReference(Name("Text1", 7 - k), ScaleInputText(ctx, StoryHeightItem(k)));
        }
        SetReference(QStringLiteral("Text2_0"), ScaleInputText(ctx, kCalcSpanItem));
        SetReference(QStringLiteral("Text2_1"), ScaleInputText(ctx, kShortSpanItem));
        RunSteps({
            // 2. Base condition.
            [&] {
                if (const auto base = ApplyColumnBaseChoice(ctx)) {
                    Need<QLineEdit>(QStringLiteral("Text3_0")).setText(*base);
                    Need<QLineEdit>(QStringLiteral("Text3_1")).setText(*base);
                }
            },
            // 3. Rows above the building hidden, the building's rows shown.
            [&] {
                // Hides rows 0 to 6 - n; the second bound keeps i within the rows when the story
                // count is negative.
                for (int i = 0; i <= 6 - n && i <= 6; ++i) {
                    ShowParts(i, kRowParts, false);
                    ShowParts(i, kSpecialParts, false);
                }
            },
            [&] {
                // The max keeps the loop off negative rows when the story count is above 7.
                for (int i = std::max(roof, 0); i <= 6; ++i) ShowParts(i, kRowParts, true);
            },
            // 4. Names.
            [&] {
                // Captions are rewritten because the same row is the roof for one story count and
                // a floor for another.
                Need<QLabel>(Name("Label1", roof)).setText(QString::fromStdString(RoofLevelName()));
                Need<QLabel>(Name("Label11", roof)).setText(QString::fromStdString(RoofSpecialLoadCaption()));
            },
            [&] {
                for (int i = 8 - n; i <= 6; ++i) {
                    Need<QLabel>(Name("Label1", i)).setText(QString::fromStdString(FloorLevelName(i)));
                    Need<QLabel>(Name("Label11", i)).setText(QString::fromStdString(FloorSpecialLoadCaption(i)));
                }
            },
            // 5. Floor lists.
            [&] {
                for (int i = 8 - n; i <= 6; ++i) {
                    // Refilling discards the previous choice and returns each list to its initial
                    // entry.
                    FillList(Need<QComboBox>(Name("Combo1", i)), FloorFinishes(), kInitialFinish);
                    FillList(Need<QComboBox>(Name("Combo2", i)), FloorUses(), kInitialFloorUse);
                }
            },
            // 6. Roof lists.
            [&] {
                FillList(Need<QComboBox>(Name("Combo1", roof)), RoofFinishes(), kInitialFinish);
                FillList(Need<QComboBox>(Name("Combo2", roof)), RoofUses(), kInitialRoofUse);
            },
            // 7. Title panel and commands.
            [&] { Need(QStringLiteral("Label13")).setVisible(n <= 4); },
            [&] {
                Need(QStringLiteral("Text4")).hide();
                Need(QStringLiteral("Command2")).show();
                Need(QStringLiteral("Command3")).show();
                Need(QStringLiteral("Command4")).show();
                // The calculation command stays hidden until the end of data input is pressed.
                Need(QStringLiteral("Command5")).hide();
            },
            // 8. Special-load boxes hidden; their texts stay.
            [&] {
                for (int i = std::max(roof, 0); i <= 6; ++i) ShowParts(i, kSpecialParts, false);
            },
        });
    }

    // An opened building's finishes, uses and special loads in place of the first choices;
    // a level whose use is "特殊荷重" shows its special load.
    void ShowOpenedLevels(const CalcRequest& building)
    {
        const int n = context().state.storyCount;
        for (int k = 1; k <= n && k <= 7; ++k) {
            // Levels are indexed from 1 and level k is row 7 - k, so the bound k <= 7 keeps the
            // row from going below 0.
            const LevelEntries& level = building.entries.levels[k];
            const int row = LoadRowOfLevel(k);
            RunStep([&] {
                auto& finish = Need<QComboBox>(Name("Combo1", row));
                finish.setCurrentIndex(finish.findText(QString::fromStdString(level.finish), Qt::MatchExactly));
                auto& use = Need<QComboBox>(Name("Combo2", row));
                use.setCurrentIndex(use.findText(QString::fromStdString(level.use), Qt::MatchExactly));
                const bool special = level.use == kSpecialLoadItem;
                // The box is cleared only when the load is empty or "0" and the use is not the
                // special load; a special level shows its stored text, even "0".
                const bool none = level.specialLoad.empty() || level.specialLoad == "0";
                Need<QLineEdit>(Name("Text5", row)).setText(none && !special ? QString()
                                                                             : QString::fromStdString(level.specialLoad));
                // Unlike ChooseUse, restoring shows only the row's parts, not the note Text4.
                if (special) ShowParts(row, kSpecialParts, true);
            });
        }
    }

    void ChooseUse(int row)
    {
        RunStep([&] {
            // Any other use leaves the row's special-load parts as they are.
            if (Need<QComboBox>(Name("Combo2", row)).currentText() != FromView(kSpecialLoadItem)) return;
            Need(QStringLiteral("Text4")).show();
            ShowParts(row, kSpecialParts, true);
            auto& box = Need<QLineEdit>(Name("Text5", row));
            box.setFocus(Qt::OtherFocusReason);
            box.selectAll();
            // A changed use takes the screen back to the input stage, so the end of input must be
            // pressed again before the calculation command reappears.
            Need(QStringLiteral("Command2")).show();
            Need(QStringLiteral("Command5")).hide();
        });
    }

    void EndDataInput()
    {
        RunSteps({[&] { Need(QStringLiteral("Text4")).hide(); },
                  [&] { Need(QStringLiteral("Command2")).hide(); },
                  [&] {
                      // Shown before it takes focus, since Qt gives no focus to a hidden widget.
                      auto& go = Need(QStringLiteral("Command5"));
                      go.show();
                      go.setFocus(Qt::OtherFocusReason);
                  }});
    }

    void Calculate()
    {
        AppContext& ctx = context();
        bool computed = false;
        // computed stays false unless RunCalculation reports success.
        RunStep([&] { computed = RunCalculation(ctx.state, ReadScreenEntries(ctx)); });
        // The rows origin is set before the opened sections are applied and before the result
        // screen is shown.
        if (computed) ctx.rowsOrigin = RowsOrigin::InitialSelection;
        if (computed) RunStep([&] { ApplyOpenedSections(ctx); });  // a just-opened file's sections, re-checked
        if (!computed) {
            // A story count typed into Form1's selector that is not 1..7: nothing to compute.
            ShowMessage(QStringLiteral("数値の入力方法"),
                        QStringLiteral("階数は１～７で入力して下さい。[規模データ変更]で階数を選び直して下さい。"),
                        MessageIcon::Question);
            return;
        }
        ctx.screens.Hide(screens::kLoadInput);
        ctx.screens.Show(screens::kResult);
    }
};

}  // namespace

TAVRO_REGISTER_SCREEN(LoadInputScreen, "Form2", ScreenPriority::Real)

}  // namespace tavro
