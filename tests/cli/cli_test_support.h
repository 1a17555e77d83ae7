// Small helpers of the calculator's end-to-end tests: the shipped examples, whole files, parts of texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "file_names.h"

namespace tavro::test {

inline std::string Example(const std::string& name) { return std::string(TAVRO_EXAMPLES_DIR) + "/" + name + ".json"; }

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of this test process's own, ending in '/', removed when the process ends. ctest
// runs every case as a process of its own side by side, and other checkouts' runs share the
// system's temporary folder, so a fixed file name there is written by several at once.
inline const std::string& ProcessTempDir()
{
    struct Folder {
        std::string path;
        Folder()
        {
            std::random_device random;
            for (int attempt = 0; attempt < 100 && path.empty(); ++attempt) {
                const std::string name = testing::TempDir() + "tavro_cli_test_" + std::to_string(random());
                std::error_code made;
                if (std::filesystem::create_directory(name, made)) path = name + "/";
            }
            if (path.empty()) path = testing::TempDir();
        }
        ~Folder()
        {
            if (path != testing::TempDir()) {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        }
    };
    static const Folder folder;
    return folder.path;
}

// The path of a file of that name in the process's own temporary folder.
inline std::string TempFile(const std::string& name) { return ProcessTempDir() + name; }

// Writes content to a file of that name in the process's own temporary folder; its path.
inline std::string WriteTemp(const std::string& name, const std::string& content)
{
    const std::string path = TempFile(name);
    std::ofstream(PathOf(path), std::ios::binary) << content;
    return path;
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace tavro::test
