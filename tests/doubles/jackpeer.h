#pragma once

#include "midi/rtmidioutputs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zembrak::test {

// A real MIDI peer for tests: a private JACK server on the dummy driver and
// jack_midi_dump listening on "midi-monitor:input", both started here and
// both ended by the destructor (by process id). The server gets a name of its
// own, set in JACK_DEFAULT_SERVER for this process (and so for RtMidi) while
// the peer lives, so it never meets a user's server.
class JackPeer {
public:
    using Message = std::string;  // "b0 20 00"
    static constexpr const char* kDumpPort = "midi-monitor:input";

    JackPeer() = default;
    JackPeer(const JackPeer&) = delete;
    JackPeer& operator=(const JackPeer&) = delete;
    ~JackPeer()
    {
        stopProcess(m_dump);
        stopProcess(m_server);
        if (m_envSet) {
            restoreEnv("JACK_DEFAULT_SERVER", m_savedServer);
            restoreEnv("JACK_NO_START_SERVER", m_savedNoStart);
        }
        std::error_code ignored;
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir, ignored);
    }

    // Starts the server and the dump client and waits until the dump's port
    // is listed. Answers an empty text when ready, else why it is not.
    std::string start(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const std::string jackd = findProgram("jackd");
        const std::string dump = findProgram("jack_midi_dump");
        if (jackd.empty() || dump.empty())
            return "jackd or jack_midi_dump is not installed (Debian package jackd2)";
        const std::string stdbuf = findProgram("stdbuf");

        std::string pattern = (std::filesystem::temp_directory_path() / "zembrak-jack-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return "cannot make a folder for the peer's output";
        m_dir = pattern;

        m_savedServer = saveEnv("JACK_DEFAULT_SERVER");
        m_savedNoStart = saveEnv("JACK_NO_START_SERVER");
        const std::string name = "zembrak-test-" + std::to_string(::getpid());
        ::setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
        ::setenv("JACK_NO_START_SERVER", "1", 1);
        m_envSet = true;

        m_server = spawn({jackd, "--no-realtime", "--name", name, "-d", "dummy", "-r", "48000", "-p", "256"},
                         m_dir + "/jackd.log");
        if (m_server < 0)
            return "jackd could not be started";

        // The dump client fails while the server is still coming up: start it
        // again until its port shows.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        RtMidiOutputs ports({RtMidiOutputs::Api::Jack}, "Zembrak probe");
        while (std::chrono::steady_clock::now() < deadline) {
            if (exited(m_server)) {
                m_server = -1;
                return "the JACK server stopped at once: " + lastLine(m_dir + "/jackd.log");
            }
            if (m_dump < 0 || exited(m_dump)) {
                std::vector<std::string> args{dump};
                // Line-buffered, so each message can be read as it arrives.
                if (!stdbuf.empty())
                    args.insert(args.begin(), {stdbuf, "-oL"});
                m_dump = spawn(args, m_dir + "/dump.txt");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto names = ports.list();
            if (std::find(names.begin(), names.end(), kDumpPort) != names.end())
                return {};
        }
        return "the JACK server or jack_midi_dump did not come up within "
            + std::to_string(timeout.count()) + " ms: " + lastLine(m_dir + "/jackd.log");
    }

    // Waits until at least `count` messages have arrived (or the timeout has
    // passed), then a little longer for any that should not come, and
    // answers every message received so far.
    std::vector<Message> received(std::size_t count,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(3))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (readMessages().size() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return readMessages();
    }

    // Ends the dump client alone: its port vanishes while the server runs.
    void stopDump() { stopProcess(m_dump); }
    // Ends the server (and so every client's connection to it).
    void stopServer() { stopProcess(m_server); }

    // What jack_midi_dump wrote, for failure messages.
    std::string rawOutput() const
    {
        std::ifstream in(m_dir + "/dump.txt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // jack_midi_dump writes one event a line, "   0: 90 30 7f note on (...)":
    // each message is answered as its bytes in that hex form, "90 30 7f".
    std::vector<Message> readMessages() const
    {
        std::vector<Message> messages;
        std::ifstream in(m_dir + "/dump.txt");
        std::string line;
        while (std::getline(in, line)) {
            const auto colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            std::istringstream words(line.substr(colon + 1));
            Message message;
            std::string word;
            while (words >> word && isHexByte(word))
                message += (message.empty() ? "" : " ") + word;
            if (!message.empty())
                messages.push_back(std::move(message));
        }
        return messages;
    }

private:
    static bool isHexByte(const std::string& word)
    {
        return word.size() == 2 && std::isxdigit(static_cast<unsigned char>(word[0]))
            && std::isxdigit(static_cast<unsigned char>(word[1]));
    }

    static std::string findProgram(const std::string& name)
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

    static pid_t spawn(const std::vector<std::string>& args, const std::string& output)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int error = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return error == 0 ? pid : -1;
    }

    static bool exited(pid_t pid)
    {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) == pid;
    }

    // SIGTERM, up to two seconds to go, then SIGKILL.
    static void stopProcess(pid_t& pid)
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid = -1;
    }

    static std::optional<std::string> saveEnv(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restoreEnv(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    static std::string lastLine(const std::string& path)
    {
        std::ifstream in(path);
        std::string line, last;
        while (std::getline(in, line))
            if (!line.empty())
                last = line;
        return last;
    }

    std::string m_dir;
    pid_t m_server = -1;
    pid_t m_dump = -1;
    std::optional<std::string> m_savedServer;
    std::optional<std::string> m_savedNoStart;
    bool m_envSet = false;
};

} // namespace zembrak::test
