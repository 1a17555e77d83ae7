// Reading the calculator's input text as one JSON document: syntax errors, a NUL byte and
// nesting deeper than kMaxJsonDepth come back with line and column, and a key written twice
// in one object is refused with its path.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tavro {

struct JsonDocument {
    bool ok = false;
    nlohmann::ordered_json value;  // keys in the order they were written
    std::string where;             // on failure: "line 3, column 5" (the last character read, in
                                   // characters) or the path of a duplicate key
    std::string message;           // on failure: what is wrong
};

JsonDocument ReadJsonDocument(std::string_view text);

// "storyHeights[2]", "floors[0].use": the path syntax of every input message.
std::string MemberPath(std::string_view parent, std::string_view key);
std::string ElementPath(std::string_view parent, std::size_t index);

}  // namespace tavro
