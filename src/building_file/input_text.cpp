// Whole-file reading with the system's reason on failure.
#include "building_file/input_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tavro {
namespace {

InputText ReadAll(std::FILE* file)
{
    InputText input;
    char buffer[16384];
    std::size_t got = 0;
    errno = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) input.text.append(buffer, got);
    if (std::ferror(file)) {
        input.reason = errno != 0 ? std::strerror(errno) : "read error";
        input.text.clear();
        return input;
    }
    input.ok = true;
    return input;
}

}  // namespace

InputText ReadInputText(const std::string& path)
{
    if (path == kStdinName) return ReadAll(stdin);
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {false, {}, errno != 0 ? std::strerror(errno) : "cannot open"};
    InputText input = ReadAll(file);
    std::fclose(file);
    return input;
}

}  // namespace tavro
