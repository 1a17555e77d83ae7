// Size-limited whole-file reading on POSIX descriptors.
#include "building_file/read_limited_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tavro {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::uint64_t kMiB = 1024 * 1024;

LimitedRead Failure(int error)
{
    LimitedRead read;
    read.reason = error != 0 ? std::strerror(error) : "read error";
    return read;
}

LimitedRead TooLarge(std::uint64_t size, bool known)
{
    LimitedRead read;
    read.outcome = ReadOutcome::TooLarge;
    read.size = size;
    read.sizeKnown = known;
    return read;
}

// "10", "10.1": megabytes to a tenth, rounded up so a file just over the limit does not
// show as the limit itself.
std::string MiBText(std::uint64_t bytes)
{
    const std::uint64_t tenths = (bytes * 10 + kMiB - 1) / kMiB;
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? '.' + std::to_string(tenths % 10) : std::string());
}

}  // namespace

LimitedRead ReadLimitedDescriptor(int fd, std::uint64_t limit)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failure(errno);
    const bool regular = S_ISREG(info.st_mode);
    if (regular && static_cast<std::uint64_t>(info.st_size) > limit) {
        return TooLarge(static_cast<std::uint64_t>(info.st_size), true);
    }

    LimitedRead read;
    if (regular) read.bytes.reserve(static_cast<std::size_t>(info.st_size));
    // One byte more than the limit tells a file that grew, a pipe or a device apart from one
    // that fits.
    while (read.bytes.size() <= limit) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, limit + 1 - read.bytes.size()));
        const std::size_t had = read.bytes.size();
        read.bytes.resize(had + want);
        const ssize_t got = ::read(fd, read.bytes.data() + had, want);
        if (got < 0) {
            const int error = errno;
            read.bytes.resize(had);
            if (error == EINTR) continue;
            return Failure(error);
        }
        read.bytes.resize(had + static_cast<std::size_t>(got));
        if (got == 0) {
            read.outcome = ReadOutcome::Ok;
            return read;
        }
    }
    return TooLarge(read.bytes.size(), false);
}

LimitedRead ReadLimitedFile(const std::string& path, std::uint64_t limit)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    LimitedRead read = ReadLimitedDescriptor(fd, limit);
    ::close(fd);
    return read;
}

std::string TooLargeText(const LimitedRead& read, std::uint64_t limit)
{
    const std::string most = "上限 " + MiBText(limit) + " MB";
    if (!read.sizeKnown) return "ファイルが大きすぎます (" + most + " を超えています)";
    return "ファイルが大きすぎます (" + MiBText(read.size) + " MB、" + most + ")";
}

}  // namespace tavro
