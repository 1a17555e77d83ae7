// Result screen Form3: the frame elevation with the chosen sections and the check values,
// the section selectors and their re-check, the way back to the input screens and the end.
// It prepares itself afresh on every activation.
#include "ui/result_screen.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/calculation.h"
#include "engine/design_conditions.h"
#include "engine/design_judgement.h"
#include "optimise/optimise_sections.h"
#include "model/section_catalogue.h"
#include "ui/app_context.h"
#include "ui/building_files.h"
#include "ui/calculation_document_command.h"
#include "ui/fault_rule.h"
#include "ui/limits_screen.h"
#include "ui/printer_screen.h"
#include "ui/reference_format.h"
#include "ui/result_screen_values.h"
#include "ui/scale_input.h"
#include "ui/screen.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"
#include "ui/start_screen.h"
#include "ui/text_export.h"

namespace tavro {
namespace {

const QString kHowToEnter = QStringLiteral("数値の入力方法");
const QString kUseTheMouse = QStringLiteral("マウスでボタンを操作します。");
const QString kOptimiseCaption = QStringLiteral("最適断面");
const QColor kMissedLimitInk{255, 0, 0};

// A row's items k; its selectors are items k + 1 of Combo1 and Combo2.
const char* const kRowParts[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5", "Label1", "Label2",
                                 "Label3", "Label4", "Label5", "Label6", "Line1", "Line2",  "Line3"};

struct Alignment {
    const char* box;
    Qt::Alignment alignment;
};
const Alignment kAlignments[] = {
    {"Text1", Qt::AlignRight}, {"Text2", Qt::AlignRight},   {"Text3", Qt::AlignLeft},
    {"Text4", Qt::AlignHCenter}, {"Text5", Qt::AlignHCenter}, {"Text6", Qt::AlignRight},
};

QString Name(const char* base, int item) { return QString::fromStdString(ArrayName(base, item)); }

// Entry i of a per-story or per-row array of the state; a fault when i lies outside it.
template <typename Array>
auto& Entry(Array& array, int i)
{
    auto* entry = array.find(i);
    if (!entry) throw std::out_of_range("index outside the array");
    return *entry;
}

// A height or span from the scale input screen: "0.##0" for a number, any other text as it is.
QString ReferenceText(const QString& text) { return FormatReference(text).value_or(text); }

class ResultScreen final : public Screen {
public:
    explicit ResultScreen(AppContext& context) : Screen(context, ResultLayout())
    {
        for (const Alignment& a : kAlignments) {
            for (int item = 0; item <= 8; ++item) {
                if (auto* box = Control<QLineEdit>(Name(a.box, item))) box->setAlignment(a.alignment);
            }
        }
        if (auto* title = Control<QLabel>(QStringLiteral("Label12"))) title->setAlignment(Qt::AlignCenter);
        // Only a user's choice arrives as "activated"; ShowResults filling a list does not.
        for (int item = 1; item <= 7; ++item) {
            if (auto* girder = Control<QComboBox>(Name("Combo1", item))) {
                QObject::connect(girder, &QComboBox::activated, this, [this, item](int) { ChooseGirder(item); });
            }
            if (auto* column = Control<QComboBox>(Name("Combo2", item))) {
                QObject::connect(column, &QComboBox::activated, this, [this, item](int) { ChooseColumn(item); });
            }
        }
        OnClick(kRecheckCommand, [this] { Recheck(); });
        OnClick(kEndCommand, [this] { End(); });
        OnClick(kChangeLoadsCommand, [this] { GoBackTo(screens::kLoadInput); });
        OnClick(kChangeScaleCommand, [this] { GoBackTo(screens::kScaleInput); });
        // Output: print in either face, text file on the desktop, text file then the editor.
        OnClick(kPrintGothicCommand, [this] { OpenPrinterScreen(this->context(), kGothicLetter); });
        OnClick(kPrintMinchoCommand, [this] { OpenPrinterScreen(this->context(), kMinchoLetter); });
        OnClick(kTextOutputCommand, [this] { OpenDesktopExport(*this); });
        OnClick(kStartEditorCommand, [this] { OpenExportThenEdit(*this); });
        OnClick(kEditReportCommand, [this] { EditExportedReport(*this); });
        OnClick(kSaveInputCommand, [this] { SaveBuildingFile(this->context(), this); });
        OnClick(kOptimiseCommand, [this] { Optimise(); });
        // A dialog of this screen's own: when it closes, the marks follow the limits at once
        // and the focus stays where it was.
        OnClick(kLimitsCommand, [this] { this->context().screens.ShowDialog(kLimitsScreen, *this, [this] { ShowJudgement(); }); });
        OnClick(kDocumentCommand, [this] {
            OpenCalculationDocument(this->context(), this, this->context().targets,
                                    [this](const QString& saved) { Say(kDocumentCommand, SavedNote(saved)); });
        });
        OnClick(kResultHelpCommand, [this] { ShowHelp(); });
        if (auto* drift = Control<QLineEdit>(Name("Text3", 0))) valueInk_ = drift->palette().color(QPalette::Text);
        if (auto* girder = Control<QComboBox>(Name("Combo1", 1))) selectorInk_ = girder->palette().color(QPalette::ButtonText);
    }

