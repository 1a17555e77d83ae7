// Small helpers of the calculator's end-to-end tests: the shipped examples, whole files, parts of texts.
#pragma once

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

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace tavro::test
