// Texts and selector rows of the result screen.
#include "ui/result_screen_values.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/design_state.h"
#include "report/number_pattern.h"

namespace tavro {
namespace {

constexpr int kRowsBefore = 1;  // the selector offers one row before the chosen one
constexpr int kRowsAfter = 2;   // and two after it

constexpr std::array<const char*, 7> kLevelLabels = {"RＦ", "7Ｆ", "6Ｆ", "5Ｆ", "4Ｆ", "3Ｆ", "2Ｆ"};
constexpr const char* kLowRoofLabel = "RF";

// Takes a long long so that SelectorRows can test chosenRow - 1 and chosenRow + 2 without int
// overflow, even at the ends of the int range.
bool IsCatalogueRow(long long row) { return row >= 1 && row <= kCatalogueRows; }

}  // namespace

std::vector<int> SelectorRows(int chosenRow)
{
    std::vector<int> rows;
    // Walks from one row before the chosen row to two after it and keeps only the catalogue rows;
    // for chosen row 1 it tries 0..3 and keeps 1, 2, 3.
    for (long long row = static_cast<long long>(chosenRow) - kRowsBefore;
         row <= static_cast<long long>(chosenRow) + kRowsAfter; ++row) {
        if (IsCatalogueRow(row)) rows.push_back(static_cast<int>(row));
    }
    return rows;
}

std::optional<int> SelectorPosition(int chosenRow)
{
    if (!IsCatalogueRow(chosenRow)) return std::nullopt;
    // Only the lower bound can drop rows in front of the chosen one, so the position is how many
    // of them survive: chosen 5 gives 5 - 4 = 1, and chosen 1 gives 1 - max(1, 0) = 0.
    return chosenRow - std::max(1, chosenRow - kRowsBefore);
}

std::string ResultLevelLabel(int row, int storyCount)
{
    if (row < 0 || row >= static_cast<int>(kLevelLabels.size())) return {};
    // For 5 stories, row 2 reads "RF" instead of "5Ｆ"; the other rows keep their table labels.
    if (storyCount < kMaxStories && row == 7 - storyCount) return kLowRoofLabel;
    return kLevelLabels[static_cast<std::size_t>(row)];
}

std::optional<std::string> WholePartText(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    return FormatPattern("0", std::floor(value));
}

std::optional<std::string> RatioText(double value) { return FormatPattern("0.##0", value); }

}  // namespace tavro
