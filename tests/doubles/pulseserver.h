// A user-mode PulseAudio server of a test's own, with one null sink, reached
// only through a socket in a folder of the test. While the object lives,
// PULSE_SERVER in this process names that socket (whether or not the server
// runs yet) and clients never start a server of their own, so the test
// meets neither a user's server nor the machine's sound card.
#pragma once

#include "doubles/childprocess.h"
#include "doubles/sinkmonitor.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>


namespace zembrak::test {

class PulseServer {
public:
    static constexpr const char* kSink = "zembrak_test";

    PulseServer()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrak-pulse-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_dir = pattern;
        std::ofstream(m_dir + "/client.conf") << "autospawn = no\n";
        m_serverVariable.emplace("PULSE_SERVER", "unix:" + socket());
        m_configVariable.emplace("PULSE_CLIENTCONFIG", m_dir + "/client.conf");
    }
    ~PulseServer()
    {
        m_recorder.stop();
        m_server.stop();
        m_serverVariable.reset();
        m_configVariable.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    std::string socket() const { return m_dir + "/native"; }

    // Starts the server and waits until it takes connections. Answers an
    // empty text when it does, else why not.
    std::string start(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const std::string pulseaudio = ChildProcess::find("pulseaudio");
        if (pulseaudio.empty())
            return "pulseaudio is not installed (Debian package pulseaudio)";
        // Its own HOME and runtime folder: nothing of a user's set-up is read.
        const std::string home = m_dir + "/home";
        std::filesystem::create_directories(home);
        const std::string env = "HOME=" + home;
        const std::string runtime = "XDG_RUNTIME_DIR=" + home;
        if (!m_server.start({ChildProcess::find("env"), env, runtime, pulseaudio, "-n", "--daemonize=no",
                             "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                             "--log-target=stderr",
                             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket(),
                             "-L", std::string("module-null-sink rate=48000 sink_name=") + kSink,
                             "-L", "module-suspend-on-idle timeout=" + std::to_string(m_suspendSeconds)},
                            m_dir + "/server.log"))
            return "pulseaudio could not be started";
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (m_server.exited())
                return "pulseaudio stopped at once: " + lastLineOf(m_dir + "/server.log");
            if (takesConnections())
                return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "pulseaudio did not come up: " + lastLineOf(m_dir + "/server.log");
    }

    void stop() { m_server.stop(); }
    // The server stops where it is (nothing answered, nothing played) until
    // paused again with false: a sound card slow to wake, seen from a client.
    void pause(bool paused) const { m_server.pause(paused); }

    // As a desktop's server does, the sink is suspended once no stream has
    // played to it for this long (module-suspend-on-idle); set before start().
    void setSuspendSeconds(int seconds) { m_suspendSeconds = seconds; }
    // The sink's state: RUNNING, IDLE or SUSPENDED; empty when the server
    // does not answer.
    std::string sinkState() const { return test::sinkState(socket(), kSink); }
    // Suspends the sink (true) or lets it play again, as a user or a
    // session switch does: the server runs on, its streams are not played.
    bool suspendSink(bool suspended) const
    {
        ChildProcess child;
        if (!child.start({ChildProcess::find("pactl"), "--server=unix:" + socket(), "suspend-sink", kSink,
                          suspended ? "1" : "0"},
                         m_dir + "/pactl.log"))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!child.exited()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0;
    }

    // Starts recording what the null sink plays (its monitor), 48 kHz mono
    // signed 16-bit, and waits until the first samples arrive; recorded()
    // stops and answers the samples.
    std::string startRecording(int latencyMs = 20) { return m_recorder.start(socket(), kSink, m_dir, latencyMs); }
    // What was recorded so far; recording goes on.
    std::vector<float> recordedSoFar() const { return m_recorder.soFar(); }
    std::vector<float> recorded() { return m_recorder.stop(); }

private:
    bool takesConnections() const { return acceptsConnections(socket()); }

    std::string m_dir;
    int m_suspendSeconds = 5;
    ChildProcess m_server;
    SinkMonitor m_recorder;
    std::optional<ScopedEnvironmentVariable> m_serverVariable;
    std::optional<ScopedEnvironmentVariable> m_configVariable;
};

} // namespace zembrak::test
