// Child processes for the end-to-end tests on POSIX systems (posix_spawn, output through
// temporary files; SIGPIPE as by default in the child whatever the test process does with it).
#include "run_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace tavro::test {
namespace {

// Reads the whole file as raw bytes, with no newline translation; a file that cannot be opened or
// holds nothing gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempPath(const std::string& name)
{
    // One counter is shared by every call, and the process id keeps names apart between test
    // processes run at once. For example, pid 4321 on its third call with ".err" gives TempDir() +
    // "tavro_cli_4321_2.err".
    static std::atomic<int> counter{0};
    return testing::TempDir() + "tavro_cli_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + name;
}

// stdinFd >= 0: standard input is that descriptor, else stdinPath (or /dev/null).
ProcessResult Run(const std::string& program, const std::vector<std::string>& args, int stdinFd,
                  const std::string& stdinPath, const std::string& stdoutPath)
{
    // A caller-named output path receives the child's standard output directly, and result.out
    // then stays empty; otherwise a temporary file is collected and removed below.
    const std::string outPath = stdoutPath.empty() ? TempPath(".out") : stdoutPath;
    const std::string errPath = TempPath(".err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdinFd >= 0) {
        // The parent's descriptor stays open through the spawn and is closed after it, whether or
        // not the spawn succeeded.
        posix_spawn_file_actions_adddup2(&actions, stdinFd, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY, 0);
    }
    // O_TRUNC makes a reused path start empty; 0644 applies only when the file is created.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Resetting SIGPIPE to its default is needed because RunProcessFedByPipe ignores it in this
    // process, and an ignored disposition survives exec. Without this a child writing to a closed
    // pipe would get EPIPE instead of being killed.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without POSIX_SPAWN_SETSIGDEF the signal set stored above is not applied.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // argv[0] is the program path itself, and the list must end in a null pointer. The strings
    // belong to program and args, which outlive the spawn.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    // environ hands down the test process's current environment, so a variable set with setenv
    // before the call reaches the child.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (stdinFd >= 0) ::close(stdinFd);
    if (spawned == 0) {
        int status = 0;
        // exitCode stays -1 if the spawn or the wait fails or the child ends by a signal, for
        // example SIGPIPE.
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    }
    if (stdoutPath.empty()) {
        result.out = ReadFile(outPath);
        std::remove(outPath.c_str());
    }
    // Standard error is always collected from its temporary file, and only after the wait so that
    // it holds everything the child wrote.
    result.err = ReadFile(errPath);
    std::remove(errPath.c_str());
    return result;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& stdinPath, const std::string& stdoutPath)
{
    // -1 selects the path branch in Run.
    return Run(program, args, -1, stdinPath, stdoutPath);
}

ProcessResult RunProcessFedByPipe(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& bytes)
{
    // Ignoring SIGPIPE affects the whole test process and is not restored afterwards; spawned
    // children get the default back through Run.
    signal(SIGPIPE, SIG_IGN);  // the feeder sees EPIPE when the program stops reading
    int ends[2];
    // O_CLOEXEC keeps the write end out of the child; dup2 onto descriptor 0 gives the child a
    // read end without the flag. If the child held the write end, it would never see end of input.
    // On failure the result is a default one with exitCode -1.
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    // The thread takes bytes and ends by reference, which is safe only because it is joined before
    // return. Partial writes are resumed, and a write of 0 or -1 stops the loop. Closing the write
    // end afterwards gives the child end of file.
    std::thread feeder([&] {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t put = ::write(ends[1], bytes.data() + done, bytes.size() - done);
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        ::close(ends[1]);
    });
    // Run closes ends[0] after the spawn, so once the child exits nothing reads the pipe and the
    // feeder's next write fails instead of blocking.
    ProcessResult result = Run(program, args, ends[0], "", "");
    // Joined after Run has waited for the child. By then the feeder has either written everything
    // or been stopped by the broken pipe.
    feeder.join();
    return result;
}

}  // namespace tavro::test
