// UTF-8 and the UTF-16 of the Windows calls, and Windows error codes as errno values.
#pragma once

#include <string>
#include <string_view>

namespace tavro::os {

// Invalid UTF-8 gives an empty text (no file has that name).
std::wstring WideText(std::string_view utf8);
std::string Utf8Text(std::wstring_view wide);

// The errno value nearest to a GetLastError code (EIO for one not in the table).
int ErrnoOfWindowsError(unsigned long code);

// ENOTDIR instead of ENOENT when a folder on the way to path is a file, as POSIX says it.
int MissingOrNotFolder(const std::wstring& path, int error);

}  // namespace tavro::os
