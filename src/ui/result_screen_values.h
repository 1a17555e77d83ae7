// What the result screen Form3 writes into its boxes and selectors: the catalogue rows a
// selector offers, the level label of a row, and the texts of the check values.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavro {

// Rows of the frame diagram: row k (0 = top) carries story 7 - k; selectors count 1..7.
inline int StoryOfResultRow(int row) { return 7 - row; }
inline int ResultRowOfStory(int story) { return 7 - story; }
inline int SelectorItemOfStory(int story) { return 8 - story; }
inline int StoryOfSelectorItem(int item) { return 8 - item; }
// The joint on top of story s is shown in Text5 item 6 - s.
inline int JointItemOfStory(int story) { return 6 - story; }

// The catalogue rows a selector holds for chosen row g: g - 1, g, g + 1, g + 2, those
// within 1..42, in that order (at most four).
std::vector<int> SelectorRows(int chosenRow);

// Position of the chosen row in SelectorRows(chosenRow); nothing when the chosen row is no
// catalogue row (the selector then shows no entry).
std::optional<int> SelectorPosition(int chosenRow);

// Level label of row k for n stories: "RＦ", "7Ｆ" ... "2Ｆ" for rows 0..6, except the roof
// row 7 - n of a building lower than seven stories, which reads "RF".
std::string ResultLevelLabel(int row, int storyCount);

// The whole part (rounded down) written without decimals: 85.6 -> "85". Nothing for a value
// that is not finite.
std::optional<std::string> WholePartText(double value);

// A ratio with "0.##0": 1.0523 -> "1.052", 0.9 -> "0.900". Nothing for a value that is not finite.
std::optional<std::string> RatioText(double value);

}  // namespace tavro
