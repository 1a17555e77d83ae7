// Test binaries that open windows: a headless toolkit and a private HOME and runtime
// folder, so nothing of the user's session is touched. Call before the QApplication exists.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace tavro::test {

inline std::string MakePrivateFolder(const char* pattern)
{
    std::string path = std::string("/tmp/") + pattern;
    if (!::mkdtemp(path.data())) return "/tmp";
    ::chmod(path.c_str(), 0700);
    return path;
}

// prefix names the temporary folders, e.g. "tavro-ui".
inline void UseHeadlessSession(const std::string& prefix)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_RUNTIME_DIR", MakePrivateFolder((prefix + "-runtime-XXXXXX").c_str()).c_str(), 1);
    ::setenv("HOME", MakePrivateFolder((prefix + "-home-XXXXXX").c_str()).c_str(), 1);
}

}  // namespace tavro::test
