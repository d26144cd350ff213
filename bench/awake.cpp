// The output awake and at rest, on the sound server this process finds (a
// PipeWire daemon, else PulseAudio), and the demo song's first second:
//   CPU of the whole process while awake and silent, and while resting;
//   the first note's key to sound right after a wake, and after a pause while
//   awake; dropouts in a held note in the 3 s after a wake and mid-phrase;
//   the slowest render cycle in the demo song's first second, with the song's
//   player on the system clock (as the program runs it) and on the sample
//   clock (inside the render).
// The sink's monitor is read through the PulseAudio protocol (pipewire-pulse
// on PipeWire) in 64-frame fragments; key to sound is from the note-on to the
// arrival of the first audible fragment, so it includes the recording's own
// latency, alike for both cases.
//
// Usage: zembrak_awake [--driver pipewire|pulseaudio] [--monitor SOURCE] [--song FILE] [--trials N]
#include "audio/fluidsynthengine.h"
#include "song/fluidsequencer.h"
#include "stats.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace zembrak::bench {
namespace {

constexpr int kRate = 48000;
constexpr int kFragmentFrames = 64;
constexpr float kAudible = 1e-3f;
constexpr float kHole = 1e-6f;
constexpr int kHoleFrames = 4;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double cpuPercentOver(double seconds)
{
    const double before = processCpuSeconds();
    const auto start = nowNs();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return 100.0 * (processCpuSeconds() - before) / (static_cast<double>(nowNs() - start) / 1e9);
}

// Reads the sink's monitor in a thread of its own: the time each fragment
// arrived, and its samples.
class Monitor {
public:
    explicit Monitor(const std::string& source)
    {
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kRate, 1};
        pa_buffer_attr attributes{};
        attributes.maxlength = static_cast<std::uint32_t>(-1);
        attributes.fragsize = kFragmentFrames * sizeof(float);
        int error = 0;
        m_simple = pa_simple_new(nullptr, "zembrak-awake-bench", PA_STREAM_RECORD, source.c_str(), "monitor", &format,
                                 nullptr, &attributes, &error);
        if (!m_simple) {
            std::fprintf(stderr, "cannot record %s: %s\n", source.c_str(), pa_strerror(error));
            std::exit(1);
        }
        m_thread = std::thread([this] { run(); });
    }
    ~Monitor()
    {
        m_stop = true;
        m_thread.join();
        pa_simple_free(m_simple);
    }
    // Waits for the first audible fragment after `sinceNs` (up to `timeoutNs`);
    // its arrival time, or 0.
    std::int64_t firstAudibleAfter(std::int64_t sinceNs, std::int64_t timeoutNs)
    {
        while (nowNs() < sinceNs + timeoutNs) {
            {
                const std::lock_guard lock(m_mutex);
                for (const auto& [at, peak] : m_fragments)
                    if (at > sinceNs && peak > kAudible)
                        return at;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 0;
    }
    // Dropouts inside what is held between the first and the last audible
    // sample from `sinceNs` on: runs of kHoleFrames or more near-zero samples.
    int dropoutsAfter(std::int64_t sinceNs)
    {
        const std::lock_guard lock(m_mutex);
        std::vector<float> samples;
        for (std::size_t i = 0; i < m_fragments.size(); ++i)
            if (m_fragments[i].first > sinceNs)
                samples.insert(samples.end(), m_samples[i].begin(), m_samples[i].end());
        const auto first = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > kAudible; });
        const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::fabs(s) > kAudible; });
        int dropouts = 0;
        int run = 0;
        for (auto it = first; it < last.base(); ++it) {
            run = std::fabs(*it) < kHole ? run + 1 : 0;
            if (run == kHoleFrames)
                ++dropouts;
        }
        return dropouts;
    }

private:
    void run()
    {
        std::vector<float> buffer(kFragmentFrames);
        while (!m_stop) {
            int error = 0;
            if (pa_simple_read(m_simple, buffer.data(), buffer.size() * sizeof(float), &error) < 0)
                return;
            float peak = 0;
            for (float s : buffer)
                peak = std::max(peak, std::fabs(s));
            const std::lock_guard lock(m_mutex);
            m_fragments.emplace_back(nowNs(), peak);
            m_samples.push_back(buffer);
        }
    }

    pa_simple* m_simple = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<std::pair<std::int64_t, float>> m_fragments;
    std::vector<std::vector<float>> m_samples;
};

