// The result screen Form3: its layout table, and the end step it shares with the text export.
#pragma once

#include "ui/control_table.h"

namespace tavro {

struct AppContext;

// Form3's commands as designed, by what they do (the layout keeps the designed names).
inline constexpr const char* kRecheckCommand = "Command1";      // 変更後　再計算
inline constexpr const char* kPrintGothicCommand = "Command2";  // ■印刷■MSｺﾞｼｯｸ
inline constexpr const char* kEndCommand = "Command3";          // 終了
inline constexpr const char* kPrintMinchoCommand = "Command4";  // ■印刷■MS明朝
inline constexpr const char* kTextOutputCommand = "Command5";   // ﾃｷｽﾄ出力
inline constexpr const char* kChangeLoadsCommand = "Command6";  // 荷重条件の変更
inline constexpr const char* kChangeScaleCommand = "Command7";  // 規模条件の変更
inline constexpr const char* kStartEditorCommand = "Command8";  // メモ帳起動
inline constexpr const char* kEditReportCommand = "Command9";   // 編　　集

// Controls added to Form3's design: the optimiser's command and the steel-mass label.
inline constexpr const char* kOptimiseCommand = "CommandOptimise";
inline constexpr const char* kSteelMassLabel = "LabelSteelMass";
// The design conditions other than the defaults, in one line (empty under the defaults).
inline constexpr const char* kConditionsLabel = "LabelConditions";
// And the command that saves the building on screen as a building file.
inline constexpr const char* kSaveInputCommand = "CommandSaveInput";
// And the command that opens the dialog of the design limits and the column tiers.
inline constexpr const char* kLimitsCommand = "CommandLimits";
// And the command that opens the help at the result screen's page.
inline constexpr const char* kResultHelpCommand = "CommandHelp";
// The steel-mass label is also where the screen says what its last command did ("最適断面",
// the calculation document's "PDF保存"), in place of the plain mass until the next change.

// Form3's controls as designed, positions converted from points (1 pt = 20 layout units).
ScreenLayout ResultLayout();

// Closes the text-report channel that reportChannel names, ignoring a channel that is not
// open. The text export writes each report file whole, so no channel is ever left open.
void CloseReportChannel(AppContext& context);

}  // namespace tavro
