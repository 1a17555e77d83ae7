// Writing a file in one piece: to a temporary file in the same folder, flushed to disk, then
// renamed into place. A failure leaves no half-written file and the previous file untouched.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

struct FileWriteResult {
    bool ok = false;
    std::string path;    // the file that was to be written
    std::string reason;  // the system's reason when !ok (os::ErrorText)
};

// path in UTF-8. The file keeps the permission bits (on Windows: the attributes) of the file it
// replaces; a new file gets 0666 less the umask.
FileWriteResult WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace tavro
