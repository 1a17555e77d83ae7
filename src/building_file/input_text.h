// Reading the whole input of the calculator from a file or from standard input, refused
// unread when larger than a building file can sensibly be.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro {

// The input name that stands for standard input.
inline constexpr std::string_view kStdinName = "-";

// A building file is a few KB.
inline constexpr std::uint64_t kMaxInputBytes = 1024 * 1024;

struct InputText {
    bool ok = false;
    std::string text;
    std::string reason;     // the system's reason, or that the input is too large, when not ok
    bool tooLarge = false;  // more than kMaxInputBytes
};

// path "-" reads standard input.
InputText ReadInputText(const std::string& path);

// The fault of an input that could not be read, under the name it is known by:
// "cannot read 'NAME': reason" or "NAME: ファイルが大きすぎます (...)".
std::string InputFaultText(std::string_view name, const InputText& input);

}  // namespace tavro
