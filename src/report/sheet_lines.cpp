// Line sink of the result sheet; keeps the storage of earlier lines for reuse.
#include "report/sheet_lines.h"

#include "report/number_pattern.h"

namespace tavro {
namespace {

// Room for the widest usual line (margin, frame and a designation in UTF-8) in one allocation.
constexpr std::size_t kLineCapacity = 96;

}  // namespace

void SheetLines::Text(const std::string* text)
{
    if (text != nullptr) Text(*text);
}

void SheetLines::Number(std::string_view pattern, double value) { AppendPattern(Current(), pattern, value); }

void SheetLines::Number(std::string_view pattern, const double* value)
{
    if (value != nullptr) Number(pattern, *value);
}

std::vector<std::string> SheetLines::TakeLines()
{
    lines_.resize(used_);
    std::vector<std::string> taken = std::move(lines_);
    lines_.clear();
    used_ = 0;
    return taken;
}

std::string& SheetLines::NewLine()
{
    if (used_ == lines_.size()) lines_.emplace_back().reserve(kLineCapacity);
    std::string& line = lines_[used_++];
    line.clear();
    return line;
}

std::string& SheetLines::Current() { return used_ == 0 ? NewLine() : lines_[used_ - 1]; }

}  // namespace tavro
