// Reading the whole input of the calculator from a file or from standard input.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

// The input name that stands for standard input.
inline constexpr std::string_view kStdinName = "-";

struct InputText {
    bool ok = false;
    std::string text;
    std::string reason;  // the system's reason when not ok
};

// path "-" reads standard input.
InputText ReadInputText(const std::string& path);

}  // namespace tavro