    void OnActivate() override
    {
        ShowMessage(kHowToEnter, kUseTheMouse, MessageIcon::Question);
        RunSteps({[&] { Need(QString::fromLatin1(kStartEditorCommand)).show(); },
                  [&] { Need(QString::fromLatin1(kEditReportCommand)).hide(); },
                  [&] { Need(QString::fromLatin1(kStartEditorCommand)).setFocus(Qt::OtherFocusReason); }});
        InitResultView();
        ShowResults();
    }

private:
    void InitResultView()
    {
        AppContext& ctx = context();
        const int n = ctx.state.storyCount;
        // 1. Rows of the building shown, the rows above it hidden.
        for (int k = 0; k <= 6; ++k) {
            RunStep([&] { ShowRow(k, k >= 7 - n); });
        }
        // 2. Level labels, the roof's included.
        for (int k = 0; k <= 6; ++k) {
            RunStep([&] { Need<QLabel>(Name("Label5", k)).setText(QString::fromStdString(ResultLevelLabel(k, n))); });
        }
        // 3. Title where a low building leaves the top rows empty.
        RunStep([&] { Need(QStringLiteral("Label12")).setVisible(n <= 4); });
        // 4., 5. Heights and spans as entered on the scale input screen.
        for (int s = 1; s <= std::min(n, kMaxStories); ++s) {
            RunStep([&] {
                Need<QLineEdit>(Name("Text1", ResultRowOfStory(s)))
                    .setText(ReferenceText(ScaleInputText(ctx, StoryHeightItem(s))));
            });
        }
        for (const auto& [box, item] : {std::pair{1, kCalcSpanItem}, std::pair{2, kShortSpanItem}}) {
            RunStep([&] { Need<QLineEdit>(Name("Text6", box)).setText(ReferenceText(ScaleInputText(ctx, item))); });
        }
        // 6. Column base: the fixed option first, then the pinned one.
        RunStep([&] {
            if (const auto base = ApplyColumnBaseChoice(ctx)) {
                Need<QLineEdit>(QStringLiteral("Text7_1")).setText(*base);
                Need<QLineEdit>(QStringLiteral("Text7_2")).setText(*base);
            }
        });
    }

    void ShowRow(int k, bool visible)
    {
        for (const char* part : kRowParts) {
            if (QWidget* control = Control(Name(part, k))) control->setVisible(visible);  // Text5 has no item 6
        }
        Need(Name("Combo1", k + 1)).setVisible(visible);
        Need(Name("Combo2", k + 1)).setVisible(visible);
    }

    void ShowResults()
    {
        DesignState& st = context().state;
        const int n = st.storyCount;
        for (int item = 1; item <= 7; ++item) {
            RunStep([&] { Need<QComboBox>(Name("Combo1", item)).clear(); });
            RunStep([&] { Need<QComboBox>(Name("Combo2", item)).clear(); });
        }
        for (int s = std::min(n, kMaxStories); s >= 1; --s) {
            const int row = ResultRowOfStory(s);
            RunSteps({
                [&] { FillSelector(Name("Combo1", SelectorItemOfStory(s)), st.girderSectionNames,
                                   Entry(st.girderSectionIndex, s)); },
                [&] { FillSelector(Name("Combo2", SelectorItemOfStory(s)), st.columnSectionNames,
                                   Entry(st.columnSectionIndex, s)); },
                [&] { SetValue(Name("Text2", row), WholePartText(Entry(st.lateralBraceCount, s))); },
                [&] { SetValue(Name("Text3", row), WholePartText(Entry(st.storyDriftInverse, s))); },
                [&] { SetValue(Name("Text4", row), RatioText(Entry(st.stiffnessRatio, s))); },
            });
        }
        for (int s = 1; s <= std::min(n, kMaxStories) - 1; ++s) {
            RunStep([&] {
                SetValue(Name("Text5", JointItemOfStory(s)), RatioText(Entry(st.columnGirderStrengthRatio, s)));
            });
        }
        ShowJudgement();
    }

