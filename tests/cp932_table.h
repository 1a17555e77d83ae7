// glibc's table of code page 932 (tests/os_files/fixtures/cp932_table.txt) for the tests: the
// bytes of every character it writes, and Shift-JIS read back as UTF-8 the same on every system
// (an ASCII byte is itself; where several characters share bytes, the one glibc reads them as,
// the highest).
#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace tavro::test {

inline std::string Utf8Of(char32_t c)
{
    std::string s;
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

// Every character glibc writes, with its bytes (none for the tag characters it drops).
inline const std::map<char32_t, std::string>& GlibcCp932Bytes()
{
    static const std::map<char32_t, std::string> bytesOf = [] {
        std::map<char32_t, std::string> table;
        std::ifstream in(TAVRO_CP932_TABLE);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string point;
            std::string hex;
            fields >> point >> hex;
            std::string bytes;
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
                bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            }
            table[static_cast<char32_t>(std::stoul(point, nullptr, 16))] = bytes;
        }
        return table;
    }();
    return bytesOf;
}

// Bytes to the character glibc reads them as.
inline const std::map<std::string, char32_t>& Cp932Characters()
{
    static const std::map<std::string, char32_t> characters = [] {
        std::map<std::string, char32_t> table;
        for (const auto& [c, bytes] : GlibcCp932Bytes()) {
            if (bytes.empty()) continue;
            auto [at, added] = table.emplace(bytes, c);
            const bool ascii = bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 0x80;
            if (!added && !(ascii && at->second < 0x80) && c > at->second) at->second = c;
        }
        return table;
    }();
    return characters;
}

// Nothing when the bytes are not code page 932.
inline std::optional<std::string> FromCp932(const std::string& bytes)
{
    const std::map<std::string, char32_t>& characters = Cp932Characters();
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
        const auto found = characters.find(bytes.substr(at, length));
        if (found == characters.end()) return std::nullopt;
        text += Utf8Of(found->second);
        at += length;
    }
    return text;
}

}  // namespace tavro::test
