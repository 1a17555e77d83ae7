// The finish and use lists of the load input screen with the loads (t/m2) and report
// labels behind each item. The list order here is the order on the screen.
#pragma once

#include <span>
#include <string_view>

namespace tavro {

struct FinishItem {
    std::string_view text;   // list item text, recognised by exact comparison
    double deadLoad;         // t/m2
    std::string_view label;  // report label: 9 columns for roofs, 7 for floors
};

struct UseItem {
    std::string_view text;
    double frameLiveLoad;    // t/m2, frame design
    double seismicLiveLoad;  // t/m2, seismic weight
    std::string_view label;  // report label, 6 columns
    bool special;            // "特殊荷重": the loads come from the typed special load
};

inline constexpr std::string_view kSpecialLoadItem = "特殊荷重";
inline constexpr double kImpactFactor = 2.001;  // applied to a net special load for frame design

std::span<const FinishItem> RoofFinishes();
std::span<const UseItem> RoofUses();
std::span<const FinishItem> FloorFinishes();
std::span<const UseItem> FloorUses();

// Initial choices of the lists.
inline constexpr std::string_view kInitialFinish = "デッキPL (コンクリート50mm)";
inline constexpr std::string_view kInitialRoofUse = "歩行用";
inline constexpr std::string_view kInitialFloorUse = "事務所";

// First item whose text equals text exactly, or nullptr.
const FinishItem* FindFinish(std::span<const FinishItem> list, std::string_view text);
const UseItem* FindUse(std::span<const UseItem> list, std::string_view text);

}  // namespace tavro
