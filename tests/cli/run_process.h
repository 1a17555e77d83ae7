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

// stdinPath feeds standard input ("" = /dev/null); stdoutPath, if given, receives standard
// output instead of the collected text (e.g. "/dev/full").
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& stdinPath = "", const std::string& stdoutPath = "");

}  // namespace tavro::test
