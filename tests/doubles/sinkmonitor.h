// Recording what a test server's sink plays (SinkMonitor), and telling when a
// server takes connections.
#pragma once

#include "doubles/childprocess.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <algorithm>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace zembrak::test {

// True when a server takes connections on the Unix socket at `path`.
inline bool acceptsConnections(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// The state of a sink as the server tells it over the PulseAudio protocol
// (`pactl list sinks short`): RUNNING, IDLE or SUSPENDED; empty when the
// server does not answer.
inline std::string sinkState(const std::string& serverSocket, const std::string& sink)
{
    ChildProcess child;
    if (!child.start({"/bin/sh", "-c",
                      "exec '" + ChildProcess::find("pactl") + "' --server=unix:'" + serverSocket +
                          "' list sinks short 2>/dev/null"},
                     ""))
        return {};
    std::string out = child.readOutput();
    child.stop();
    // id, name, module, format, state; separated by tabs.
    std::size_t line = 0;
    while (line < out.size()) {
        const std::size_t end = std::min(out.find('\n', line), out.size());
        const std::string row = out.substr(line, end - line);
        line = end + 1;
        std::vector<std::string> fields;
        std::size_t at = 0;
        while (at <= row.size()) {
            const std::size_t tab = std::min(row.find('\t', at), row.size());
            fields.push_back(row.substr(at, tab - at));
            at = tab + 1;
        }
        if (fields.size() >= 5 && fields[1] == sink)
            return fields.back();
    }
    return {};
}

// What a sink plays, recorded from its monitor with parec through a server
// that speaks the PulseAudio protocol (PulseAudio itself or pipewire-pulse):
// 48 kHz mono signed 16-bit, into a file in the test's folder.
class SinkMonitor {
public:
    // Starts recording and waits until the first samples arrive. Answers an
    // empty text when it records, else why not. The recorder asks the sink
    // for `latencyMs`: a short one keeps the sink at it, and its samples
    // arrive soon; a long one leaves the sink the latency it has with
    // nobody listening, the samples arriving that much later.
    std::string start(const std::string& serverSocket, const std::string& sink, const std::string& folder,
                      int latencyMs = 20)
    {
        const std::string parec = ChildProcess::find("parec");
        if (parec.empty())
            return "parec is not installed (Debian package pulseaudio-utils)";
        m_file = folder + "/recorded.raw";
        m_log = folder + "/parec.log";
        std::error_code ignored;
        std::filesystem::remove(m_file, ignored);
        if (!m_parec.start({parec, "--server=unix:" + serverSocket, "--device=" + sink + ".monitor", "--raw",
                            "--format=s16le", "--rate=48000", "--channels=1",
                            "--latency-msec=" + std::to_string(latencyMs), m_file},
                           m_log))
            return std::string("parec could not be started: ") + std::strerror(m_parec.spawnError());
        // parec takes a moment to connect: wait for its first samples.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::error_code noFile;
        while (std::filesystem::file_size(m_file, noFile) == 0 || noFile) {
            if (m_parec.exited())
                return "parec stopped at once: " + lastLineOf(m_log);
            if (std::chrono::steady_clock::now() > deadline)
                return "parec recorded nothing: " + lastLineOf(m_log);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    // What was recorded so far; recording goes on.
    std::vector<float> soFar() const
    {
        std::ifstream in(m_file, std::ios::binary);
        std::vector<float> samples;
        char pair[2];
        while (in.read(pair, 2))
            samples.push_back(static_cast<float>(static_cast<std::int16_t>(
                                  static_cast<std::uint8_t>(pair[0]) | static_cast<std::uint8_t>(pair[1]) << 8))
                              / 32768.0f);
        return samples;
    }

    // Stops recording and answers all that was recorded.
    std::vector<float> stop()
    {
        m_parec.stop();
        return soFar();
    }

private:
    ChildProcess m_parec;
    std::string m_file;
    std::string m_log;
};

} // namespace zembrak::test
