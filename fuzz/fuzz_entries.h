// Turns fuzz bytes into the texts of the two input screens, and the sections a user then picks
// on the result screen: one field per line in the order below; missing lines are empty.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/screen_entries.h"

namespace tavro::fuzz {

// Line by line:
//    1      story-count text
//    2      column base type: the first byte minus '0' (1 pin, 2 fixed, anything else too)
//    3      grade choice: empty = no option selected, else the first byte minus '0'
//    4..10  heights of stories 1..7
//   11..13  span L, span B, short-side span count m
//   14..34  levels 1..7, three lines each: finish item, use item, special load
//   35..48  rows picked afterwards for the girders, then the columns, of stories 1..7: any
//           16-bit integer, even outside the catalogue; empty or unreadable = not picked
struct FuzzBuilding {
    ScreenEntries entries;
    std::int16_t columnBaseType = 0;
    IndexedArray<std::optional<std::int16_t>, 1, 7> pickedGirderRows;
    IndexedArray<std::optional<std::int16_t>, 1, 7> pickedColumnRows;

    bool picksSections() const
    {
        for (int k = 1; k <= 7; ++k) {
            if (pickedGirderRows[k] || pickedColumnRows[k]) return true;
        }
        return false;
    }
};

inline FuzzBuilding DecodeBuilding(std::string_view data)
{
    FuzzBuilding b;
    ScreenEntries& e = b.entries;
    auto next = [&]() -> std::string_view {
        if (data.empty()) return {};
        const std::size_t end = data.find('\n');
        const std::string_view line = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
        return line;
    };
    auto firstDigit = [](std::string_view line) { return static_cast<int>(static_cast<unsigned char>(line[0])) - '0'; };
    auto row = [](std::string_view line) -> std::optional<std::int16_t> {
        std::int16_t value = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc{} || end == line.data()) return std::nullopt;
        return value;
    };

    e.storyCount = next();
    if (const std::string_view base = next(); !base.empty()) {
        b.columnBaseType = static_cast<std::int16_t>(firstDigit(base));
    }
    if (const std::string_view grade = next(); !grade.empty()) e.gradeChoice = firstDigit(grade);
    for (int k = 1; k <= 7; ++k) e.storyHeights[k] = next();
    e.spanCalcDirection = next();
    e.spanShortDirection = next();
    e.shortSideSpanCount = next();
    for (int k = 1; k <= 7; ++k) {
        e.levels[k].finish = next();
        e.levels[k].use = next();
        e.levels[k].specialLoad = next();
    }
    for (int k = 1; k <= 7; ++k) b.pickedGirderRows[k] = row(next());
    for (int k = 1; k <= 7; ++k) b.pickedColumnRows[k] = row(next());
    return b;
}

}  // namespace tavro::fuzz
