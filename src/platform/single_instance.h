// One running copy of the program: a lock the kernel drops when the holding process ends,
// however it ends, so a crashed run never blocks the next start.
#pragma once

#include <string>

namespace tavro {

class SingleInstanceLock {
public:
    // name: the lock file's name inside the user's runtime folder (XDG_RUNTIME_DIR, else
    // the temporary folder with the user id in the name).
    explicit SingleInstanceLock(std::string name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock (or already did); false when another
    // running process holds it. A lock file that cannot be opened at all counts as free,
    // so a broken runtime folder never keeps the program from starting.
    bool TryAcquire();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace tavro
