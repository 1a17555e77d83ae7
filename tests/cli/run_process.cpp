// Child processes for the end-to-end tests (posix_spawn, output through temporary files).
#include "run_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace tavro::test {
namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempPath(const std::string& name)
{
    static std::atomic<int> counter{0};
    return testing::TempDir() + "tavro_cli_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + name;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& stdinPath, const std::string& stdoutPath)
{
    const std::string outPath = stdoutPath.empty() ? TempPath(".out") : stdoutPath;
    const std::string errPath = TempPath(".err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    }
    if (stdoutPath.empty()) {
        result.out = ReadFile(outPath);
        std::remove(outPath.c_str());
    }
    result.err = ReadFile(errPath);
    std::remove(errPath.c_str());
    return result;
}

}  // namespace tavro::test