    // The marks and the steel mass of the rows and values on view.
    void ShowJudgement()
    {
        MarkMissedLimits();
        MarkMembers();
        ShowSteelMass();
    }

    // Every value shown that misses its limit in red; the boxes keep their colours.
    void MarkMissedLimits()
    {
        const DesignState& st = context().state;
        const DesignJudgement judged = JudgeDesign(st, context().targets);
        for (int s = 1; s <= std::min<int>(st.storyCount, kMaxStories); ++s) {
            const StoryJudgement& story = judged.stories[static_cast<std::size_t>(s)];
            for (const DesignLimit& limit : kDesignLimits) {
                if (!limit.perStory) continue;  // a member's own check: marked at its selector
                RunStep([&] {
                    if (limit.applies(st, s)) Ink(ValueBoxOf(limit.id, s), story.*limit.ok);
                });
            }
        }
    }

    // The box that shows a limit's value of a story.
    static QString ValueBoxOf(LimitId id, int story)
    {
        switch (id) {
        case LimitId::Drift: return Name("Text3", ResultRowOfStory(story));
        case LimitId::Stiffness: return Name("Text4", ResultRowOfStory(story));
        case LimitId::Strength: return Name("Text5", JointItemOfStory(story));
        case LimitId::Deflection: break;
        }
        return {};
    }

    // Red and bold where the value misses its limit: red alone is faint on the pink boxes.
    void Ink(const QString& name, bool meetsLimit)
    {
        auto& box = Need<QLineEdit>(name);
        QPalette palette = box.palette();
        palette.setColor(QPalette::Text, meetsLimit ? valueInk_ : kMissedLimitInk);
        box.setPalette(palette);
        QFont font = box.font();
        font.setBold(!meetsLimit);
        box.setFont(font);
    }

    // Every selector whose chosen section fails a member check (capacity, column stress,
    // girder deflection, rank) in red, with the reason when pointed at; the rest plain. The
    // checks need only the chosen row and the design moments, so they follow each choice.
    void MarkMembers()
    {
        const DesignState& st = context().state;
        const int n = std::clamp<int>(st.storyCount, 0, kMaxStories);
        for (int item = 1; item <= 7; ++item) {
            const int s = StoryOfSelectorItem(item);
            RunSteps({
                [&] { MarkSelector(Name("Combo1", item), s <= n ? GirderVerdict(st, context().targets, s) : Plain()); },
                [&] { MarkSelector(Name("Combo2", item), s <= n ? ColumnVerdict(st, context().targets, s) : Plain()); },
            });
        }
    }

    static MemberVerdict Plain() { return {.ok = true, .reason = {}}; }

    // Red and bold like the values that miss their limits; the box keeps its colour.
    void MarkSelector(const QString& name, const MemberVerdict& verdict)
    {
        auto& combo = Need<QComboBox>(name);
        QPalette palette = combo.palette();
        const QColor ink = verdict.ok ? selectorInk_ : kMissedLimitInk;
        palette.setColor(QPalette::ButtonText, ink);  // the shown entry; the open list stays plain
        combo.setPalette(palette);
        QFont font = combo.font();
        font.setBold(!verdict.ok);
        combo.setFont(font);
        combo.setToolTip(verdict.ok ? QString() : QString::fromStdString(verdict.reason));
    }

    // The steel of one bay for the rows now chosen, and the design conditions other than the
    // defaults in one line (the whole line in its tool tip when it does not fit); a note of a
    // command before it is gone.
    void ShowSteelMass()
    {
        RunStep([&] {
            const QString conditions = QString::fromStdString(NonDefaultConditionsText(context().state));
            QLabel& line = Need<QLabel>(QString::fromLatin1(kConditionsLabel));
            line.setText(line.fontMetrics().elidedText(conditions, Qt::ElideRight, line.width()));
            line.setToolTip(conditions);
            line.setAccessibleName(conditions);
        });
        RunStep([&] { Need<QLabel>(QString::fromLatin1(kSteelMassLabel)).setText(MassText(context().state)); });
        if (!saidBy_.isEmpty()) {
            if (QWidget* command = Control(saidBy_)) command->setAccessibleDescription(QString());
            saidBy_.clear();
        }
    }

    static QString Kg(double mass) { return QString::number(mass, 'f', 1); }
    static QString MassText(const DesignState& st) { return QStringLiteral("鋼材量 %1 kg/スパン").arg(Kg(FrameSteelMassKg(st))); }
    static QString SavedNote(const QString& path)
    {
        return QStringLiteral("計算書を保存しました：%1").arg(QFileInfo(path).fileName());
    }

