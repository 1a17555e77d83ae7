// The error words as a table of the numbers file and stream calls report.
#include "os_files/error_text.h"

#include <array>
#include <cerrno>

namespace tavro::os {
namespace {

// One row of the table: an errno value and its fixed words.
struct ErrorWords {
    int error;
    const char* text;
};

// The rows use the macro names, so each build fills in its own system's numbers, while the words
// stay the same on every C library. The 33 in the type must match the rows listed; an extra row
// fails to compile.
const std::array<ErrorWords, 33> kErrorWords{{
    {EPERM, "Operation not permitted"},
    {ENOENT, "No such file or directory"},
    {ESRCH, "No such process"},
    {EINTR, "Interrupted system call"},
    {EIO, "Input/output error"},
    {ENXIO, "No such device or address"},
    {E2BIG, "Argument list too long"},
    {EBADF, "Bad file descriptor"},
    {EAGAIN, "Resource temporarily unavailable"},
    {ENOMEM, "Cannot allocate memory"},
    {EACCES, "Permission denied"},
    {EFAULT, "Bad address"},
    {EBUSY, "Device or resource busy"},
    {EEXIST, "File exists"},
    {EXDEV, "Invalid cross-device link"},
    {ENODEV, "No such device"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {EINVAL, "Invalid argument"},
    {ENFILE, "Too many open files in system"},
    {EMFILE, "Too many open files"},
    {ENOTTY, "Inappropriate ioctl for device"},
    {EFBIG, "File too large"},
    {ENOSPC, "No space left on device"},
    {ESPIPE, "Illegal seek"},
    {EROFS, "Read-only file system"},
    {EMLINK, "Too many links"},
    {EPIPE, "Broken pipe"},
    {ENAMETOOLONG, "File name too long"},
    {ENOTEMPTY, "Directory not empty"},
    {ELOOP, "Too many levels of symbolic links"},
    {EILSEQ, "Invalid or incomplete multibyte or wide character"},
    {EOVERFLOW, "Value too large for defined data type"},
}};

}  // namespace

// Linear search in which the first matching row wins. A number that is not listed, such as 9999,
// gives "Unknown error 9999".
std::string ErrorText(int error)
{
    for (const ErrorWords& words : kErrorWords) {
        if (words.error == error) return words.text;
    }
    return "Unknown error " + std::to_string(error);
}

}  // namespace tavro::os
