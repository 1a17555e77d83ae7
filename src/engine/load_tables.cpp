// Load list data.
#include "engine/load_tables.h"

#include <array>

namespace tavro {
namespace {

// Each item holds the screen text, its dead load in t/m2 and the report label.
constexpr std::array<FinishItem, 5> kRoofFinishes{{
    {"折版・ルーフデッキ等", 0.08, "屋根=折版"},
    {"ＡＬＣ版・木造小屋組", 0.18, "屋根=ALC "},
    {"デッキPL (コンクリート50mm)", 0.30, "屋根=ﾃﾞｯｷ"},
    {"合成スラブ (コンクリート80mm)", 0.40, "屋根=合成"},
    {"コンクリートスラブ150mm", 0.51, "屋根=ｽﾗﾌﾞ"},
}};

// The special item carries zero loads and sets special, since its loads come from the typed
// special load.
constexpr std::array<UseItem, 3> kRoofUses{{
    {"非歩行", 0.07, 0.03, "非歩行", false},
    {"歩行用", 0.13, 0.06, "歩行用", false},
    {"特殊荷重", 0, 0, "特  殊", true},
}};

constexpr std::array<FinishItem, 4> kFloorFinishes{{
    {"ＡＬＣ版・木造床組", 0.18, "床=ALC "},
    {"デッキPL (コンクリート50mm)", 0.30, "床=ﾃﾞｯｷ"},
    {"合成スラブ (コンクリート80mm)", 0.40, "床=合成"},
    {"コンクリートスラブ150mm", 0.51, "床=ｽﾗﾌﾞ"},
}};

constexpr std::array<UseItem, 8> kFloorUses{{
    {"居住室", 0.13, 0.06, "居住室", false},
    {"事務所", 0.18, 0.08, "事務所", false},
    {"教  室", 0.21, 0.11, "教  室", false},
    {"店  舗", 0.24, 0.13, "店  舗", false},
    {"集会室(固定席)", 0.27, 0.16, "集会室", false},
    {"集会室(その他)", 0.33, 0.21, "集会室", false},
    {"駐車場", 0.40, 0.20, "駐車場", false},
    {"特殊荷重", 0, 0, "特  殊", true},
}};

// Linear scan by exact text equality, so within one list the first match wins; no match gives
// nullptr.
template <typename Item>
const Item* FindItem(std::span<const Item> list, std::string_view text)
{
    for (const Item& item : list) {
        if (item.text == text) return &item;
    }
    return nullptr;
}

}  // namespace

// The spans view static arrays and stay valid for the life of the program.
std::span<const FinishItem> RoofFinishes() { return kRoofFinishes; }
std::span<const UseItem> RoofUses() { return kRoofUses; }
std::span<const FinishItem> FloorFinishes() { return kFloorFinishes; }
std::span<const UseItem> FloorUses() { return kFloorUses; }

const FinishItem* FindFinish(std::span<const FinishItem> list, std::string_view text) { return FindItem(list, text); }
const UseItem* FindUse(std::span<const UseItem> list, std::string_view text) { return FindItem(list, text); }

}  // namespace tavro