    // What a command did, in the steel-mass line; a screen reader hears it as the command's
    // description, the command keeping the focus.
    void Say(const char* commandName, const QString& note)
    {
        ShowSteelMass();
        RunStep([&] { Need<QLabel>(QString::fromLatin1(kSteelMassLabel)).setText(note); });
        saidBy_ = QString::fromLatin1(commandName);
        if (QWidget* command = Control(saidBy_)) command->setAccessibleDescription(note);
    }
    // "最適断面": the lightest rows that meet every limit, put into the selectors and checked;
    // when none do, the reason, and the selectors stay as they are.
    void Optimise()
    {
        DesignState& st = context().state;
        OptimiseOutcome optimum;
        RunStep([&] { optimum = OptimiseSections(st, context().targets, context().columnTiers); });
        if (!optimum.found) {
            ShowMessage(kOptimiseCaption, QString::fromStdString(optimum.reason), MessageIcon::Exclamation);
            return;
        }
        const DesignState before = st;
        RunStep([&] { ApplyOptimum(st, optimum); });
        context().rowsOrigin = RowsOrigin::Optimiser;
        ShowResults();
        Say(kOptimiseCommand, QStringLiteral("鋼材量 %1 → %2 kg/スパン、%3 部材を変更")
                                  .arg(Kg(FrameSteelMassKg(before)), Kg(FrameSteelMassKg(st)))
                                  .arg(ChangedMemberCount(before, st)));
    }

    // The designations of the rows around the chosen one, the chosen one selected. A chosen
    // row outside the catalogue leaves the selector showing no entry.
    void FillSelector(const QString& name, const CatalogueTexts& names, int chosenRow)
    {
        auto& combo = Need<QComboBox>(name);
        for (int r : SelectorRows(chosenRow)) combo.addItem(QString::fromStdString(Entry(names, r)));
        const auto position = SelectorPosition(chosenRow);
        combo.setCurrentIndex(position ? *position : -1);
    }

    // A value that is not finite has no text: its box is emptied rather than left showing
    // the value of an earlier check.
    void SetValue(const QString& name, const std::optional<std::string>& text)
    {
        Need<QLineEdit>(name).setText(text ? QString::fromStdString(*text) : QString());
    }

    // A choice in a selector stores the row at once; the values follow only on a re-check.
    void ChooseGirder(int item)
    {
        RunStep([&] {
            DesignState& st = context().state;
            const int row = FindGirderRow(st, Need<QComboBox>(Name("Combo1", item)).currentText().toStdString());
            if (row != 0) Entry(st.girderSectionIndex, StoryOfSelectorItem(item)) = static_cast<std::int16_t>(row);
            if (row != 0) context().rowsOrigin = RowsOrigin::HandChange;
        });
        MarkMembers();
        ShowSteelMass();
    }

    void ChooseColumn(int item)
    {
        RunStep([&] {
            DesignState& st = context().state;
            const int row = FindColumnRow(st, Need<QComboBox>(Name("Combo2", item)).currentText().toStdString());
            if (row != 0) Entry(st.columnSectionIndex, StoryOfSelectorItem(item)) = static_cast<std::int16_t>(row);
            if (row != 0) context().rowsOrigin = RowsOrigin::HandChange;
        });
        MarkMembers();
        ShowSteelMass();
    }

    // "変更後　再計算": the checks on the rows as they now stand, then the values; the row
    // layout stays.
    void Recheck()
    {
        RunStep([&] { CheckSections(context().state); });
        ShowResults();
    }

    void GoBackTo(const QString& screen)
    {
        AppContext& ctx = context();
        ctx.screens.Hide(screens::kResult);
        ctx.screens.Show(screen);
    }

    // "終了": the three main screens discarded, the start screen finished and modal.
    void End()
    {
        AppContext& ctx = context();
        RunSteps({[&] { CloseReportChannel(ctx); },
                  [&] { ctx.screens.Unload(screens::kResult); },
                  [&] { ctx.screens.Unload(screens::kLoadInput); },
                  [&] { ctx.screens.Unload(screens::kScaleInput); },
                  [&] { SetStartFinishedState(ctx); },
                  [&] { ctx.screens.ShowModal(screens::kStart); }});
    }

    QString saidBy_;               // the command whose note the steel-mass line shows
    QColor valueInk_{0, 0, 0};     // the value boxes' own text colour
    QColor selectorInk_{0, 0, 0};  // the selectors' own text colour
};

}  // namespace

TAVRO_REGISTER_SCREEN(ResultScreen, "Form3", ScreenPriority::Real)

// Nothing to close: the text export writes each file whole and keeps no file open between commands.
void CloseReportChannel(AppContext&) {}

}  // namespace tavro
