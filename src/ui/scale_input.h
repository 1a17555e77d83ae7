// The scale input screen Form1: its layout, and what other screens read from it.
#pragma once

#include <QString>
#include <optional>

#include "ui/control_table.h"

namespace tavro {

struct AppContext;

ScreenLayout ScaleInputLayout();

// The command added to Form1's design that opens a building file.
inline constexpr const char* kOpenFileCommand = "CommandOpenFile";

// Items of Form1's Text1 array: story k's height is item 8 - k; then the spans.
inline constexpr int kCalcSpanItem = 8;
inline constexpr int kShortSpanItem = 9;
inline constexpr int kSpanCountItem = 10;
inline int StoryHeightItem(int story) { return 8 - story; }

// The text of Form1's Text1(item) (loading Form1 if needed); empty when there is none.
QString ScaleInputText(AppContext& context, int item);

// Sets columnBaseType from Form1's base options, the fixed one first, then the pinned one
// (2 fixed, 1 pinned), and returns the text the base boxes then show ("固定" or "ピン");
// nothing when neither option is selected.
std::optional<QString> ApplyColumnBaseChoice(AppContext& context);

// Steel grade choice of Form1: 0 STKR400, 1 BCR295, 2 unknown; nothing when none is selected.
std::optional<int> ScaleInputGradeChoice(AppContext& context);

}  // namespace tavro
