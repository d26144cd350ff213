// Running one of the command-line tools as a shell would: its arguments
// quoted, what it says on standard error kept, and how it ended.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace zembrak::test {

struct ToolOutcome {
    bool signalled = false;
    int exitCode = -1;
    std::string err;
};

inline std::string quoted(const std::string& s)
{
    std::string out = "'";
    for (const char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs `tool arguments` with no input and standard output discarded;
// standard error passes through errFile, which is removed after.
inline ToolOutcome runTool(const std::string& tool, const std::string& arguments,
                           const std::filesystem::path& errFile)
{
    const std::string command =
        tool + " " + arguments + " 2>" + quoted(errFile.string()) + " </dev/null >/dev/null";
    const int status = std::system(command.c_str());
    ToolOutcome r;
    // The shell reports a child's signal as 128 + its number.
    r.signalled = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(errFile).rdbuf();
    r.err = text.str();
    std::filesystem::remove(errFile);
    return r;
}

} // namespace zembrak::test