bool waitFor(double seconds, const std::function<bool()>& done)
{
    const auto deadline = nowNs() + static_cast<std::int64_t>(seconds * 1e9);
    while (!done()) {
        if (nowNs() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The slowest of the 256-frame render cycles in the song's first second,
// rendered at the pace of real time, in ms.
double slowestSongCycle(const std::string& song, const char* timingSource)
{
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    FluidSynthEngine engine(config);
    if (!engine.start()) {
        std::fprintf(stderr, "%s\n", engine.error().c_str());
        std::exit(1);
    }
    fluid_settings_setstr(fluid_synth_get_settings(engine.synth()), "player.timing-source", timingSource);
    std::vector<float> left(256), right(256);
    double slowest = 0;
    {
        FluidSequencer sequencer(engine.synth());
        char reply[64];
        if (sequencer.sendString("play " + song, reply, sizeof reply) != 0) {
            std::fprintf(stderr, "the song %s does not play\n", song.c_str());
            std::exit(1);
        }
        const auto start = nowNs();
        for (int cycle = 0; cycle < kRate / 256; ++cycle) {
            const auto due = start + static_cast<std::int64_t>(cycle * 256.0 / kRate * 1e9);
            while (nowNs() < due)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const auto before = nowNs();
            engine.render(left.data(), right.data(), 256);
            slowest = std::max(slowest, static_cast<double>(nowNs() - before) / 1e6);
        }
        sequencer.sendString("close " + song, reply, sizeof reply);
    }
    return slowest;
}

} // namespace
} // namespace zembrak::bench

int main(int argc, char** argv)
{
    using namespace zembrak;
    using namespace zembrak::bench;
    std::string driver = "pipewire";
    std::string monitor = "bench.monitor";
    std::string song;
    int trials = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--driver")
            driver = argv[i + 1];
        else if (name == "--monitor")
            monitor = argv[i + 1];
        else if (name == "--song")
            song = argv[i + 1];
        else if (name == "--trials")
            trials = std::atoi(argv[i + 1]);
    }

    FluidSynthEngine::Config config;
    config.audioDrivers = {driver};
    config.awake = {1, 60};  // a second after the last note: resting comes soon once the window is left
    FluidSynthEngine engine(config);
    if (!engine.start()) {
        std::fprintf(stderr, "%s\n", engine.error().c_str());
        return 1;
    }
    std::printf("awake bench on %s\n", engine.latency().audioDriver.c_str());
    // Recording the monitor costs CPU of its own: it runs only for the keys.
    std::optional<Monitor> sink;
    engine.send({{0xC0, 19, 0}, 2});  // church organ: a held note that does not decay

    std::vector<double> awakeCpu, pauseCpu, restingCpu, wakeMs, awakeMs;
    std::vector<double> wakeDropouts, awakeDropouts;
    for (int trial = 0; trial < trials; ++trial) {
        // Resting: the window left, nothing played.
        engine.windowActive(false);
        waitFor(10, [&] { return engine.outputResting(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        restingCpu.push_back(cpuPercentOver(5));

        // A wake (the window activated) and a key at once.
        sink.emplace(monitor);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        engine.windowActive(true);
        auto sent = nowNs();
        engine.send({{0x90, 69, 100}, 3});
        const auto heard = sink->firstAudibleAfter(sent, 3'000'000'000);
        if (heard)
            wakeMs.push_back(static_cast<double>(heard - sent) / 1e6);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        engine.send({{0x80, 69, 0}, 3});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        wakeDropouts.push_back(sink->dropoutsAfter(sent));
        sink.reset();

        // Awake and silent: the window active, the note gone; a pause
        // between phrases, then a long silence (on PipeWire in long cycles).
        std::this_thread::sleep_for(std::chrono::seconds(2));
        engine.windowActive(true);
        pauseCpu.push_back(cpuPercentOver(5));
        std::this_thread::sleep_for(std::chrono::seconds(4));
        engine.windowActive(true);
        awakeCpu.push_back(cpuPercentOver(5));

        // Mid-phrase: a key after a short pause, awake.
        sink.emplace(monitor);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        engine.windowActive(true);
        sent = nowNs();
        engine.send({{0x90, 69, 100}, 3});
        const auto heardAwake = sink->firstAudibleAfter(sent, 3'000'000'000);
        if (heardAwake)
            awakeMs.push_back(static_cast<double>(heardAwake - sent) / 1e6);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        engine.send({{0x80, 69, 0}, 3});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        awakeDropouts.push_back(sink->dropoutsAfter(sent));
        sink.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    printResult("CPU awake and silent, 2-7 s after a note", pauseCpu, "% of a core");
    printResult("CPU awake and silent, 11-16 s after a note", awakeCpu, "% of a core");
    printResult("CPU resting", restingCpu, "% of a core");
    printResult("key to sound, first note after a wake", wakeMs, "ms");
    printResult("key to sound, awake", awakeMs, "ms");
    printResult("dropouts in the 3 s after a wake", wakeDropouts, "");
    printResult("dropouts in 3 s mid-phrase", awakeDropouts, "");
    if (!song.empty()) {
        std::vector<double> system, sample;
        for (int trial = 0; trial < trials; ++trial) {
            system.push_back(slowestSongCycle(song, "system"));
            sample.push_back(slowestSongCycle(song, "sample"));
        }
        printResult("song's slowest render cycle, player on system clock", system, "ms");
        printResult("song's slowest render cycle, player in the render", sample, "ms");
    }
    return 0;
}
