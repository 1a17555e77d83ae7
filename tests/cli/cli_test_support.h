// Small helpers of the calculator's end-to-end tests: the shipped examples, whole files, parts of texts.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tavro::test {

inline std::string Example(const std::string& name) { return std::string(TAVRO_EXAMPLES_DIR) + "/" + name + ".json"; }

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes content to a file of that name in the test's temporary folder; its path.
inline std::string WriteTemp(const std::string& name, const std::string& content)
{
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace tavro::test
