// Descriptors on POSIX systems.
#include "os_files/descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tavro::os {

Opened OpenForReading(const std::string& path)
{
    // O_CLOEXEC keeps the descriptor out of programs started by exec; POSIX has no text mode, so
    // binary reading needs no flag.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? Opened{-1, errno} : Opened{fd, 0};
}

Description Describe(int fd)
{
    struct stat info {};
    // When fstat fails only error is set, and regular and folder stay false.
    if (::fstat(fd, &info) != 0) return {.error = errno};
    const bool regular = S_ISREG(info.st_mode);
    return {.regular = regular, .folder = S_ISDIR(info.st_mode),
            .size = regular ? static_cast<std::uint64_t>(info.st_size) : 0};
}

ReadPiece ReadSome(int fd, char* into, std::size_t most)
{
    const ssize_t got = ::read(fd, into, most);
    // A read of 0 means end of file; EINTR is passed back to the caller instead of being retried
    // here.
    return got < 0 ? ReadPiece{-1, errno} : ReadPiece{got, 0};
}

void Close(int fd) { ::close(fd); }

}  // namespace tavro::os
