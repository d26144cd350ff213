// Key to sound at the sound server: a note-on through the MIDI seam into the
// built-in synthesiser, as the program opens it, until its first audible
// sample reaches the sink. The sink's monitor is recorded in small fragments;
// each fragment's frames are dated with the latency the server reports for
// the recording, so the onset time is where the sink mixed it.
//
// A dropout (the synthesiser late with its audio) shows at the sink as a run
// of silence in the middle of a held note: those runs are counted.
//
// Usage: zembrak_keysound [--trials N] [--busy] [--no-realtime] [--pause MS] [--rest-after SECONDS]
//                          [--period FRAMES] [--periods N] [--request FRAMES] [--buffer FRAMES] [--rate HZ]
//                          [--quantum FRAMES]
//                          [--driver NAME] [--monitor SOURCE] [--server-log PATH] [--idle SECONDS] [--verbose]
// --busy keeps both cores busy with two `sha256sum /dev/zero` meanwhile.
// Each note follows 150 ms of silence at the sink, plus --pause: after half a
// second of silence the output rests, and the next note wakes it.
// The sound server is whichever answers first, as for the program (a PipeWire
// daemon, else PulseAudio); its sink's monitor is read through the PulseAudio
// protocol (pipewire-pulse on PipeWire). --quantum is the cycle the PipeWire
// output asks for.
// The synthesiser runs with the real-time rights this user has; with
// --no-realtime it runs as for a user who has none (the usual desktop user).
#include "audio/fluidsynthengine.h"
#include "midi/systemmidioutput.h"
#include "noexternalports.h"
#include "stats.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <mutex>
#include <random>
#include <sched.h>
#include <set>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zembrak::bench {
namespace {

constexpr int kRate = 48000;
constexpr int kFragmentFrames = 64;
constexpr float kAudible = 1e-3f;    // -60 dBFS: the onset
constexpr float kSilent = 1e-4f;     // -80 dBFS: the note and its reverb have gone
constexpr float kHole = 1e-6f;       // what the sink mixes in for a stream that ran dry
constexpr int kHoleFrames = 4;       // four frames of it inside a held note are a dropout
constexpr int kHoldMs = 150;

// As for a user without real-time rights: no CAP_SYS_NICE for this thread
// and the threads it starts, and no real-time priority allowed by the limit.
void dropRealtimeRights()
{
    rlimit limit{0, 0};
    setrlimit(RLIMIT_RTPRIO, &limit);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    const unsigned bit = 1u << (CAP_SYS_NICE % 32);
    auto& word = data[CAP_SYS_NICE / 32];
    word.effective &= ~bit;
    word.permitted &= ~bit;
    word.inheritable &= ~bit;
    syscall(SYS_capset, &header, data);
}

std::set<int> threadIds()
{
    std::set<int> ids;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                ids.insert(std::atoi(entry->d_name));
        closedir(dir);
    }
    return ids;
}

std::string threadName(int tid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/comm", tid);
    std::string name;
    if (FILE* f = std::fopen(path, "r")) {
        char buf[64] = {};
        if (std::fgets(buf, sizeof buf, f))
            name = buf;
        std::fclose(f);
    }
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

// CPU time of threads of this process (the kernel's per-thread clock).
double threadsCpuSeconds(const std::vector<int>& tids)
{
    double total = 0;
    for (int tid : tids) {
        const clockid_t clock = static_cast<clockid_t>((~static_cast<unsigned>(tid) << 3) | 6);
        timespec t{};
        if (clock_gettime(clock, &t) == 0)
            total += static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    }
    return total;
}

// Underruns of playback streams that the server logged so far (it logs them
// at debug level: start it with --log-level=debug --log-target=file:PATH).
long countUnderruns(const std::string& path)
{
    if (path.empty())
        return 0;
    long count = 0;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, f))
            if (std::strstr(line, "underrun of '") || std::strstr(line, "Underrun on '"))
                ++count;
        std::fclose(f);
    }
    return count;
}

