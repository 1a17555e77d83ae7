// One running copy of the program: the lock itself, and real starts of the program
// (a second start while one runs, a start after the first was killed).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/single_instance.h"

extern char** environ;

namespace tavro {
namespace {

using namespace std::chrono_literals;

// Creates a unique folder under /tmp from the XXXXXX template and restricts it to the owner; if
// mkdtemp fails, "/tmp" itself is returned.
std::string MakePrivateFolder()
{
    std::string path = "/tmp/tavro-instance-XXXXXX";
    if (!::mkdtemp(path.data())) return "/tmp";
    ::chmod(path.c_str(), 0700);
    return path;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // Each test gets its own runtime folder, and XDG_RUNTIME_DIR points at it, so locks taken in
    // this process and by spawned programs land there.
    void SetUp() override
    {
        runtime_ = MakePrivateFolder();
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override
    {
        // Kills and reaps every child that WaitForExit has not already collected, so no program
        // outlives the test or stays a zombie; the folder removal ignores errors through ec.
        for (pid_t pid : started_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(runtime_, ec);
    }

    // Starts the program headless with the test's runtime folder; its output goes to files.
    pid_t StartProgram(const std::string& tag)
    {
        const std::string out = runtime_ + "/" + tag + ".out";
        const std::string err = runtime_ + "/" + tag + ".err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, descriptors 1 and 2 are redirected to the tag's .out and .err files, which
        // Output reads back afterwards.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child gets only these three variables, not the test's environment, so it runs
        // headless with the same runtime folder and a home inside it.
        std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime_, "HOME=" + runtime_};
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = TAVRO_K9_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(rc, 0) << "cannot start " << program;
        // Only successful spawns are recorded for TearDown; on failure the pid stays -1.
        if (rc == 0) started_.push_back(pid);
        return pid;
    }

    // The exit status once the process ends within limit; nothing while it still runs.
    std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        // The do-while checks at least once, so a zero limit works as a probe for whether the
        // process still runs.
        do {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(started_, pid);
                // A death by signal maps to 128 plus the signal number, so SIGKILL (9) gives 137,
                // which the crash test expects; the reaped pid leaves started_ so TearDown never
                // signals it again.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        } while (std::chrono::steady_clock::now() < until);
        return std::nullopt;
    }

    // Waits until the program holds its lock (the lock file exists and cannot be taken).
    bool WaitUntilRunning(pid_t pid)
    {
        const std::string lockPath = runtime_ + "/tavro_k9.lock";
        // Polls for the lock file up to 250 × 20 ms, about 5 s.
        for (int i = 0; i < 250; ++i) {
            if (std::filesystem::exists(lockPath)) {
                std::this_thread::sleep_for(300ms);  // past the lock and into the event loop
                return !WaitForExit(pid, 0ms).has_value();
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    std::string Output(const std::string& tag, const char* stream)
    {
        std::ifstream in(runtime_ + "/" + tag + "." + stream);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string runtime_;
    std::vector<pid_t> started_;
};

TEST_F(SingleInstanceTest, SecondLockFailsWhileTheFirstIsHeldAndSucceedsAfter)
{
    auto first = std::make_unique<SingleInstanceLock>("probe.lock");
    ASSERT_TRUE(first->TryAcquire());
    // A repeated TryAcquire on a lock this object already holds still succeeds.
    EXPECT_TRUE(first->TryAcquire());  // holding it already
    EXPECT_EQ(first->path(), runtime_ + "/probe.lock");
    SingleInstanceLock second("probe.lock");
    EXPECT_FALSE(second.TryAcquire());
    // Destroying the first holder frees the name, so the second object can now take it.
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(SingleInstanceTest, AnUnusableRuntimeFolderNeverKeepsTheProgramFromStarting)
{
    ::setenv("XDG_RUNTIME_DIR", "/nonexistent/folder", 1);
    SingleInstanceLock lock("probe.lock");
    EXPECT_TRUE(lock.TryAcquire());
}

TEST_F(SingleInstanceTest, SecondStartEndsSilentlyAndAStartAfterACrashWorks)
{
    const pid_t first = StartProgram("first");
    ASSERT_TRUE(WaitUntilRunning(first)) << Output("first", "err");

    const pid_t second = StartProgram("second");
    // The second start must exit with status 0 within 10 s and print nothing.
    EXPECT_EQ(WaitForExit(second, 10s), std::optional<int>(0));
    EXPECT_EQ(Output("second", "out"), "");
    EXPECT_EQ(Output("second", "err"), "");
    EXPECT_FALSE(WaitForExit(first, 0ms).has_value()) << "the first instance must be undisturbed";

    ::kill(first, SIGKILL);
    EXPECT_EQ(WaitForExit(first, 10s), std::optional<int>(128 + SIGKILL));

    const pid_t third = StartProgram("third");
    EXPECT_TRUE(WaitUntilRunning(third)) << "a start after the crash must run: " << Output("third", "err");
}

}  // namespace
}  // namespace tavro
