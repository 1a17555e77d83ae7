// The few descriptor calls the reader tests make themselves, on either system: a pipe, a
// write, a close and where a descriptor stands.
#pragma once

#include <fcntl.h>

#include <cstddef>

#if TAVRO_WINDOWS_BUILD
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tavro::test {

#if TAVRO_WINDOWS_BUILD
inline bool MakePipe(int ends[2]) { return ::_pipe(ends, 64 * 1024, _O_BINARY) == 0; }
inline long long WriteSome(int fd, const char* bytes, std::size_t size) { return ::_write(fd, bytes, static_cast<unsigned>(size)); }
inline void CloseDescriptor(int fd) { ::_close(fd); }
inline long long Offset(int fd) { return ::_lseeki64(fd, 0, SEEK_CUR); }
#else
inline bool MakePipe(int ends[2]) { return ::pipe(ends) == 0; }
inline long long WriteSome(int fd, const char* bytes, std::size_t size) { return ::write(fd, bytes, size); }
inline void CloseDescriptor(int fd) { ::close(fd); }
inline long long Offset(int fd) { return ::lseek(fd, 0, SEEK_CUR); }
#endif

}  // namespace tavro::test
