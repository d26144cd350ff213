// A program a test starts and always ends (ChildProcess): by its process id,
// in the destructor at the latest. posix_spawn rather than fork: the test
// process may already run library threads (FluidSynth's, ASan's).
#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zembrak::test {

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { stop(); }

    // Full path of a program on PATH, or empty.
    static std::string find(const std::string& name)
    {
        const char* path = std::getenv("PATH");
        std::istringstream dirs(path ? path : "/usr/bin:/bin");
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            const std::string candidate = dir + "/" + name;
            if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        return {};
    }

    // Starts args[0] with stdin from /dev/null and stdout and stderr into
    // the file output (or stdout into a pipe, see readFd, when output is
    // empty). False when it could not be started.
    bool start(const std::vector<std::string>& args, const std::string& output)
    {
        stop();
        int channel[2] = {-1, -1};
        if (output.empty() && ::pipe2(channel, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (output.empty()) {
            posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int error = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (channel[1] >= 0)
            ::close(channel[1]);
        m_spawnError = error;
        if (error != 0) {
            if (channel[0] >= 0)
                ::close(channel[0]);
            return false;
        }
        m_pid = pid;
        m_readFd = channel[0];
        return true;
    }

    pid_t pid() const { return m_pid; }
    // Why the last start() failed (an errno value), or 0.
    int spawnError() const { return m_spawnError; }
    // Stops the child where it is (SIGSTOP) or lets it go on (SIGCONT).
    void pause(bool paused) const
    {
        if (m_pid > 0)
            ::kill(m_pid, paused ? SIGSTOP : SIGCONT);
    }
    // The read end of the child's stdout when started without an output file.
    int readFd() const { return m_readFd; }
    // What the child writes to stdout until it closes it, or until nothing
    // has come for `quiet`.
    std::string readOutput(std::chrono::milliseconds quiet = std::chrono::milliseconds(2000))
    {
        std::string out;
        char buffer[512];
        pollfd fd{m_readFd, POLLIN, 0};
        while (::poll(&fd, 1, static_cast<int>(quiet.count())) > 0) {
            const ssize_t n = ::read(m_readFd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

    // True once the child has ended; status() then tells how.
    bool exited()
    {
        if (m_pid <= 0)
            return true;
        if (::waitpid(m_pid, &m_status, WNOHANG) != m_pid)
            return false;
        m_pid = -1;
        return true;
    }
    int status() const { return m_status; }

    // Sends a signal and waits for the end.
    void kill(int signal)
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, signal);
        ::waitpid(m_pid, &m_status, 0);
        m_pid = -1;
    }

    // SIGTERM, `grace` to go, then SIGKILL.
    void stop(std::chrono::milliseconds grace = std::chrono::seconds(2))
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            const auto deadline = std::chrono::steady_clock::now() + grace;
            while (!exited()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    kill(SIGKILL);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (m_readFd >= 0)
            ::close(m_readFd);
        m_readFd = -1;
    }

private:
    pid_t m_pid = -1;
    int m_readFd = -1;
    int m_status = 0;
    int m_spawnError = 0;
};

// The last non-empty line of a child's log, for failure messages.
inline std::string lastLineOf(const std::string& path)
{
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty())
            last = line;
    return last;
}

// Sets an environment variable for as long as the object lives, then puts
// back what was there (or nothing).
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_saved = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironmentVariable()
    {
        if (m_saved)
            ::setenv(m_name, m_saved->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

} // namespace zembrak::test
