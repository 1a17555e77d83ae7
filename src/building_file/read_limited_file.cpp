// Size-limited whole-file reading on the system's descriptors.
#include "building_file/read_limited_file.h"

#include <algorithm>
#include <cerrno>

#include "os_files/descriptors.h"
#include "os_files/error_text.h"

namespace tavro {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::uint64_t kMiB = 1024 * 1024;

LimitedRead Failure(int error)
{
    LimitedRead read;
    read.reason = error != 0 ? os::ErrorText(error) : "read error";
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
    const os::Description info = os::Describe(fd);
    if (info.error != 0) return Failure(info.error);
    if (info.folder) return Failure(EISDIR);
    if (info.regular && info.size > limit) return TooLarge(info.size, true);

    LimitedRead read;
    if (info.regular) read.bytes.reserve(static_cast<std::size_t>(info.size));
    // One byte more than the limit tells a file that grew, a pipe or a device apart from one
    // that fits.
    while (read.bytes.size() <= limit) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, limit + 1 - read.bytes.size()));
        const std::size_t had = read.bytes.size();
        read.bytes.resize(had + want);
        const os::ReadPiece piece = os::ReadSome(fd, read.bytes.data() + had, want);
        if (piece.got < 0) {
            read.bytes.resize(had);
            if (piece.error == EINTR) continue;
            return Failure(piece.error);
        }
        read.bytes.resize(had + static_cast<std::size_t>(piece.got));
        if (piece.got == 0) {
            read.outcome = ReadOutcome::Ok;
            return read;
        }
    }
    return TooLarge(read.bytes.size(), false);
}

LimitedRead ReadLimitedFile(const std::string& path, std::uint64_t limit)
{
    const os::Opened opened = os::OpenForReading(path);
    if (opened.fd < 0) return Failure(opened.error);
    LimitedRead read = ReadLimitedDescriptor(opened.fd, limit);
    os::Close(opened.fd);
    return read;
}

std::string TooLargeText(const LimitedRead& read, std::uint64_t limit)
{
    const std::string most = "上限 " + MiBText(limit) + " MB";
    if (!read.sizeKnown) return "ファイルが大きすぎます (" + most + " を超えています)";
    return "ファイルが大きすぎます (" + MiBText(read.size) + " MB、" + most + ")";
}

}  // namespace tavro
