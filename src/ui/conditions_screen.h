// The dialog of the design conditions (設計条件), opened modal from the scale input screen:
// seismic zone and soil, route and C0, snow, wind, steel grades and the live-load units,
// checked field by field. What it sets is kept in the design state and in building files.
#pragma once

#include <QString>

namespace tavro {

inline const QString kConditionsScreen = QStringLiteral("s_conditions");

// The command of the scale input screen that opens it, in the free corner under the span count.
inline constexpr const char* kConditionsCommand = "CommandConditions";

// Its fields, top to bottom.
inline constexpr const char* kZoneBox = "TextZone";
inline constexpr const char* kSoilList = "ComboSoil";
inline constexpr const char* kRouteList = "ComboRoute";
inline constexpr const char* kC0Box = "TextC0";
inline constexpr const char* kDiaphragmList = "ComboDiaphragm";
inline constexpr const char* kSnowDepthBox = "TextSnowDepth";
inline constexpr const char* kSnowWeightBox = "TextSnowWeight";
inline constexpr const char* kHeavySnowList = "ComboHeavySnow";
inline constexpr const char* kWindSpeedBox = "TextWindSpeed";
inline constexpr const char* kRoughnessList = "ComboRoughness";
inline constexpr const char* kGirderGradeList = "ComboGirderGrade";
inline constexpr const char* kColumnGradeList = "ComboColumnGrade";
inline constexpr const char* kLiveLoadUnitList = "ComboLiveLoadUnits";
inline constexpr const char* kConditionsOkCommand = "Command1";      // Ｏ Ｋ  [Enter]
inline constexpr const char* kConditionsCancelCommand = "Command2";  // 中 止  [Esc]

inline const QString kConditionsMessageCaption = QStringLiteral("設計条件の入力");

}  // namespace tavro
