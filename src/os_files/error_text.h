// The words for a system error number, the same on every system (the C libraries word some
// of them differently), so messages that carry them read alike everywhere.
#pragma once

#include <string>

namespace tavro::os {

// "No such file or directory" for ENOENT; "Unknown error N" for a number not in the table.
std::string ErrorText(int error);

}  // namespace tavro::os
