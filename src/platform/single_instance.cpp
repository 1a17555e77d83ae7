// Single-instance lock by flock(2) on a file in the runtime folder.
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace tavro {
namespace {

std::string LockFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : tmp.string();
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(std::string name)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) name += "-" + std::to_string(::getuid());
    path_ = LockFolder() + "/" + name;
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

bool SingleInstanceLock::TryAcquire()
{
    if (held_) return true;
    if (fd_ < 0) {
        // O_CLOEXEC: a text editor started later must not inherit (and keep) the lock.
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return true;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return true;
    }
    return false;
}

}  // namespace tavro
