// JSON written by hand, one member per line: numbers in their shortest round-trip form,
// objects and arrays indented two spaces a level. What the record and its parts write with.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "building_file/shortest_number.h"

namespace tavro::cli {

// A member with its value already written as JSON text.
using Member = std::pair<const char*, std::string>;

inline std::string Number(double v) { return JsonNumber(v); }
inline std::string Number(const std::optional<double>& v) { return v ? JsonNumber(*v) : std::string("null"); }
inline std::string Integer(int v) { return std::to_string(v); }
inline std::string Boolean(bool v) { return v ? "true" : "false"; }
inline std::string Text(const std::string& v)
{
    return nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

inline std::string Indent(int depth) { return std::string(static_cast<std::size_t>(2 * depth), ' '); }

// An object whose members sit at depth + 1; nested values were written for that depth.
inline std::string Object(const std::vector<Member>& members, int depth)
{
    std::string text = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += Indent(depth + 1) + "\"" + members[i].first + "\": " + members[i].second;
        text += i + 1 < members.size() ? ",\n" : "\n";
    }
    return text + Indent(depth) + "}";
}

// An array of objects (or other values) one per line at depth + 1.
inline std::string Array(const std::vector<std::string>& items, int depth)
{
    if (items.empty()) return "[]";
    std::string text = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += Indent(depth + 1) + items[i];
        text += i + 1 < items.size() ? ",\n" : "\n";
    }
    return text + Indent(depth) + "]";
}

inline std::string Numbers(const std::vector<double>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + Number(values[i]);
    return text + "]";
}

// An array of items each written by write(item, depth + 1).
template <typename Item, typename Write>
std::string Items(const std::vector<Item>& items, Write write, int depth)
{
    std::vector<std::string> texts;
    for (const Item& item : items) texts.push_back(write(item, depth + 1));
    return Array(texts, depth);
}

}  // namespace tavro::cli
