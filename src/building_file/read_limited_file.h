// Reading a whole file, or standard input, that must not be larger than a limit: a regular
// file's size is judged before a byte is read, anything else (a pipe, a device) is read to at
// most limit + 1 bytes, so no input holds more than that in memory.
#pragma once

#include <cstdint>
#include <string>

namespace tavro {

enum class ReadOutcome { Ok, TooLarge, Failed };

struct LimitedRead {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::string bytes;        // Ok: the whole content
    std::uint64_t size = 0;   // TooLarge: the regular file's size, else limit + 1 (read so far)
    bool sizeKnown = false;   // TooLarge: size is the file's own
    std::string reason;       // Failed: the system's reason
};

LimitedRead ReadLimitedFile(const std::string& path, std::uint64_t limit);

// An open descriptor (standard input: 0), read from where it stands; not closed.
LimitedRead ReadLimitedDescriptor(int fd, std::uint64_t limit);

// "ファイルが大きすぎます (10.1 MB、上限 1 MB)"; MB of 1024 x 1024 bytes, rounded up to a tenth.
std::string TooLargeText(const LimitedRead& read, std::uint64_t limit);

}  // namespace tavro
