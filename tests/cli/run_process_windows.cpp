// Child processes for the end-to-end tests on Windows (CreateProcessW with a command line
// quoted as the C runtime splits it, output through temporary files, standard input a file,
// NUL or a real pipe). Standard output "/dev/full" stands for an output that refuses every
// byte: a pipe no one reads, closed at its far end.
#include "run_process.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace tavro::test {
namespace {

std::wstring Wide(const std::string& utf8)
{
    // A zero-length input would make MultiByteToWideChar fail, so an empty string returns early.
    if (utf8.empty()) return {};
    // The first call only measures the length in UTF-16 units, and the second fills a buffer of
    // exactly that length.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string ReadFile(const std::wstring& path)
{
    // The wide path goes through std::filesystem::path so that names outside the ANSI code page
    // still open.
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::wstring TempPath(const wchar_t* name)
{
    // The counter is shared by all calls. Combined with the process id, names are unique within a
    // run and between concurrent test processes.
    static std::atomic<int> counter{0};
    return Wide(testing::TempDir()) + L"tavro_cli_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
           std::to_wstring(counter++) + name;
}

// One argument as CommandLineToArgvW and the C runtime read it back.
std::wstring Quoted(const std::wstring& arg)
{
    // An argument without blanks or quotes passes unchanged. An empty one must be quoted, or it
    // would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring quoted = L"\"";
    // Each pass consumes a run of backslashes and then one other character. Backslashes are
    // literal unless they precede a quote, so only then do they get doubled.
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        for (; i < arg.size() && arg[i] == L'\\'; ++i) ++backslashes;
        if (i == arg.size()) {
            quoted.append(backslashes * 2, L'\\');
            break;
        }
        if (arg[i] == L'"') {
            // n backslashes before a quote become 2n+1 so the quote stays literal. For example,
            // x\"y becomes "x\\\"y" and say "hi" becomes "say \"hi\"".
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        quoted.push_back(arg[i]);
    }
    return quoted + L"\"";
}

HANDLE Inheritable(const std::wstring& path, DWORD access, DWORD creation)
{
    // bInheritHandle TRUE lets the child receive the handle as a standard handle. The share flags
    // let the test read and delete files while handles are open.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit, creation,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// stdinHandle: an inheritable handle for standard input (closed here), or null for stdinPath.
ProcessResult Run(const std::string& program, const std::vector<std::string>& args, HANDLE stdinHandle,
                  const std::string& stdinPath, const std::string& stdoutPath)
{
    const std::wstring outPath = stdoutPath.empty() ? TempPath(L".out") : Wide(stdoutPath);
    const std::wstring errPath = TempPath(L".err");
    // A supplied handle is used as is. Otherwise the named file or the NUL device is opened, and
    // OPEN_EXISTING means a missing input file is not created.
    const HANDLE in = stdinHandle ? stdinHandle
                                  : Inheritable(stdinPath.empty() ? L"NUL" : Wide(stdinPath), GENERIC_READ, OPEN_EXISTING);
    HANDLE out = nullptr;
    // The read end is closed at once, so every write the child makes to this pipe fails. If
    // CreatePipe fails, out stays null.
    if (stdoutPath == "/dev/full") {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE unread = nullptr;
        if (CreatePipe(&unread, &out, &inherit, 0)) CloseHandle(unread);
    } else {
        out = Inheritable(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    }
    const HANDLE err = Inheritable(errPath, GENERIC_WRITE, CREATE_ALWAYS);

    // The command line is what the child's runtime splits back into argv, with the program as
    // argv[0]. It is passed as a mutable buffer because CreateProcessW may modify it.
    std::wstring commandLine = Quoted(Wide(program));
    for (const std::string& a : args) commandLine += L" " + Quoted(Wide(a));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // STARTF_USESTDHANDLES, together with bInheritHandles TRUE below, makes the three inheritable
    // handles the child's standard handles.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    ProcessResult result;
    // Naming the application explicitly runs exactly that file rather than one found by searching
    // with the first token of the command line.
    const std::wstring application = Wide(program);
    if (CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        // The parent closes its copies on both branches, so a caller's stdinHandle is always
        // consumed. For a feeding pipe, the child then holds the only read end, and the feeder's
        // writes fail once the child exits.
        CloseHandle(in);
        CloseHandle(out);
        CloseHandle(err);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        // The DWORD code is cast to int, so codes above INT_MAX come out negative. Unlike POSIX,
        // -1 here means only that creation or GetExitCodeProcess failed.
        if (GetExitCodeProcess(process.hProcess, &code)) result.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        CloseHandle(in);
        CloseHandle(out);
        CloseHandle(err);
    }
    // With "/dev/full" or any given path nothing is collected, and result.out stays empty.
    if (stdoutPath.empty()) {
        result.out = ReadFile(outPath);
        DeleteFileW(outPath.c_str());
    }
    result.err = ReadFile(errPath);
    DeleteFileW(errPath.c_str());
    return result;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& stdinPath, const std::string& stdoutPath)
{
    // A null handle selects the path branch in Run.
    return Run(program, args, nullptr, stdinPath, stdoutPath);
}

ProcessResult RunProcessFedByPipe(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& bytes)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    // Both ends are created inheritable with a 64 KiB buffer size; failure returns a default
    // result with exitCode -1.
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 64 * 1024)) return {};
    // A child holding the write end would never see end of input.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);  // only the program's end is inherited
    std::thread feeder([&] {
        for (std::size_t done = 0; done < bytes.size();) {
            // Each write is capped at 1 MiB, which also keeps the count within a DWORD for very
            // large inputs.
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
            DWORD put = 0;
            // A failed or empty write, such as after the child exited and its read end was closed,
            // ends feeding.
            if (!WriteFile(writeEnd, bytes.data() + done, want, &put, nullptr) || put == 0) break;
            done += put;
        }
        // Closing the write end is what gives the child end of file once all bytes are written.
        CloseHandle(writeEnd);
    });
    // Run closes readEnd after creating the child and returns only after the child has exited.
    ProcessResult result = Run(program, args, readEnd, "", "");
    feeder.join();
    return result;
}

}  // namespace tavro::test
