// A PipeWire daemon of a test's own, with a null sink and what a desktop runs
// beside it (PipeWirePeer).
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

#include <poll.h>

namespace zembrak::test {

// As a desktop runs it: pipewire with one null sink, WirePlumber to link
// streams to it, and pipewire-pulse so that parec can record the sink's
// monitor; a D-Bus session bus of its own for WirePlumber. Everything lives in
// a folder of the test (runtime folder, home, configuration). While the object
// lives, PIPEWIRE_RUNTIME_DIR and PIPEWIRE_REMOTE in this process name its
// socket (whether or not the daemon runs yet), so the test meets neither a
// user's daemon nor a sound card.
class PipeWirePeer {
public:
    static constexpr const char* kSink = "zembrak_test";

    PipeWirePeer()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrak-pipewire-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_dir = pattern;
        std::filesystem::create_directories(runtimeDir());
        std::filesystem::permissions(runtimeDir(), std::filesystem::perms::owner_all);
        std::filesystem::create_directories(m_dir + "/home");
        m_runtimeVariable.emplace("PIPEWIRE_RUNTIME_DIR", runtimeDir());
        m_remoteVariable.emplace("PIPEWIRE_REMOTE", "pipewire-0");
    }
    ~PipeWirePeer()
    {
        m_recorder.stop();
        stop();
        m_bus.stop();
        m_runtimeVariable.reset();
        m_remoteVariable.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    PipeWirePeer(const PipeWirePeer&) = delete;
    PipeWirePeer& operator=(const PipeWirePeer&) = delete;

    std::string runtimeDir() const { return m_dir + "/rt"; }
    std::string pulseSocket() const { return runtimeDir() + "/pulse/native"; }

    // Starts the daemon (with its graph at the given rate), the session
    // manager and the PulseAudio service, and waits until the null sink is
    // every stream's default. Answers an empty text when all runs, else why
    // not. Call again after stop() to bring the daemon back.
    std::string start(int graphRate = 48000, std::chrono::milliseconds timeout = std::chrono::seconds(15))
    {
        for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse", "dbus-daemon", "pactl"})
            if (ChildProcess::find(program).empty())
                return std::string(program) +
                       " is not installed (Debian packages pipewire, wireplumber, pipewire-pulse, dbus, "
                       "pulseaudio-utils)";
        writeConfiguration(graphRate);
        if (m_bus.exited() &&
            !m_bus.start({ChildProcess::find("dbus-daemon"), "--session", "--nofork", "--nopidfile",
                          "--address=unix:path=" + runtimeDir() + "/bus"},
                         m_dir + "/dbus.log"))
            return "dbus-daemon could not be started";
        if (!waitForSocket(runtimeDir() + "/bus", m_bus, timeout))
            return "dbus-daemon did not come up: " + lastLineOf(m_dir + "/dbus.log");
        if (!startWithEnvironment(m_daemon, "pipewire", "pipewire.log"))
            return "pipewire could not be started";
        if (!waitForSocket(runtimeDir() + "/pipewire-0", m_daemon, timeout))
            return "pipewire did not come up: " + lastLineOf(m_dir + "/pipewire.log");
        if (!m_withSessionManager)
            return {};
        if (!startWithEnvironment(m_sessionManager, "wireplumber", "wireplumber.log") ||
            !startWithEnvironment(m_pulse, "pipewire-pulse", "pipewire-pulse.log"))
            return "wireplumber or pipewire-pulse could not be started";
        // WirePlumber makes the sink the default once it has taken charge.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            for (auto* child : {&m_daemon, &m_sessionManager, &m_pulse})
                if (child->exited())
                    return "the PipeWire stack stopped at once: " + lastLineOf(m_dir + "/pipewire.log") + " / " +
                           lastLineOf(m_dir + "/wireplumber.log") + " / " + lastLineOf(m_dir + "/pipewire-pulse.log");
            if (pactl("get-default-sink") == kSink)
                return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "the null sink did not become the default: " + lastLineOf(m_dir + "/wireplumber.log");
    }

    // The daemon alone, as one run only for screen sharing: nothing links a
    // stream to the sink, so a stream stays paused. Set before start().
    void withoutSessionManager() { m_withSessionManager = false; }
    // WirePlumber suspends the sink once it has been idle this long; set
    // before start().
    void setSuspendSeconds(int seconds) { m_suspendSeconds = seconds; }
    // The sink's state as its PulseAudio service tells it: RUNNING, IDLE or
    // SUSPENDED; empty when it does not answer.
    std::string sinkState() const { return test::sinkState(pulseSocket(), kSink); }

    // The daemon goes away, with its session manager and PulseAudio service
    // (the D-Bus bus stays, as a desktop's does).
    void stop()
    {
        m_pulse.stop();
        m_sessionManager.stop();
        m_daemon.stop();
    }

    // The daemon, and with it the graph, stops where it is until paused again
    // with false: a sound card slow to wake, seen from a client.
    void pause(bool paused) const { m_daemon.pause(paused); }

    // Forces the graph's rate (clock.force-rate), as a user or another
    // program may while it runs; 0 lets the graph choose again. Answers
    // whether pw-metadata could say so.
    bool forceRate(int rate) const
    {
        ChildProcess child;
        if (!child.start({ChildProcess::find("env"), "XDG_RUNTIME_DIR=" + runtimeDir(),
                          "PIPEWIRE_RUNTIME_DIR=" + runtimeDir(), ChildProcess::find("pw-metadata"), "-n", "settings",
                          "0", "clock.force-rate", std::to_string(rate)},
                         ""))
            return false;
        child.readOutput();
        child.stop();
        return WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0;
    }

    // Starts recording what the null sink plays (its monitor, through
    // pipewire-pulse), 48 kHz mono signed 16-bit, and waits until the first
    // samples arrive.
    std::string startRecording(int latencyMs = 20) { return m_recorder.start(pulseSocket(), kSink, m_dir, latencyMs); }
    // What was recorded so far; recording goes on.
    std::vector<float> recordedSoFar() const { return m_recorder.soFar(); }
    std::vector<float> recorded() { return m_recorder.stop(); }

private:
    // The daemon's own configuration, beside the system's: the graph's rate
    // and the null sink.
    void writeConfiguration(int graphRate) const
    {
        const std::string folder = m_dir + "/config/pipewire/pipewire.conf.d";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/10-zembrak-test.conf")
            << "context.properties = {\n"
            << "    default.clock.rate = " << graphRate << "\n"
            << "    default.clock.allowed-rates = [ " << graphRate << " ]\n"
            << "}\n"
            << "context.objects = [\n"
            << "    { factory = adapter\n"
            << "      args = {\n"
            << "        factory.name = support.null-audio-sink\n"
            << "        node.name = \"" << kSink << "\"\n"
            << "        media.class = \"Audio/Sink\"\n"
            << "        audio.position = [ FL FR ]\n"
            << "        priority.session = 2000\n"
            << "        session.suspend-timeout-seconds = " << m_suspendSeconds << "\n"
            << "      }\n"
            << "    }\n"
            << "]\n";
    }

    bool startWithEnvironment(ChildProcess& child, const char* program, const char* log)
    {
        return child.start({ChildProcess::find("env"), "-u", "DISPLAY", "-u", "PULSE_SERVER", "HOME=" + m_dir + "/home",
                            "XDG_RUNTIME_DIR=" + runtimeDir(), "XDG_CONFIG_HOME=" + m_dir + "/config",
                            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtimeDir() + "/bus", ChildProcess::find(program)},
                           m_dir + "/" + log);
    }

    // One pactl command against the daemon's PulseAudio service; its output's
    // first line, or empty.
    std::string pactl(const std::string& command) const
    {
        ChildProcess child;
        // Its complaints while the service is not up yet stay out of the test's output.
        if (!child.start({"/bin/sh", "-c",
                          "exec '" + ChildProcess::find("pactl") + "' --server=unix:'" + pulseSocket() + "' " + command +
                              " 2>/dev/null"},
                         ""))
            return {};
        std::string out = child.readOutput();
        child.stop();
        return out.substr(0, out.find('\n'));
    }

    static bool waitForSocket(const std::string& path, ChildProcess& server, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline && !server.exited()) {
            if (acceptsConnections(path))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string m_dir;
    int m_suspendSeconds = 5;
    bool m_withSessionManager = true;
    ChildProcess m_bus;
    ChildProcess m_daemon;
    ChildProcess m_sessionManager;
    ChildProcess m_pulse;
    SinkMonitor m_recorder;
    std::optional<ScopedEnvironmentVariable> m_runtimeVariable;
    std::optional<ScopedEnvironmentVariable> m_remoteVariable;
};

} // namespace zembrak::test