// Records the sink's monitor and finds the onset of each armed note.
class SinkMonitor {
public:
    explicit SinkMonitor(const char* source)
    {
        const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, kRate, 2};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(-1);
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = kFragmentFrames * 2 * sizeof(float);
        int error = 0;
        m_stream = pa_simple_new(nullptr, "zembrak-bench", PA_STREAM_RECORD, source, "key to sound", &sampleFormat, nullptr,
                                 &attr, &error);
        if (!m_stream) {
            std::fprintf(stderr, "keysound: cannot record %s: %s\n", source ? source : "the default monitor",
                         pa_strerror(error));
            std::exit(2);
        }
        m_thread = std::thread([this] { run(); });
    }
    ~SinkMonitor()
    {
        m_stop = true;
        m_thread.join();
        pa_simple_free(m_stream);
    }

    // Waits until nothing has been audible for quietMs; false on timeout.
    bool waitForSilence(int quietMs, int timeoutMs)
    {
        const std::int64_t end = nowNs() + timeoutMs * 1'000'000LL;
        while (nowNs() < end) {
            {
                std::lock_guard lock(m_mutex);
                if (m_lastFrameNs - m_lastSoundNs > quietMs * 1'000'000LL && m_lastFrameNs > 0)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void arm(std::int64_t sentNs)
    {
        std::lock_guard lock(m_mutex);
        m_sentNs = sentNs;
        m_onsetNs = -1;
        m_holes = 0;
        m_holeRun = 0;
    }

    // The onset of the armed note (ns after it was sent) and the dropouts seen
    // while it was held; waits until the hold has been recorded.
    bool result(double& latencyMs, int& holes)
    {
        const std::int64_t end = nowNs() + 2'000'000'000LL;
        std::unique_lock lock(m_mutex);
        while (nowNs() < end) {
            if (m_onsetNs >= 0 && m_lastFrameNs > m_onsetNs + (kHoldMs - 20) * 1'000'000LL)
                break;
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            lock.lock();
        }
        holes = m_holes;
        if (m_onsetNs < 0)
            return false;
        latencyMs = static_cast<double>(m_onsetNs - m_sentNs) / 1e6;
        return true;
    }

    void setPriority(int policy, int priority)
    {
        sched_param param{};
        param.sched_priority = priority;
        pthread_setschedparam(m_thread.native_handle(), policy, &param);
    }

private:
    void run()
    {
        float frames[kFragmentFrames * 2];
        while (!m_stop) {
            int error = 0;
            if (pa_simple_read(m_stream, frames, sizeof frames, &error) < 0) {
                std::fprintf(stderr, "keysound: recording failed: %s\n", pa_strerror(error));
                std::exit(2);
            }
            const std::int64_t now = nowNs();
            const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
            // The last frame read left the sink `latency` ago.
            const std::int64_t lastNs = now - static_cast<std::int64_t>(latency) * 1000;
            std::lock_guard lock(m_mutex);
            for (int i = 0; i < kFragmentFrames; ++i) {
                const std::int64_t t = lastNs - static_cast<std::int64_t>(kFragmentFrames - 1 - i) * 1'000'000'000LL / kRate;
                const float a = std::max(std::fabs(frames[2 * i]), std::fabs(frames[2 * i + 1]));
                if (a > kSilent)
                    m_lastSoundNs = t;
                if (m_sentNs >= 0 && m_onsetNs < 0 && a > kAudible)
                    m_onsetNs = t;
                const bool held = m_onsetNs >= 0 && t < m_onsetNs + (kHoldMs - 20) * 1'000'000LL;
                if (held && a < kHole) {
                    if (++m_holeRun == kHoleFrames)
                        ++m_holes;
                } else {
                    m_holeRun = 0;
                }
            }
            m_lastFrameNs = lastNs;
        }
    }

    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::int64_t m_lastFrameNs = 0;
    std::int64_t m_lastSoundNs = 0;
    std::int64_t m_sentNs = -1;
    std::int64_t m_onsetNs = -1;
    int m_holes = 0;
    int m_holeRun = 0;
};

// Two processes that keep both cores busy while they live.
class CpuHogs {
public:
    explicit CpuHogs(int count)
    {
        for (int i = 0; i < count; ++i) {
            char* argv[] = {const_cast<char*>("sha256sum"), const_cast<char*>("/dev/zero"), nullptr};
            pid_t pid = 0;
            if (posix_spawnp(&pid, "sha256sum", nullptr, nullptr, argv, environ) == 0)
                m_pids.push_back(pid);
        }
    }
    ~CpuHogs()
    {
        for (pid_t pid : m_pids) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> m_pids;
};

int run(int argc, char** argv)
{
    int trials = 60;
    bool busy = false;
    bool noRealtime = false;
    bool verbose = false;
    std::string serverLog;
    double idleSeconds = 0;
    int pauseMs = 0;
    const char* monitor = "@DEFAULT_MONITOR@";
    FluidSynthEngine::Config config;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--trials")
            trials = std::atoi(next());
        else if (a == "--busy")
            busy = true;
        else if (a == "--verbose")
            verbose = true;
        else if (a == "--no-realtime")
            noRealtime = true;
        else if (a == "--server-log")
            serverLog = next();
        else if (a == "--idle")
            idleSeconds = std::atof(next());
        else if (a == "--pause")
            pauseMs = std::atoi(next());
        else if (a == "--rest-after")
            config.restAfterSeconds = std::atof(next());
        else if (a == "--monitor")
            monitor = next();
        else if (a == "--request")
            config.pulseRequestFrames = std::atoi(next());
        else if (a == "--quantum")
            config.pipewireLatencyFrames = std::atoi(next());
        else if (a == "--buffer")
            config.pulseBufferFrames = std::atoi(next());
        else if (a == "--period")
            config.periodSize = std::atoi(next());
        else if (a == "--periods")
            config.periods = std::atoi(next());
        else if (a == "--rate")
            config.sampleRate = std::atof(next());
        else if (a == "--driver")
            config.audioDrivers = {next()};
        else {
            std::fprintf(stderr, "keysound: unknown argument %s\n", a.c_str());
            return 2;
        }
    }

    SinkMonitor sink(monitor);
    sink.setPriority(SCHED_FIFO, 80);  // the measurement, not the measured, should win (when allowed)

    if (noRealtime)
        dropRealtimeRights();
    const std::set<int> before = threadIds();
    FluidSynthEngine synthesiser(config);
    NoExternalPorts ports;
    SystemMidiOutput midi(synthesiser, ports);
    MidiHandle handle = 0;
    if (midi.open(handle, -1) != 0) {
        std::fprintf(stderr, "keysound: the built-in synthesiser did not open: %s\n", midi.lastOpenError().c_str());
        return 1;
    }
    // The synthesiser's own threads, once its output has been asked for audio.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string threads;
    std::vector<int> engineThreads;
    for (int tid : threadIds()) {
        if (before.count(tid))
            continue;
        engineThreads.push_back(tid);
        const int policy = sched_getscheduler(tid) & ~SCHED_RESET_ON_FORK;
        threads += (threads.empty() ? "" : ", ") + threadName(tid) + (policy == SCHED_OTHER ? "" : " (real-time)");
    }
    const auto latency = synthesiser.latency();
    std::printf("keysound: %s at %.0f Hz, period %d frames (%.2f ms), %d periods; threads: %s%s\n",
                latency.audioDriver.c_str(), latency.sampleRate, latency.periodSize, latency.periodMs(),
                latency.periods, threads.c_str(), busy ? "; both cores busy" : "");

    if (idleSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double before = threadsCpuSeconds(engineThreads);
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        std::printf("keysound: the synthesiser's threads, idle: %.3f %% of a core\n",
                    (threadsCpuSeconds(engineThreads) - before) / idleSeconds * 100);
    }

    std::unique_ptr<CpuHogs> hogs;
    if (busy)
        hogs = std::make_unique<CpuHogs>(2);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> phaseUs(0, 12'000);
    std::vector<double> latencies;
    int holes = 0;
    int missed = 0;
    // Let the output and the recording's timing settle: the first notes after
    // a stream starts are neither heard nor dated reliably. They are not counted.
    constexpr int kWarmUp = 3;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    long serverUnderruns = 0;
    for (int t = -kWarmUp; t < trials; ++t) {
        if (t == 0)
            serverUnderruns = -countUnderruns(serverLog);
        const bool quiet = sink.waitForSilence(150, 4000);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(random)));
        const int note = 55 + (t + kWarmUp) % 12;
        const std::int64_t sent = nowNs();
        sink.arm(sent);
        midi.shortMessage(handle, 0x90u | (static_cast<std::uint32_t>(note) << 8) | (100u << 16));
        std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
        midi.shortMessage(handle, 0x80u | (static_cast<std::uint32_t>(note) << 8));
        double ms = 0;
        int trialHoles = 0;
        const bool heard = sink.result(ms, trialHoles);
        if (t < 0)
            continue;
        if (heard)
            latencies.push_back(ms);
        else
            ++missed;
        holes += trialHoles;
        if (verbose)
            std::printf("  trial %2d: %s%7.2f ms, %d dropouts\n", t, quiet ? "" : "(not quiet before) ", ms, trialHoles);
    }
    serverUnderruns += countUnderruns(serverLog);
    hogs.reset();
    midi.close(handle);

    const std::string tag = ", " + latency.audioDriver + std::string(busy ? " (both cores busy" : " (no load added") + (noRealtime ? ", no real-time" : "")
                            + (pauseMs > 0 ? ", after " + std::to_string(pauseMs) + " ms of silence)" : ")");
    char extra[200];
    std::snprintf(extra, sizeof extra, "p99 %.2f ms, gaps heard %d in %d held notes, server underruns %s%s",
                  percentile(latencies, 99), holes, trials,
                  serverLog.empty() ? "not counted" : std::to_string(serverUnderruns).c_str(),
                  missed ? (", " + std::to_string(missed) + " notes never heard").c_str() : "");
    printResult("note-on -> sound at sink" + tag, latencies, "ms", extra);
    return missed ? 1 : 0;
}

} // namespace
} // namespace zembrak::bench

int main(int argc, char** argv)
{
    return zembrak::bench::run(argc, argv);
}
