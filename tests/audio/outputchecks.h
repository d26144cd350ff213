// What the tests of the built-in synthesiser's server outputs (PulseAudio,
// PipeWire) check alike, against a server of their own whose sink they record.
#pragma once

#include "audio/fluidsynthengine.h"
#include "renderedaudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zembrak::test {

// A server that takes connections at a socket path and never answers: the
// connections wait in its backlog, never accepted, unless it hangs up on
// them.
class SilentListener {
public:
    explicit SilentListener(const std::string& path) : m_path(path)
    {
        ::unlink(path.c_str());  // a stale socket of a stopped server
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (m_fd >= 0 && (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                          ::listen(m_fd, 4) != 0)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~SilentListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool listening() const { return m_fd >= 0; }
    // Waits until a client has connected (and waits for an answer).
    bool connectedTo(std::chrono::milliseconds timeout) const
    {
        pollfd fd{m_fd, POLLIN, 0};
        return ::poll(&fd, 1, static_cast<int>(timeout.count())) == 1;
    }
    // Waits for a client, takes its connection and closes it at once: the
    // client meets a server that hangs up. False when none came in time.
    bool hangUpOnNext(std::chrono::milliseconds timeout) const
    {
        if (!connectedTo(timeout))
            return false;
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return false;
        ::close(client);
        return true;
    }
    // Gives the path up for a real server, the connections staying unanswered.
    void leavePath() const { ::unlink(m_path.c_str()); }

private:
    std::string m_path;
    int m_fd = -1;
};

inline bool within(std::chrono::milliseconds timeout, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The engine's error with what each output answered.
inline std::string whyNotStarted(const FluidSynthEngine& engine)
{
    std::string out = engine.error();
    for (const std::string& detail : engine.errorDetails())
        out += "\n  " + detail;
    return out;
}

inline bool loud(float s)
{
    return std::abs(s) > 0.01f;
}

// Where sounds start in a recording (48 kHz), in milliseconds from its
// start: the 1 ms blocks whose peak is more than twice the loudest of the
// 3 ms before, louder than anything in the 10 ms before, and at least a
// quarter of the loudest of all (a tail that comes back after a gap in the
// sound is not a new sound). Sounds starting within 10 ms of each other
// count as one. A woodblock struck 20 ms after another, whose ring is still
// more than half the new attack, is seen; a ring cut by a short gap (a sink
// that ran out of audio for a moment) is not.
inline std::vector<double> onsetsMs(const std::vector<float>& samples)
{
    constexpr std::size_t kBlock = 48;
    std::vector<float> peaks;
    for (std::size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
        float peak = 0;
        for (std::size_t i = at; i < at + kBlock; ++i)
            peak = std::max(peak, std::abs(samples[i]));
        peaks.push_back(peak);
    }
    const float loudest = peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
    std::vector<double> onsets;
    for (std::size_t b = 0; b < peaks.size(); ++b) {
        const auto loudestOf = [&](std::size_t blocks) {
            return *std::max_element(peaks.begin() + static_cast<long>(b >= blocks ? b - blocks : 0),
                                     peaks.begin() + static_cast<long>(b));
        };
        if (b == 0 || !loud(peaks[b]) || peaks[b] < loudest / 4 || peaks[b] <= 2 * loudestOf(3) ||
            peaks[b] <= loudestOf(10))
            continue;
        const double ms = static_cast<double>(b);
        if (onsets.empty() || ms - onsets.back() > 10)
            onsets.push_back(ms);
    }
    return onsets;
}

// The pitch of the first 250 ms that were heard (48 kHz), or 0 when nothing was.
inline double heardPitch(const std::vector<float>& samples)
{
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return 0;
    RenderedAudio heard;
    heard.sampleRate = 48000;
    heard.samples.assign(first, std::min(samples.end(), first + 12000));
    return heard.fundamentalHz();
}

// In silence the output stops rendering; a note wakes it, is heard whole at
// its pitch, and once it has died away the output rests again. `recorded`
// stops the recording of the sink and answers it.
inline void expectRestsAndWakesForANote(FluidSynthEngine::Config config,
                                        const std::function<std::vector<float>()>& recorded)
{
    using namespace std::chrono_literals;
    config.restAfterSeconds = 0.2;
    config.awake = {0.3, 0.3};
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    ASSERT_TRUE(within(5s, [&] { return engine.outputResting(); })) << "never rested in silence";

    engine.send({{0x90, 69, 127}, 3});  // A4, 440 Hz
    EXPECT_FALSE(engine.outputResting());
    std::this_thread::sleep_for(600ms);
    EXPECT_FALSE(engine.outputResting()) << "rested while a note sounded";
    engine.send({{0x80, 69, 0}, 3});
    EXPECT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "never rested after the note";
    const std::vector<float> samples = recorded();

    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    ASSERT_NE(first, samples.end()) << "the sink heard nothing in " << samples.size() << " samples";
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    // Held for 600 ms: a note cut short by the rest, or one rendered late in
    // pieces, would not last as long.
    EXPECT_GT(std::distance(first, last.base()), 48000 * 55 / 100);
    EXPECT_NEAR(heardPitch(samples), 440.0, 11.0);
}

// Where each note starts in a recording of short, separate sounds: the first
// loud sample after at least 50 ms without one (48 kHz).
inline std::vector<std::size_t> onsets(const std::vector<float>& samples)
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!loud(samples[i]))
            continue;
        const std::size_t from = i >= 48000 / 20 ? i - 48000 / 20 : 0;
        if (std::none_of(samples.begin() + std::ptrdiff_t(from), samples.begin() + std::ptrdiff_t(i), loud))
            found.push_back(i);
    }
    return found;
}

