// The line sink the result sheet is written into: UTF-8 lines without line ends, each
// started empty or with the left margin, items appended one after the other. The text
// report file and the printed page both consume these lines.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// The left margin: an advance to column 20, that is 19 blanks before the first item.
inline constexpr int kMarginColumn = 20;
inline constexpr std::string_view kMargin = "                   ";
static_assert(kMargin.size() == kMarginColumn - 1);

class SheetLines {
public:
    void EmptyLine() { NewLine(); }
    void MarginLine() { NewLine().append(kMargin); }

    // Items of the current line. A missing value (nullptr, or a number that is not finite)
    // is a write that cannot be done: that item is left out, the line goes on.
    void Text(std::string_view text) { Current().append(text); }
    void Text(const std::string* text);
    void Number(std::string_view pattern, double value);
    void Number(std::string_view pattern, const double* value);

    std::span<const std::string> Lines() const { return {lines_.data(), used_}; }
    std::vector<std::string> TakeLines();

    // Forgets the lines but keeps their storage, for building the sheet again.
    void Clear() { used_ = 0; }

private:
    std::string& NewLine();
    std::string& Current();

    std::vector<std::string> lines_;
    std::size_t used_ = 0;
};

}  // namespace tavro
