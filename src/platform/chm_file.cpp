// Compiled HTML help file reader over chmlib.
#include "platform/chm_file.h"

#include <chm_lib.h>

#include <cstdint>

namespace tavro {
namespace {

// Pages and pictures of a help file are small; anything bigger is not read.
constexpr std::uint64_t kLargestObject = 64u * 1024u * 1024u;

// Code of the default-topic record in the file's "#SYSTEM" data.
constexpr unsigned kSystemDefaultTopic = 2;

// Reads a little-endian 16-bit value at data[at]. The caller ensures that at + 1 lies inside data.
unsigned ReadWord(const std::vector<unsigned char>& data, std::size_t at)
{
    return static_cast<unsigned>(data[at]) | (static_cast<unsigned>(data[at + 1]) << 8);
}

}  // namespace

ChmFile::ChmFile() = default;

ChmFile::~ChmFile() { Close(); }

bool ChmFile::Open(const std::string& path)
{
    // Any file already open is closed first, so a failed Open leaves the reader closed.
    Close();
    if (path.empty()) return false;
    handle_ = chm_open(path.c_str());
    return handle_ != nullptr;
}

void ChmFile::Close()
{
    if (handle_) chm_close(handle_);
    handle_ = nullptr;
}

bool ChmFile::Contains(const std::string& objectPath) const
{
    // Paths longer than CHM_MAX_PATHLEN are refused before chmlib is called.
    if (!handle_ || objectPath.empty() || objectPath.size() > CHM_MAX_PATHLEN) return false;
    chmUnitInfo info{};
    return chm_resolve_object(handle_, objectPath.c_str(), &info) == CHM_RESOLVE_SUCCESS;
}

std::optional<std::vector<unsigned char>> ChmFile::Read(const std::string& objectPath) const
{
    if (!handle_ || objectPath.empty() || objectPath.size() > CHM_MAX_PATHLEN) return std::nullopt;
    chmUnitInfo info{};
    if (chm_resolve_object(handle_, objectPath.c_str(), &info) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    // Objects over kLargestObject (64 MiB) are refused before any memory is allocated for them.
    if (info.length > kLargestObject) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(info.length));
    // An object of length zero gives an empty vector: the object was found, and there is simply
    // nothing to read.
    if (bytes.empty()) return bytes;
    const LONGINT64 got = chm_retrieve_object(handle_, &info, bytes.data(), 0, static_cast<LONGINT64>(info.length));
    // A short read counts as failure, so a caller never gets part of an object.
    if (got != static_cast<LONGINT64>(info.length)) return std::nullopt;
    return bytes;
}

std::optional<std::string> ChmFile::DefaultTopicFromSystemData() const
{
    const auto system = Read("/#SYSTEM");
    if (!system) return std::nullopt;
    const std::vector<unsigned char>& data = *system;
    // A version word of four bytes, then records: code (2 bytes), length (2 bytes), data.
    std::size_t at = 4;
    // Each record needs four header bytes; when fewer are left, the walk stops.
    while (at + 4 <= data.size()) {
        const unsigned code = ReadWord(data, at);
        const std::size_t length = ReadWord(data, at + 2);
        const std::size_t begin = at + 4;
        // A record whose length runs past the end stops the walk. Here begin <= data.size(), so
        // the subtraction cannot wrap.
        if (length > data.size() - begin) break;
        if (code == kSystemDefaultTopic) {
            std::string topic(data.begin() + static_cast<std::ptrdiff_t>(begin),
                              data.begin() + static_cast<std::ptrdiff_t>(begin + length));
            // The text is cut at its first NUL. For example, the bytes "index.htm\0\0" give
            // "index.htm".
            if (const auto end = topic.find('\0'); end != std::string::npos) topic.resize(end);
            if (topic.empty()) return std::nullopt;
            // The stored topic may lack the leading "/" or hold "." parts, so it is put into
            // object-path form before Contains checks it.
            return NormaliseObjectPath(topic);
        }
        // A record with any other code is skipped by its length.
        at = begin + length;
    }
    return std::nullopt;
}

std::optional<std::string> ChmFile::DefaultTopic() const
{
    if (!handle_) return std::nullopt;
    // The topic from the system data is used only if the file really holds that object. Otherwise
    // the two common names are tried in order.
    if (auto topic = DefaultTopicFromSystemData(); topic && Contains(*topic)) return topic;
    for (const char* fallback : {"/index.html", "/default.html"}) {
        if (Contains(fallback)) return std::string(fallback);
    }
    return std::nullopt;
}

std::string NormaliseObjectPath(const std::string& path)
{
    // Query and fragment are cut off at the first "?" or "#".
    std::string plain = path.substr(0, path.find_first_of("?#"));
    std::vector<std::string> parts;
    std::size_t at = 0;
    // Uses <= so the part after the last separator, even an empty one, is read too. Both "/" and
    // "\" separate parts.
    while (at <= plain.size()) {
        std::size_t end = plain.find_first_of("/\\", at);
        if (end == std::string::npos) end = plain.size();
        const std::string part = plain.substr(at, end - at);
        if (part == "..") {
            // A ".." at the root is dropped, so the result never climbs above it.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    // No parts left gives the root. For example, "a/.." pushes "a", then pops it, and the result
    // is "/".
    return result.empty() ? std::string("/") : result;
}

}  // namespace tavro
