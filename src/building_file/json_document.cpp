// JSON syntax layer of the input: faults of the bounded reading located and worded.
#include "building_file/json_document.h"

#include "building_file/bounded_json.h"

namespace tavro {
namespace {

// Line and column (in characters, both from 1) of the byte at offset `byte` (1-based) of text.
std::string Position(std::string_view text, std::size_t byte)
{
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {  // count characters, not UTF-8 continuation bytes
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's reason without its exception prefix and position.
std::string SyntaxReason(const std::string& what)
{
    // Everything up to the first ": " after "column " is cut off; a message without that shape is
    // kept whole.
    const std::size_t column = what.find("column ");
    const std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string MemberPath(std::string_view parent, std::string_view key)
{
    // An empty parent is the document root, so top-level keys come out bare ("roof") and nested
    // ones dotted ("wind.V0").
    std::string path(parent);
    if (!path.empty()) path += '.';
    path += key;
    return path;
}

std::string ElementPath(std::string_view parent, std::size_t index)
{
    return std::string(parent) + '[' + std::to_string(index) + ']';
}

JsonDocument ReadJsonDocument(std::string_view text)
{
    JsonDocument doc;
    try {
        BoundedJson parsed = ParseBoundedJson(text);
        // A duplicate key is located by its path, which names the object it sits in; the other
        // faults carry a byte offset turned into line and column.
        switch (parsed.fault) {
        case JsonFault::None:
            doc.value = std::move(parsed.value);
            doc.ok = true;
            break;
        case JsonFault::DuplicateKey:
            doc.where = parsed.path;
            doc.message = "key given more than once";
            break;
        case JsonFault::Syntax:
            doc.where = Position(text, parsed.byte);
            doc.message = "malformed JSON: " + SyntaxReason(parsed.message);
            break;
        case JsonFault::NulByte:
            doc.where = Position(text, parsed.byte);
            doc.message = "malformed JSON: a NUL byte";
            break;
        case JsonFault::NumberTooLarge:
            doc.where = Position(text, parsed.byte);
            doc.message = "number out of range: " + parsed.message;
            break;
        case JsonFault::TooDeep:
            doc.where = Position(text, parsed.byte);
            doc.message = "入れ子が深すぎます (arrays and objects nest at most " + std::to_string(kMaxJsonDepth) + " levels deep)";
            break;
        }
    } catch (const std::exception& e) {
        // An exception from the parse itself leaves where empty, so this fault is reported without
        // a location.
        doc.message = std::string("cannot be read as JSON: ") + e.what();
    }
    return doc;
}

}  // namespace tavro
