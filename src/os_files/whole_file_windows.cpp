// Temporary file, flush, then ReplaceFileW (the replaced file's attributes kept) or
// MoveFileExW into place on Windows; the temporary file is removed on every failure.
#include "os_files/whole_file.h"

#include <windows.h>

#include <cerrno>
#include <filesystem>

#include "os_files/error_text.h"
#include "os_files/wide_text_windows.h"

namespace tavro {
namespace {

// Maps the calling thread's last Windows error to an errno value, so it has to be called straight
// after the failing call, before any other call can reset that error.
int LastErrno() { return os::ErrnoOfWindowsError(GetLastError()); }

bool WriteAll(HANDLE file, std::string_view bytes)
{
    // WriteFile may write fewer bytes than it was asked for, so the loop drops whatever was
    // written and asks again until the view is empty.
    while (!bytes.empty()) {
        // Each call asks for at most 1 << 30 bytes so the count fits a DWORD. For example, 3 GiB
        // of bytes goes out as three calls of 1 GiB.
        const DWORD want = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), want, &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A new file beside the target, named after it; INVALID_HANDLE_VALUE and the error when none.
HANDLE CreateTemporary(const std::filesystem::path& target, std::wstring& name, int& error)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(L".");
    // Mixes the tick count with the process id shifted up by 20 bits, so two processes that start
    // on the same target at the same tick begin from different seeds.
    const unsigned long long seed = GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 20);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[24];
        // Each attempt steps the seed by 7919 and keeps its low 24 bits as six hex digits. For
        // example, target "report.txt" gives a name like ".report.txt.0a1b2c" in the same folder.
        swprintf(suffix, 24, L".%06llx", (seed + attempt * 7919ULL) & 0xFFFFFFULL);
        name = (folder / (L"." + target.filename().wstring() + suffix)).wstring();
        // CREATE_NEW fails on a name already in use. Share mode 0 keeps other openers out while
        // the bytes are being written.
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        // Only a name clash moves on to the next attempt. Any other failure ends the search at
        // once.
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    // When a folder on the way to the target is a file, this turns ENOENT into ENOTDIR.
    error = os::MissingOrNotFolder(target.wstring(), LastErrno());
    return INVALID_HANDLE_VALUE;
}

// Puts the temporary file in the target's place; 0 or the errno value.
int PutInPlace(const std::wstring& temporary, const std::wstring& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    // ReplaceFileW needs an existing target, so it is tried only when the target's attributes can
    // be read. When there is no target, or ReplaceFileW fails, MoveFileExW replaces or creates the
    // target instead.
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return 0;
    }
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move has been written to disk.
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    return LastErrno();
}

}  // namespace

FileWriteResult WriteWholeFile(const std::string& name, std::string_view bytes)
{
    // ok stays false unless every step succeeds. On failure, reason holds the errno text of the
    // first step that failed.
    FileWriteResult result;
    result.path = name;
    const std::wstring wide = os::WideText(name);
    const std::filesystem::path path(wide);
    // WideText gives empty text both for an empty name and for invalid UTF-8, so both cases end as
    // ENOENT before any file call is made.
    if (wide.empty()) {
        result.reason = os::ErrorText(ENOENT);
        return result;
    }
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    // A name that ends in a separator (it has no filename), or that names an existing folder, is
    // refused with EISDIR before any temporary file is made.
    if (!path.has_filename() || (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
        result.reason = os::ErrorText(EISDIR);
        return result;
    }

    std::wstring temporary;
    int error = 0;
    const HANDLE file = CreateTemporary(path, temporary, error);
    if (file == INVALID_HANDLE_VALUE) {
        result.reason = os::ErrorText(error);
        return result;
    }
    // error keeps the first failure: a failed close does not overwrite a failed write or flush,
    // and no move is tried once anything has failed.
    if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) error = LastErrno();
    if (!CloseHandle(file) && error == 0) error = LastErrno();
    if (error == 0) error = PutInPlace(temporary, wide);
    if (error != 0) {
        // The temporary file is deleted after any failure, including a failed move, so it is not
        // left beside the target.
        DeleteFileW(temporary.c_str());
        result.reason = os::ErrorText(error);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace tavro
