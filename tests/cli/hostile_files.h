// Files no one writes by hand, for the tests that every reader of building files refuses
// them with a clear reason and keeps running: how each is made and words its refusal holds.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavro::test {

struct HostileFile {
    const char* name;
    std::string content;   // written as it is, unless sparseBytes
    long long sparseBytes;  // > 0: a file of this size with no byte written (it must not be read)
    std::string says;       // follows "PATH: " in the refusal
};

inline std::vector<HostileFile> HostileFiles()
{
    const std::string deepArrays = std::string(100000, '[') + std::string(100000, ']');
    std::string deepObjects;
    for (int i = 0; i < 100000; ++i) deepObjects += "{\"a\":";
    deepObjects += '1' + std::string(100000, '}');
    const std::string building = R"({"storyCount": 1, "storyHeights": [3], "spanCalcDirection": 6, )"
                                 R"("spanShortDirection": 6, "shortSideSpanCount": 2})";
    using namespace std::string_literals;
    return {
        {"deep arrays", deepArrays, 0, "line 1, column 65: 入れ子が深すぎます"},
        {"deep objects", deepObjects, 0, "line 1, column 321: 入れ子が深すぎます"},
        {"ten megabytes of blanks", std::string(10 * 1024 * 1024, ' '), 0, "ファイルが大きすぎます (10 MB、上限 1 MB)"},
        {"two gigabytes, sparse", "", 2LL * 1024 * 1024 * 1024, "ファイルが大きすぎます (2048 MB、上限 1 MB)"},
        {"invalid UTF-8", "{\"roof\": {\"use\": \"\xC3\x28\"}}", 0, "line 1, column 20: malformed JSON"},
        {"NUL byte after a building", building + "\0{\"storyCount\": 9}"s, 0,
         "line 1, column 113: malformed JSON: a NUL byte"},
        {"number of 100 000 digits", "{\"storyCount\": " + std::string(100000, '9') + "}", 0,
         "line 1, column 16: number out of range: 9999999999999999999999999999999999999999... (100000 characters)"},
        {"storyCount twice", R"({"storyCount": 2, "storyCount": 3})", 0, "storyCount: key given more than once"},
    };
}

// Writes the file; false when it could not be made.
inline bool MakeHostileFile(const HostileFile& file, const std::string& path)
{
    if (file.sparseBytes > 0) {
        std::ofstream(path, std::ios::binary | std::ios::trunc).close();
        std::error_code resized;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(file.sparseBytes), resized);
        return !resized;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.content;
    return static_cast<bool>(out);
}

}  // namespace tavro::test