// A run played the moment the output has opened keeps its spacing: three
// short knocks sent 0.4 s apart are heard 0.4 s apart, and one sent 2.5 s
// after the first is heard as far after it as it was sent, or sooner (the
// first ones may wait for the sink: a PulseAudio sink woken or idle plays
// up to 2 s it rendered before the stream came, and asks for nothing more
// until then). Before, the first knock went into the stream's first fill and
// the others all started in the server's next request, as one.
// The sink is recorded from before the open, so the recording holds the
// whole run and the sink's latency stays the same through it. A recorder
// started beside the open came up to 1.6 s late on a busy machine: it
// missed the first knock, or, coming in during the run, moved the sink from
// the latency it had with nobody listening to the recorder's short one, and
// the knocks after that were heard sooner than the ones before.
// `startRecording(latencyMs)` answers an empty text or why not;
// `recordedSoFar` answers what was recorded until now, `recorded` stops the
// recording and answers it.
inline void expectRunAfterOpeningKeepsItsSpacing(FluidSynthEngine::Config config,
                                                 const std::function<std::string(int)>& startRecording,
                                                 const std::function<std::vector<float>()>& recordedSoFar,
                                                 const std::function<std::vector<float>()>& recorded)
{
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    config.room = Room::Off;  // no reverb tail between the knocks
    if (const std::string whyNot = startRecording(20); !whyNot.empty())
        GTEST_SKIP() << "The sink cannot be recorded: " << whyNot;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << whyNotStarted(engine);
    const auto opened = Clock::now();
    // Claves on the drum channel: a sound that starts at once and ends soon.
    const auto knock = [&] {
        engine.send({{0x99, 75, 127}, 3});
        const auto sent = Clock::now();
        std::this_thread::sleep_for(50ms);
        engine.send({{0x89, 75, 0}, 3});
        return sent;
    };
    std::vector<Clock::time_point> sent;
    for (auto at : {0ms, 400ms, 800ms, 2500ms}) {
        std::this_thread::sleep_until(opened + at);
        sent.push_back(knock());
    }
    // The recording comes out of the sink as late as the stream does (up to
    // 2 s behind), in pieces as long as the recorder's latency: waited for
    // until the last knock and 0.2 s after it are in.
    within(8s, [&] {
        const std::vector<float> soFar = recordedSoFar();
        const std::vector<std::size_t> found = onsets(soFar);
        return found.size() >= 4 && soFar.size() >= found[3] + 48000 / 5;
    });
    const std::vector<float> samples = recorded();
    const std::vector<std::size_t> heard = onsets(samples);
    std::string shown;
    for (std::size_t at : heard)
        shown += " " + std::to_string(at * 1000 / 48000);
    ASSERT_EQ(heard.size(), 4u) << "expected four knocks in " << samples.size() << " samples, heard at (ms)" << shown;
    const auto apart = [&](std::size_t i) {
        return std::pair{std::chrono::duration<double>(sent[i] - sent[i - 1]).count(),
                         double(heard[i] - heard[i - 1]) / 48000};
    };
    // Each note waits for the next render, a few milliseconds either way.
    for (std::size_t i : {1u, 2u}) {
        const auto [sentApart, heardApart] = apart(i);
        EXPECT_NEAR(heardApart, sentApart, 0.03)
            << "knock " << i << " was heard " << heardApart * 1000 << " ms after the one before, sent "
            << sentApart * 1000 << " ms after it; heard at (ms)" << shown;
    }
    const auto [sentApart, heardApart] = apart(3);
    EXPECT_LE(heardApart, sentApart + 0.03) << "the last knock came later than the ones played at the start";
}

} // namespace zembrak::test
