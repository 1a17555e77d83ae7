// MultiByteToWideChar and back; the error codes file calls give, as a table.
#include "os_files/wide_text_windows.h"

#include <windows.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace tavro::os {
namespace {

// One row of the table: a GetLastError code and the errno value it is reported as.
struct ErrorPair {
    DWORD code;
    int error;
};

// Several Windows codes share one errno value. For example, both sharing and lock violations come
// out as EACCES.
const std::array<ErrorPair, 17> kErrors{{
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_BROKEN_PIPE, EPIPE},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
}};

}  // namespace

std::wstring WideText(std::string_view utf8)
{
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // A first call with no buffer returns the number of UTF-16 units needed. MB_ERR_INVALID_CHARS
    // makes it return 0 on invalid UTF-8, and the result is then empty text.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    // The size is passed explicitly, so no terminating null is counted or written; the string
    // holds exactly the converted units.
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8Text(std::wstring_view wide)
{
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // Uses the same two passes: first the byte count, then the conversion into a string of exactly
    // that length.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

int ErrnoOfWindowsError(unsigned long code)
{
    // A linear search of the table; the first matching code wins.
    for (const ErrorPair& pair : kErrors) {
        if (pair.code == code) return pair.error;
    }
    return EIO;
}

int MissingOrNotFolder(const std::wstring& path, int error)
{
    // Only ENOENT is examined further; every other error is returned unchanged.
    if (error != ENOENT) return error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Walks up from the parent of path, stopping before the root, and the first ancestor that
    // exists decides. For example, with C:\a.txt a file, C:\a.txt\b\c skips C:\a.txt\b (not found)
    // and then finds C:\a.txt, which is not a folder, giving ENOTDIR.
    for (; !folder.empty() && folder != folder.root_path(); folder = folder.parent_path()) {
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) continue;
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? ENOENT : ENOTDIR;
    }
    return ENOENT;
}

}  // namespace tavro::os
