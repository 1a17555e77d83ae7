// The result screen Form3: its layout table, and the end step it shares with the text export.
#pragma once

#include "ui/control_table.h"

namespace tavro {

struct AppContext;

// Controls added to Form3's design: the optimiser's command and the steel-mass label.
inline constexpr const char* kOptimiseCommand = "CommandOptimise";
inline constexpr const char* kSteelMassLabel = "LabelSteelMass";
// And the command that saves the building on screen as a building file.
inline constexpr const char* kSaveInputCommand = "CommandSaveInput";

// Form3's controls as designed, positions converted from points (1 pt = 20 layout units).
ScreenLayout ResultLayout();

// Closes the text-report channel that reportChannel names, ignoring a channel that is not
// open. The text export writes each report file whole, so no channel is ever left open.
void CloseReportChannel(AppContext& context);

}  // namespace tavro
