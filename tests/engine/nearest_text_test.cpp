// The list text nearest to a text that is in no list, over the load screen's real lists.
#include "engine/nearest_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/load_tables.h"

namespace tavro {
namespace {

// Collects each item's text in list order, so the order of the views matches the list; the tie
// case below depends on that order.
template <typename Item>
std::vector<std::string_view> Texts(std::span<const Item> list)
{
    std::vector<std::string_view> texts;
    for (const Item& item : list) texts.push_back(item.text);
    return texts;
}

TEST(NearestText, NamesTheListTextTheUserMostLikelyMeant)
{
    // The lists are built once, and each case points at one of them rather than copying it.
    const std::vector<std::string_view> floorUses = Texts(FloorUses());
    const std::vector<std::string_view> roofUses = Texts(RoofUses());
    const std::vector<std::string_view> floorFinishes = Texts(FloorFinishes());
    struct Case {
        const char* what;
        const std::vector<std::string_view>* list;
        std::string text;
        std::optional<std::string_view> nearest;
    };
    // Full-width blanks, brackets, letters and digits should land on their half-width list forms,
    // and a missing blank or one wrong character still finds its text. A text too far from every
    // entry, or as near to two entries as "集会室" is here, gives no answer. An empty text gives none
    // as well, as does a floor use looked up in the roof list.
    const Case cases[] = {
        {"full-width blank for the two half-width ones", &floorUses, "教　室", "教  室"},
        {"the other use with blanks", &floorUses, "店　舗", "店  舗"},
        {"blanks left out", &floorUses, "教室", "教  室"},
        {"one character wrong", &floorUses, "事務室", "事務所"},
        {"full-width brackets", &floorUses, "集会室（その他）", "集会室(その他)"},
        {"full-width letters and digits", &floorFinishes, "デッキＰＬ （コンクリート５０ｍｍ）", "デッキPL (コンクリート50mm)"},
        {"lower case, no blank", &floorFinishes, "デッキpl(コンクリート50mm)", "デッキPL (コンクリート50mm)"},
        {"another thickness", &floorFinishes, "コンクリートスラブ200mm", "コンクリートスラブ150mm"},
        {"ties go to the earlier list text", &roofUses, "歩行", "非歩行"},
        {"a broken byte counts as one character", &floorUses, "\xff教室", "教  室"},
        {"too far from every text", &floorUses, "office", std::nullopt},
        {"equally far from two texts, and far", &floorUses, "集会室", std::nullopt},
        {"empty text", &roofUses, "", std::nullopt},
        {"a floor use on the roof", &roofUses, "事務所", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto nearest = NearestText(*c.list, c.text);
        // value_or turns both sides into plain text, so a missing answer and a present one compare
        // in one assertion and print readably.
        EXPECT_EQ(nearest.value_or("(none)"), c.nearest.value_or("(none)")) << c.what;
    }
}

}  // namespace
}  // namespace tavro
