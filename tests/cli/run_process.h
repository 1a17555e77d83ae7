// Runs a program with arguments and collects its exit status, standard output and error.
#pragma once

#include <string>
#include <vector>

namespace tavro::test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the program could not be started or did not exit normally
    std::string out;
    std::string err;
};

// stdinPath feeds standard input ("" = nothing: /dev/null, NUL); stdoutPath, if given, receives
// standard output instead of the collected text (e.g. "/dev/full"). Arguments are UTF-8.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& stdinPath = "", const std::string& stdoutPath = "");

// The same with standard input a real pipe, fed bytes by a thread of the test until they are
// all written or the program stops reading.
ProcessResult RunProcessFedByPipe(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& bytes);

}  // namespace tavro::test
