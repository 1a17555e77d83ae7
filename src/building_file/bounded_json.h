// JSON text read into a document without recursion per level: nesting deeper than a limit,
// a key written twice in one object and a raw NUL byte stop the reading where they stand.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tavro {

// A building file is three levels deep (the object, "floors", a floor); far deeper text is
// refused before it is built.
inline constexpr std::size_t kMaxJsonDepth = 64;

enum class JsonFault {
    None,
    Syntax,         // the parser's reason in message
    NumberTooLarge, // beyond a double; the number (shortened) in message
    TooDeep,        // an array or object opened inside kMaxJsonDepth others
    DuplicateKey,   // path names the key
    NulByte,        // a raw NUL byte, which the parser would take for the end of the text
};

struct BoundedJson {
    JsonFault fault = JsonFault::None;
    nlohmann::ordered_json value;  // keys in the order they were written; null on a fault
    std::size_t byte = 0;          // on a fault other than DuplicateKey: 1-based offset where it stands
    std::string path;              // DuplicateKey: "floors[1].use"
    std::string message;           // Syntax, NumberTooLarge: the parser's reason, at most a line long
};

BoundedJson ParseBoundedJson(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

}  // namespace tavro
