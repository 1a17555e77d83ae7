// Read access to a compiled HTML help file (.chm): its default topic and the bytes of the
// pages and pictures it holds. A file that cannot be opened leaves the reader closed;
// every call on a closed reader finds nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct chmFile;

namespace tavro {

class ChmFile {
public:
    ChmFile();
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // Opens path, closing any file opened before; false when it is missing or not a help file.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }

    // Path inside the file of the default topic, with a leading "/" (e.g. "/index.html"):
    // the one the file's system data names, else "/index.html" or "/default.html" when the
    // file holds one; nothing when there is none.
    std::optional<std::string> DefaultTopic() const;

    // Whether the file holds an object of that path ("/sub/page.html").
    bool Contains(const std::string& objectPath) const;

    // The bytes of the object of that path; nothing when the file holds no such object or
    // it cannot be read whole.
    std::optional<std::vector<unsigned char>> Read(const std::string& objectPath) const;

private:
    std::optional<std::string> DefaultTopicFromSystemData() const;

    chmFile* handle_ = nullptr;
};

// "sub/b.html", "/sub/b.html#x", "/sub/./a/../b.html" -> "/sub/b.html": the object path
// of a link target inside the file (query and fragment dropped, "." and ".." folded, never
// climbing above the root).
std::string NormaliseObjectPath(const std::string& path);

}  // namespace tavro
