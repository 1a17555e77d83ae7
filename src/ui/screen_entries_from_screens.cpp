// Reading the input screens into ScreenEntries.
#include "ui/screen_entries_from_screens.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/app_context.h"
#include "ui/load_input.h"
#include "ui/scale_input.h"
#include "ui/screen_names.h"

namespace tavro {
namespace {

// Calls ScreenManager::Control, which loads the screen first when it is not loaded yet. It returns
// the combo's current text, or an empty string when the screen name is unknown or it has no
// QComboBox of that name.
std::string ComboText(AppContext& context, const QString& screen, const std::string& name)
{
    auto* combo = context.screens.Control<QComboBox>(screen, QString::fromStdString(name));
    return combo ? combo->currentText().toStdString() : std::string();
}

// Works like ComboText but for a QLineEdit's text. A missing screen or control gives an empty
// string, not an error.
std::string BoxText(AppContext& context, const QString& screen, const std::string& name)
{
    auto* box = context.screens.Control<QLineEdit>(screen, QString::fromStdString(name));
    return box ? box->text().toStdString() : std::string();
}

}  // namespace

ScreenEntries ReadScreenEntries(AppContext& context)
{
    ScreenEntries entries;
    entries.storyCount = ComboText(context, screens::kScaleInput, "Combo1");
    // Stories are numbered 1 to kMaxStories inclusive, and k is used directly as the index, so
    // index 0 of storyHeights is never filled here.
    for (int k = 1; k <= kMaxStories; ++k) {
        entries.storyHeights[k] = ScaleInputText(context, StoryHeightItem(k)).toStdString();
    }
    entries.spanCalcDirection = ScaleInputText(context, kCalcSpanItem).toStdString();
    entries.spanShortDirection = ScaleInputText(context, kShortSpanItem).toStdString();
    entries.shortSideSpanCount = ScaleInputText(context, kSpanCountItem).toStdString();
    // A set (truthy) context.extraColumnGrade takes precedence over the grade chosen on the scale
    // screen.
    entries.gradeChoice = context.extraColumnGrade ? context.extraColumnGrade : ScaleInputGradeChoice(context);
    for (int k = 1; k <= kMaxStories; ++k) {
        // A story level is not its row on the load screen. LoadRowOfLevel gives the row, and
        // ArrayName builds each control name from a base name and that row, so level k reads
        // Combo1, Combo2 and Text5 of one row.
        const int row = LoadRowOfLevel(k);
        entries.levels[k] = {ComboText(context, screens::kLoadInput, ArrayName("Combo1", row)),
                             ComboText(context, screens::kLoadInput, ArrayName("Combo2", row)),
                             BoxText(context, screens::kLoadInput, ArrayName("Text5", row))};
    }
    return entries;
}

}  // namespace tavro
