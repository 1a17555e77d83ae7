// The dialog of the design limits (判定基準), opened modal from the result screen: the limits
// the result screen judges by and the column tiers of its optimiser, checked field by field.
#pragma once

#include <QString>

#include "engine/design_limits.h"

namespace tavro {

inline const QString kLimitsScreen = QStringLiteral("s_limits");

// Its controls: one box per design limit (kDesignLimits order), the least width-thickness
// rank, the column tiers, and the two buttons.
QString LimitBoxName(LimitId id);
inline constexpr const char* kMinRankList = "Combo1";
inline constexpr const char* kColumnTiersBox = "Text2";
inline constexpr const char* kLimitsOkCommand = "Command1";      // Ｏ Ｋ  [Enter]
inline constexpr const char* kLimitsCancelCommand = "Command2";  // 中 止  [Esc]

// What a refused field's message says, by the field's name ("層間変形角").
inline const QString kLimitsMessageCaption = QStringLiteral("判定基準の入力");
inline const QString kColumnTiersField = QStringLiteral("柱の段の階数");

}  // namespace tavro
