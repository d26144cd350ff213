// A real MIDI peer for tests: a private JACK server on the dummy driver and
// jack_midi_dump listening on "midi-monitor:input", both started here and
// both ended by the destructor (by process id). The server gets a name of its
// own, set in JACK_DEFAULT_SERVER for this process (and so for RtMidi) while
// the peer lives, so it never meets a user's server.
#pragma once

#include "doubles/childprocess.h"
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

class JackPeer {
public:
    using Message = std::string;  // "b0 20 00"
    static constexpr const char* kDumpPort = "midi-monitor:input";

    // Frames per period of the dummy driver (at 48 kHz: 256 is 5.3 ms).
    explicit JackPeer(int periodFrames = 256) : m_periodFrames(periodFrames) {}
    JackPeer(const JackPeer&) = delete;
    JackPeer& operator=(const JackPeer&) = delete;
    ~JackPeer()
    {
        m_dump.stop();
        stopServer();
        m_serverName.reset();
        m_noStartServer.reset();
        std::error_code ignored;
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir, ignored);
    }

    // Starts the server and the dump client and waits until the dump's port
    // is listed; again after stopServer(), a new server by the same name. Answers an empty text when ready, else why it is not.
    std::string start(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const std::string jackd = ChildProcess::find("jackd");
        const std::string dump = ChildProcess::find("jack_midi_dump");
        if (jackd.empty() || dump.empty())
            return "jackd or jack_midi_dump is not installed (Debian package jackd2)";
        const std::string stdbuf = ChildProcess::find("stdbuf");

        // Started again after stopServer(): the same folder, a new dump.
        if (m_dir.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "zembrak-jack-XXXXXX").string();
            if (!::mkdtemp(pattern.data()))
                return "cannot make a folder for the peer's output";
            m_dir = pattern;
        }
        m_dump.stop();

        const std::string name = "zembrak-test-" + std::to_string(::getpid());
        m_serverName.emplace("JACK_DEFAULT_SERVER", name);
        m_noStartServer.emplace("JACK_NO_START_SERVER", "1");

        if (!m_server.start({jackd, "--no-realtime", "--name", name, "-d", "dummy", "-r", "48000", "-p", std::to_string(m_periodFrames)},
                            m_dir + "/jackd.log"))
            return "jackd could not be started";

        // The dump client fails while the server is still coming up: start it
        // again until its port shows.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        RtMidiOutputs ports({RtMidiOutputs::Api::Jack}, "Zembrak probe");
        while (std::chrono::steady_clock::now() < deadline) {
            if (m_server.exited()) {
                return "the JACK server stopped at once: " + lastLineOf(m_dir + "/jackd.log");
            }
            if (m_dump.exited()) {
                std::vector<std::string> args{dump};
                // Line-buffered, so each message can be read as it arrives.
                if (!stdbuf.empty())
                    args.insert(args.begin(), {stdbuf, "-oL"});
                m_dump.start(args, m_dir + "/dump.txt");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto names = ports.list();
            if (std::find(names.begin(), names.end(), kDumpPort) != names.end())
                return {};
        }
        return "the JACK server or jack_midi_dump did not come up within "
            + std::to_string(timeout.count()) + " ms: " + lastLineOf(m_dir + "/jackd.log");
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
    void stopDump() { m_dump.stop(); }
    // Ends the server (and so every client's connection to it). A JACK
    // server killed before it has unregistered keeps its entry in JACK's
    // table of servers for good, and after eight such no JACK server starts
    // on the machine: give it time to end cleanly, even on a busy machine.
    void stopServer() { m_server.stop(std::chrono::seconds(15)); }
    // The server dies at once, as one killed or crashed does.
    void killServer() { m_server.kill(SIGKILL); }

    // How many cycles the server reports the dump client did not finish in
    // time: what was written for it in such a cycle may never reach it.
    int dumpLateCycles() const
    {
        std::ifstream in(m_dir + "/jackd.log");
        std::string line;
        int late = 0;
        while (std::getline(in, line))
            late += line.find("client = midi-monitor was not finished") != std::string::npos;
        return late;
    }

    // How many times the server reported a cycle run late or a client not
    // finished in time (each an xrun): what a client wrote then may be lost.
    int xruns() const
    {
        std::ifstream in(m_dir + "/jackd.log");
        std::string line;
        int xruns = 0;
        while (std::getline(in, line))
            xruns += line.find("XRun") != std::string::npos;
        return xruns;
    }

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

    int m_periodFrames = 256;
    std::string m_dir;
    ChildProcess m_server;
    ChildProcess m_dump;
    std::optional<ScopedEnvironmentVariable> m_serverName;
    std::optional<ScopedEnvironmentVariable> m_noStartServer;
};

} // namespace zembrak::test
