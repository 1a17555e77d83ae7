// JSON syntax layer of the input: parse, locate syntax errors, refuse duplicate keys.
#include "building_file/json_document.h"

#include <set>
#include <vector>

namespace tavro {
namespace {

using Json = nlohmann::ordered_json;
using Event = Json::parse_event_t;

struct DuplicateKey {
    std::string path;
};

// Where the parser stands: one frame per open object or array.
class PathTracker {
public:
    void Event(Event event, const Json& parsed)
    {
        switch (event) {
        case Event::object_start: frames_.push_back({false, 0, {}, {}}); break;
        case Event::array_start: frames_.push_back({true, 0, {}, {}}); break;
        case Event::key: {
            Frame& top = frames_.back();
            top.key = parsed.is_string() ? parsed.get<std::string>() : std::string();
            if (!top.keys.insert(top.key).second) throw DuplicateKey{Path()};
            break;
        }
        case Event::object_end:
        case Event::array_end:
            frames_.pop_back();
            CountElement();
            break;
        case Event::value: CountElement(); break;
        }
    }

private:
    struct Frame {
        bool array;
        std::size_t index;  // arrays: elements completed so far
        std::string key;    // objects: the key in hand
        std::set<std::string> keys;
    };

    void CountElement()
    {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }

    std::string Path() const
    {
        std::string path;
        for (const Frame& f : frames_) path = f.array ? ElementPath(path, f.index) : MemberPath(path, f.key);
        return path;
    }

    std::vector<Frame> frames_;
};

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
    const std::size_t column = what.find("column ");
    const std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string MemberPath(std::string_view parent, std::string_view key)
{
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
    PathTracker tracker;
    try {
        doc.value = Json::parse(
            text.begin(), text.end(),
            [&tracker](int, Event event, Json& parsed) {
                tracker.Event(event, parsed);
                return true;
            });
        doc.ok = true;
    } catch (const DuplicateKey& duplicate) {
        doc.where = duplicate.path;
        doc.message = "key given more than once";
    } catch (const nlohmann::json::parse_error& e) {
        doc.where = Position(text, e.byte);
        doc.message = "malformed JSON: " + SyntaxReason(e.what());
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond the range of a double; the parser names it but not its place.
        const std::string what = e.what();
        const std::size_t open = what.find('\'');
        const std::size_t close = what.rfind('\'');
        const std::string number = open < close ? what.substr(open + 1, close - open - 1) : std::string();
        const std::size_t at = number.empty() ? std::string_view::npos : text.find(number);
        doc.where = at == std::string_view::npos ? std::string() : Position(text, at + 1);
        doc.message = "number out of range: " + (number.empty() ? what : number);
    } catch (const std::exception& e) {
        doc.message = std::string("cannot be read as JSON: ") + e.what();
    }
    return doc;
}

}  // namespace tavro
