// The parser's events built into a document with one frame per open array or object, so
// neither reading nor the faults' paths recurse; every fault stops the parser at once.
#include "building_file/bounded_json.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "building_file/json_document.h"

namespace tavro {
namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t::Container;

constexpr std::size_t kShownTokenChars = 40;  // of a token named in a message

// The end of a long token, its characters whole: a fault stands at the end of what was read.
std::string TokenTail(std::string_view token)
{
    if (token.size() <= kShownTokenChars) return std::string(token);
    std::size_t from = token.size() - kShownTokenChars;
    while (from < token.size() && (static_cast<unsigned char>(token[from]) & 0xC0) == 0x80) ++from;
    return "..." + std::string(token.substr(from));
}

// The start of a long token, its characters whole.
std::string TokenHead(std::string_view token)
{
    if (token.size() <= kShownTokenChars) return std::string(token);
    std::size_t to = kShownTokenChars;
    while (to > 0 && (static_cast<unsigned char>(token[to]) & 0xC0) == 0x80) --to;
    return std::string(token.substr(0, to)) + "... (" + std::to_string(token.size()) + " characters)";
}

// The parser's message with the text it had read shortened to its end.
std::string ShortReason(const std::string& what)
{
    static constexpr std::string_view kLastRead = "; last read: '";
    const std::size_t at = what.find(kLastRead);
    if (at == std::string::npos || what.size() < 2 || what.back() != '\'') return what;
    const std::size_t from = at + kLastRead.size();
    const std::string_view token = std::string_view(what).substr(from, what.size() - 1 - from);
    return what.substr(0, from) + TokenTail(token) + '\'';
}

// 1-based offset of the first array or object opened inside maxDepth others; the text before
// it is valid JSON (the parser got that far), so brackets in strings are all that need care.
std::size_t TooDeepOpening(std::string_view text, std::size_t maxDepth)
{
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        }
    }
    return text.size() + 1;
}

// nlohmann's SAX interface: each event adds to the innermost open container.
class Builder {
public:
    explicit Builder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool v) { return Add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Add(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return Add(Json(v)); }
    bool string(std::string& v) { return Add(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Add(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& k)
    {
        Frame& top = frames_.back();
        if (!top.keys.insert(k).second) {
            top.key = std::move(k);
            result.fault = JsonFault::DuplicateKey;
            result.path = Path();
            return false;
        }
        top.key = std::move(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& e)
    {
        result.byte = position;
        if (e.id == 406) {  // number overflow: the position is just past the number
            result.fault = JsonFault::NumberTooLarge;
            result.byte = position >= lastToken.size() ? position - lastToken.size() + 1 : 1;
            result.message = TokenHead(lastToken);
        } else {
            result.fault = JsonFault::Syntax;
            result.message = ShortReason(e.what());
        }
        return false;
    }

    bool tooDeep = false;
    BoundedJson result;

private:
    struct Frame {
        Json* container;
        std::size_t index = 0;                 // arrays: elements completed so far
        std::string key;                       // objects: the key in hand
        std::unordered_set<std::string> keys;  // objects: keys so far
    };

    // The value's place: the document, the next element, or the member of the key in hand.
    // Members are appended as they come: the key set has refused a second one already.
    Json* Place(Json&& value)
    {
        if (frames_.empty()) {
            result.value = std::move(value);
            return &result.value;
        }
        Frame& top = frames_.back();
        if (top.container->is_array()) {
            auto& elements = top.container->get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        auto& members = static_cast<Members&>(top.container->get_ref<Json::object_t&>());
        members.emplace_back(top.key, std::move(value));
        return &members.back().second;
    }

    void Count()
    {
        if (!frames_.empty() && frames_.back().container->is_array()) ++frames_.back().index;
    }

    bool Add(Json&& value)
    {
        Place(std::move(value));
        Count();
        return true;
    }

    bool Open(Json&& container)
    {
        if (frames_.size() >= maxDepth_) {
            tooDeep = true;
            result.fault = JsonFault::TooDeep;
            return false;
        }
        frames_.push_back(Frame{Place(std::move(container)), 0, {}, {}});
        return true;
    }

    bool Close()
    {
        frames_.pop_back();
        Count();
        return true;
    }

    std::string Path() const
    {
        std::string path;
        for (const Frame& f : frames_) {
            path = f.container->is_array() ? ElementPath(path, f.index) : MemberPath(path, f.key);
        }
        return path;
    }

    std::size_t maxDepth_;
    std::vector<Frame> frames_;
};

}  // namespace

BoundedJson ParseBoundedJson(std::string_view text, std::size_t maxDepth)
{
    // The parser reads a NUL byte as the end of the text and would ignore what follows.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        BoundedJson refused;
        refused.fault = JsonFault::NulByte;
        refused.byte = nul + 1;
        return refused;
    }
    Builder builder(maxDepth);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    BoundedJson result = std::move(builder.result);
    if (builder.tooDeep) result.byte = TooDeepOpening(text, maxDepth);
    if (ok && result.fault == JsonFault::None) return result;
    if (result.fault == JsonFault::None) result.fault = JsonFault::Syntax;  // the parser stopped without a word
    result.value = nullptr;
    return result;
}

}  // namespace tavro
