// Files read through descriptors: opened by UTF-8 name, described (a regular file and its
// 64-bit size, or something else), read in pieces. Standard input is descriptor 0 everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavro::os {

inline constexpr int kStandardInput = 0;

struct Opened {
    int fd = -1;    // >= 0 when opened
    int error = 0;  // errno value when not (EISDIR for a folder)
};

// Opens for reading in binary, not inherited by child processes.
Opened OpenForReading(const std::string& path);

struct Description {
    int error = 0;             // errno value when the descriptor cannot be described
    bool regular = false;      // a regular file: its size is its content's
    bool folder = false;       // a folder: it has no content to read
    std::uint64_t size = 0;    // of a regular file
};

Description Describe(int fd);

struct ReadPiece {
    std::ptrdiff_t got = 0;  // bytes read, 0 at the end, -1 on failure
    int error = 0;           // errno value on failure (EINTR: try again)
};

ReadPiece ReadSome(int fd, char* into, std::size_t most);

void Close(int fd);

}  // namespace tavro::os
