// Descriptors of the C runtime on Windows: wide names, binary mode, 64-bit sizes.
#include "os_files/descriptors.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "os_files/wide_text_windows.h"

namespace tavro::os {

Opened OpenForReading(const std::string& path)
{
    const std::wstring name = WideText(path);
    // An empty wide name, from an empty path or one WideText gives nothing for, is reported as
    // ENOENT.
    if (name.empty()) return {-1, ENOENT};
    const int fd = ::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd >= 0) return {fd, 0};
    // errno is saved before the further system calls below.
    const int error = errno;
    // Windows refuses to open a folder as a file, and says "access denied".
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // The name exists and is a folder, so the caller sees EISDIR as it would on POSIX.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {-1, EISDIR};
    return {-1, MissingOrNotFolder(name, error)};
}

Description Describe(int fd)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) return {.error = EBADF};
    // A console, pipe or other handle that is not a disk file gets the default description: no
    // error, neither regular nor folder, size 0.
    if (GetFileType(handle) != FILE_TYPE_DISK) return {};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return {.error = ErrnoOfWindowsError(GetLastError())};
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {.folder = true};
    // The two 32-bit halves are joined; for example, high 1 and low 0 give 4294967296.
    return {.regular = true,
            .size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow};
}

ReadPiece ReadSome(int fd, char* into, std::size_t most)
{
    // _read takes an unsigned count and returns an int, so each request is capped at 2^30 bytes to
    // keep the result in range; a larger request just reads less this time.
    const unsigned int want = most > (1u << 30) ? (1u << 30) : static_cast<unsigned int>(most);
    const int got = ::_read(fd, into, want);
    return got < 0 ? ReadPiece{-1, errno} : ReadPiece{got, 0};
}

void Close(int fd) { ::_close(fd); }

}  // namespace tavro::os
