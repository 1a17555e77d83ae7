// File names in UTF-8 on every system (a std::filesystem::path holds UTF-16 on Windows), and a
// fresh folder of the test's own in the system's temporary folder.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace tavro::test {

inline std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline std::filesystem::path PathOf(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// An empty folder no one else uses; empty when none could be made.
inline std::filesystem::path MakeFreshFolder(const std::string& prefix)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        std::error_code made;
        if (std::filesystem::create_directory(folder, made)) return folder;
    }
    return {};
}

}  // namespace tavro::test
