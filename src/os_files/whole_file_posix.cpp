// Temporary file, fsync, rename on POSIX systems; the temporary file is removed on every failure.
#include "os_files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "os_files/error_text.h"

namespace tavro {
namespace {

// Permission bits of a new file before the umask is applied.
constexpr mode_t kNewFileMode = 0666;
// The umask used when /proc/self/status cannot be read or has no Umask line.
constexpr mode_t kUsualUmask = 022;

std::string SystemReason(int error) { return os::ErrorText(error); }

// The process umask, read without changing it (umask() itself would set it for a moment).
mode_t CurrentUmask()
{
    // Reads the first word of each line and skips the rest of any line that does not match.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            std::string value;
            status >> value;
            // The value is octal: "0022" gives 022.
            return static_cast<mode_t>(std::stoul(value, nullptr, 8));
        }
        status.ignore(4096, '\n');
    }
    return kUsualUmask;
}

mode_t ModeFor(const std::filesystem::path& path)
{
    struct stat info {};
    // An existing regular file keeps its bits, including setuid, setgid and sticky (07777).
    // Otherwise the file gets 0666 less the umask; a umask of 022 gives 0644.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    return kNewFileMode & ~CurrentUmask();
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take fewer bytes than asked, so the loop goes on with the rest; EINTR retries
        // the same call.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing written.
void SyncFolder(const std::filesystem::path& folder)
{
    // O_DIRECTORY makes the open fail when the path is not a folder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileWriteResult WriteWholeFile(const std::string& name, std::string_view bytes)
{
    const std::filesystem::path path(name);
    FileWriteResult result;
    result.path = name;
    // A path ending in a separator names no file, so it is refused as a folder.
    if (!path.has_filename()) {
        result.reason = SystemReason(EISDIR);
        return result;
    }
    // The temporary file sits in the target's folder, so the rename stays on one file system and
    // replaces the file in one step.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // "out/plan.csv" gives "out/.plan.csv.XXXXXX"; mkostemp replaces the six X's with a unique
    // name.
    const std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkostemp rewrites the name in place, so it needs a writable, null-terminated buffer.
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');

    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        result.reason = SystemReason(errno);
        return result;
    }
    int error = 0;
    // The steps run in order and stop at the first failure, keeping its errno. fsync puts the data
    // on disk before the rename makes it visible.
    if (::fchmod(fd, ModeFor(path)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    // A close error is recorded only when no earlier step failed.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.data());
        result.reason = SystemReason(error);
        return result;
    }
    // A folder that cannot be synced does not make the write fail.
    SyncFolder(folder);
    result.ok = true;
    return result;
}

}  // namespace tavro
