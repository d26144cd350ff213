// The built-in synthesiser's outputs against real servers of the test's own
// (PulseAudio with module-suspend-on-idle, PipeWire with WirePlumber), as one
// table: the sink kept awake while the window is in use and let sleep when
// not, resting without rendering, and the server restarted under it. The
// awake policy's minutes are shortened to seconds here.
#include "audio/fluidsynthengine.h"
#include "doubles/pipewirepeer.h"
#include "doubles/pulseserver.h"
#include "outputchecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

namespace zembrak {
namespace {

using namespace std::chrono_literals;
using test::loud;
using test::within;

FluidSynthEngine::Config configFor(const char* driver)
{
    FluidSynthEngine::Config config;
    config.audioDrivers = {driver};
    config.restAfterSeconds = 0.2;
    config.awake = {2, 10};
    return config;
}

float peakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void play(FluidSynthEngine& engine, std::uint8_t note, std::chrono::milliseconds held)
{
    engine.send({{0x90, note, 127}, 3});
    std::this_thread::sleep_for(held);
    engine.send({{0x80, note, 0}, 3});
}

// Awake while the window is active (silence costing no rendering), the sink
// suspended by the server once the window is left, nothing rendered then,
// and awake again at once when the window is activated.
template <class Server>
void expectSinkFollowsTheWindow(const char* driver)
{
    Server server;
    server.setSuspendSeconds(1);
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    FluidSynthEngine engine(configFor(driver));
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);

    play(engine, 69, 300ms);
    EXPECT_TRUE(within(3s, [&] { return server.sinkState() == "RUNNING"; })) << server.sinkState();
    // Longer than the server waits before suspending an idle sink.
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(server.sinkState(), "RUNNING") << "the card slept under an active window";
    EXPECT_FALSE(engine.outputResting());
    // The note's tail (release and reverb) takes its own time to die away
    // below the silence the output listens for, which depends on the
    // SoundFont: measure once the synthesiser has stopped.
    auto synthesised = engine.outputFramesSynthesised();
    EXPECT_TRUE(within(5s, [&] {
        std::this_thread::sleep_for(300ms);
        const auto before = std::exchange(synthesised, engine.outputFramesSynthesised());
        return before == synthesised;
    })) << "the synthesiser never went quiet";
    const auto written = engine.outputFramesWritten();
    synthesised = engine.outputFramesSynthesised();
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(engine.outputFramesWritten(), written) << "awake, the stream should run";
    EXPECT_EQ(engine.outputFramesSynthesised(), synthesised) << "silence should cost no rendering";

    engine.windowActive(false);  // the note ended more than 2 s ago
    EXPECT_TRUE(within(8s, [&] { return server.sinkState() == "SUSPENDED"; })) << server.sinkState();
    EXPECT_TRUE(engine.outputResting());
    const auto resting = engine.outputFramesWritten();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(engine.outputFramesWritten(), resting) << "resting, the output still renders";

    engine.windowActive(true);
    EXPECT_TRUE(within(1s, [&] { return server.sinkState() == "RUNNING"; })) << server.sinkState();
}

// The server restarted under held notes, keys played while it is gone and a
// song that goes on through it: the loss and the return are told once each,
// nothing bursts out on the return (no louder than one note), and a key 3 s
// later is heard.
template <class Server>
void expectBackAfterARestart(const char* driver)
{
    Server server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    FluidSynthEngine engine(configFor(driver));
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);
    play(engine, 69, 500ms);
    std::this_thread::sleep_for(300ms);
    const float oneNote = peakOf(server.recorded());
    ASSERT_GT(oneNote, 0.01f) << "the note was not heard";

    ::testing::internal::CaptureStderr();
    for (std::uint8_t note = 48; note < 60; ++note)
        engine.send({{0x90, note, 127}, 3});
    server.stop();
    EXPECT_TRUE(within(3s, [&] { return !engine.outputConnected(); })) << "the loss went unnoticed";
    EXPECT_TRUE(within(1s, [&] { return engine.outputNews().text == FluidSynthEngine::kServerLost; }));
    const auto lostNews = engine.outputNews().number;
    for (std::uint8_t note = 60; note < 90; ++note)
        engine.send({{0x90, note, 127}, 3});
    // A song goes on meanwhile: its player keeps time on the system clock and
    // plays into the synthesiser itself, past the engine.
    for (int note = 36; note < 72; ++note) {
        fluid_synth_noteon(engine.synth(), 1, note, 120);
        std::this_thread::sleep_for(5ms);
        if (note % 2 == 0)
            fluid_synth_noteoff(engine.synth(), 1, note);
    }

    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "The server did not start again: " << whyNot;
    const auto restarted = std::chrono::steady_clock::now();
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    EXPECT_TRUE(within(3s, [&] { return engine.outputConnected(); })) << "not back by itself";
    std::this_thread::sleep_until(restarted + 3s);
    const std::vector<float> returned = server.recorded();
    const float beforeTheKey = peakOf(returned);
    const auto loudestAt = std::max_element(returned.begin(), returned.end(),
                                            [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    const auto firstLoud = std::find_if(returned.begin(), returned.end(), loud);
    EXPECT_LE(beforeTheKey, oneNote * 1.2f)
        << "the return burst out louder than one note: loudest at "
        << (loudestAt - returned.begin()) * 1000 / 48000 << " ms of " << returned.size() * 1000 / 48000
        << " ms recorded, first loud sample at " << (firstLoud - returned.begin()) * 1000 / 48000 << " ms";

    ASSERT_EQ(server.startRecording(), "");
    play(engine, 69, 500ms);
    std::this_thread::sleep_for(200ms);
    const std::vector<float> key = server.recorded();
    EXPECT_TRUE(std::any_of(key.begin(), key.end(), loud)) << "the key 3 s after the return was not heard";
    const auto news = engine.outputNews();
    EXPECT_EQ(news.text, FluidSynthEngine::kServerBack);
    EXPECT_EQ(news.number, lostNews + 1) << "told more than once";
    for (std::uint8_t note = 48; note < 90; ++note)
        engine.send({{0x80, note, 0}, 3});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The server goes away and something takes its socket that accepts the
// connection and never answers; then the server is back at a new socket of
// the same name. The attempt stuck on the silent one is given up at the
// deadline and the output reaches the server, within the deadline and the
// longest wait between attempts.
template <class Server>
void expectAStuckAttemptGivenUp(const char* driver, std::string (*socketOf)(const Server&))
{
    Server server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor(driver);
    config.serverWaitSeconds = 1;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();

    server.stop();
    ASSERT_TRUE(within(3s, [&] { return !engine.outputConnected(); })) << "the loss went unnoticed";
    const test::SilentListener listener(socketOf(server));
    ASSERT_TRUE(listener.listening());
    ASSERT_TRUE(listener.connectedTo(3s)) << "the output never tried the silent server";
    listener.leavePath();
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "The server did not start again: " << whyNot;
    EXPECT_TRUE(within(4s, [&] { return engine.outputConnected(); })) << "still waiting for the silent server";
}

// The server stops where it is (SIGSTOP): its connection stays, but the
// stream is no longer asked for audio. After the stall time that counts as
// a lost server (told once); once the server goes on, the output is back by
// itself and a note is heard.
template <class Server>
void expectAStalledServerIsLost(const char* driver)
{
    Server server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor(driver);
    config.outputStallSeconds = 1;
    config.serverWaitSeconds = 2;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);  // awake: the stream plays on in silence
    // Played once the sink takes audio from the stream (a PulseAudio sink
    // may first play a backlog of up to 2 s, given longer).
    play(engine, 69, 200ms);
    ASSERT_TRUE(within(5s, [&] { return engine.outputFramesSynthesised() > 0; })) << "never played";
    const auto newsBefore = engine.outputNews().number;

    server.pause(true);
    const auto paused = std::chrono::steady_clock::now();
    EXPECT_TRUE(within(3s, [&] { return !engine.outputConnected(); })) << "a server that stopped went unnoticed";
    EXPECT_GE(std::chrono::steady_clock::now() - paused, 900ms) << "taken for lost before the stall time";
    EXPECT_TRUE(within(1s, [&] { return engine.outputNews().text == FluidSynthEngine::kServerLost; }));
    EXPECT_EQ(engine.outputNews().number, newsBefore + 1);

    server.pause(false);
    EXPECT_TRUE(within(6s, [&] { return engine.outputConnected(); })) << "not back once the server went on";
    // Told once the synthesiser is silenced and its effects played out.
    EXPECT_TRUE(within(3s, [&] { return engine.outputNews().text == FluidSynthEngine::kServerBack; }));
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    play(engine, 69, 300ms);
    std::this_thread::sleep_for(200ms);
    const std::vector<float> heard = server.recorded();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), loud)) << "the note after the return was not heard";
}

// A chord sounds in a hall when the server goes away: the reverb holds its
// tail, which nothing renders while the server is gone. Back, the first
// renders must not start with it (a chord's worth of reverb at once).
template <class Server>
void expectNoOldTailOnTheReturn(const char* driver)
{
    Server server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor(driver);
    config.room = Room::Hall;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);
    for (std::uint8_t note : {48, 52, 55, 60, 64, 67})
        engine.send({{0x90, note, 127}, 3});
    ASSERT_TRUE(within(5s, [&] { return engine.outputFramesSynthesised() > 0; })) << "never played";
    std::this_thread::sleep_for(400ms);  // the reverb full of the chord
    server.stop();
    ASSERT_TRUE(within(3s, [&] { return !engine.outputConnected(); })) << "the loss went unnoticed";
    // The waits between attempts grow meanwhile: the recording is in place
    // before the next attempt finds the server.
    std::this_thread::sleep_for(1500ms);
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "The server did not start again: " << whyNot;
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    ASSERT_TRUE(within(5s, [&] { return engine.outputConnected(); })) << "not back by itself";
    std::this_thread::sleep_for(1s);
    const std::vector<float> returned = server.recorded();
    float peak = 0;
    for (float sample : returned)
        peak = std::max(peak, std::fabs(sample));
    EXPECT_LT(peak, 0.001f) << "the return began with what the reverb held before the loss";
}

std::string joinedMs(const std::vector<double>& values)
{
    std::string out;
    for (double v : values)
        out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(std::lround(v)));
    return out;
}

// A run of woodblock hits 30 ms apart played onto a resting output, all
// while it wakes (the server held still for 300 ms, as a card slow to wake
// looks from here): heard as far apart as they were sent, give or take two
// of the output's cycles (a message waits for the next render, and the
// renders come a cycle apart), not all at once and the first not ahead of
// the others.
template <class Server>
void expectARunThroughAWakeKeepsItsSpacing(const char* driver)
{
    using Clock = std::chrono::steady_clock;
    Server server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    FluidSynthEngine::Config config = configFor(driver);
    config.awake = {0.3, 0.3};
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    // The woodblocks' samples load with their first notes: not in the run.
    engine.send({{0x99, 76, 1}, 3});
    engine.send({{0x99, 77, 1}, 3});
    ASSERT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "never rested";
    server.recorded();
    ASSERT_EQ(server.startRecording(), "");

    constexpr int kHits = 5;
    constexpr auto kSpacing = 30ms;
    server.pause(true);
    const auto start = Clock::now();
    std::vector<Clock::time_point> sent;
    for (int i = 0; i < kHits; ++i) {
        std::this_thread::sleep_until(start + i * kSpacing);
        // Read before: sending wakes the dispatcher's thread, which on a
        // busy machine may run before this one goes on.
        sent.push_back(Clock::now());
        engine.send({{0x99, static_cast<std::uint8_t>(i % 2 ? 77 : 76), 127}, 3});
    }
    std::this_thread::sleep_until(start + 300ms);
    server.pause(false);
    std::this_thread::sleep_for(1s);
    const std::vector<double> onsets = test::onsetsMs(server.recorded());

    std::vector<double> spacing, sentSpacing;
    for (std::size_t i = 1; i < onsets.size(); ++i)
        spacing.push_back(onsets[i] - onsets[i - 1]);
    for (std::size_t i = 1; i < sent.size(); ++i)
        sentSpacing.push_back(std::chrono::duration<double, std::milli>(sent[i] - sent[i - 1]).count());
    // Two cycles, and the onsets' 1 ms blocks.
    const double margin = 2 * engine.latency().periodMs() + 1;
    std::cout << driver << ": onsets (ms) " << joinedMs(onsets) << "; spacing " << joinedMs(spacing) << "; sent "
              << joinedMs(sentSpacing) << "; margin " << margin << "; underflows " << engine.outputUnderflows() << "\n";
    ASSERT_EQ(onsets.size(), std::size_t{kHits}) << "onsets at " << joinedMs(onsets);
    for (std::size_t i = 0; i < spacing.size(); ++i)
        EXPECT_NEAR(spacing[i], sentSpacing[i], margin) << "spacing " << joinedMs(spacing) << ", sent " << joinedMs(sentSpacing);
}

TEST(AwakeOutput, RunPlayedDuringAWakeKeepsItsSpacing)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectARunThroughAWakeKeepsItsSpacing<test::PulseServer>("pulseaudio");
    }
    {
        SCOPED_TRACE("PipeWire");
        expectARunThroughAWakeKeepsItsSpacing<test::PipeWirePeer>("pipewire");
    }
}

// Two threads (the keys and a MIDI input, say) play bursts onto an output
// that rests between them, the GUI thread silencing everything once: each
// burst wakes it, messages are held and played, and none is left behind
// sounding (the output rests again).
TEST(AwakeOutput, TwoThreadsPlayingThroughWakes)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor("pulseaudio");
    config.room = Room::Off;
    config.restAfterSeconds = 0.05;
    config.awake = {0.05, 0.05};
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    const auto player = [&](std::uint8_t key) {
        for (int i = 0; i < 6; ++i) {
            engine.send({{0x99, key, 100}, 3});
            engine.send({{0xE9, 0, static_cast<std::uint8_t>(64 + i)}, 3});
            std::this_thread::sleep_for(10ms);
            engine.send({{0x89, key, 0}, 3});
        }
    };
    for (int burst = 0; burst < 4; ++burst) {
        ASSERT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "burst " << burst;
        std::thread first(player, 76);
        std::thread second(player, 77);
        if (burst == 2)
            engine.allNotesOff();
        first.join();
        second.join();
    }
    EXPECT_GT(engine.messagesHeldInWakes(), 0u);
    EXPECT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "something held sounds on";
}


// The server stopped, and each attempt after that meets a server that hangs
// up at once: the attempts come 0.25, 0.5, 1 and 2 s apart, one step of the
// waits per loss and per failed attempt, though the connection and the
// stream each tell of the loss. Back after that, the next loss waits the
// first wait again. The waits are timers: a busy machine makes them late
// (up to 0.2 s allowed), never early.
template <class Server>
void expectOneWaitPerFailure(const char* driver, std::string (*socketOf)(const Server&))
{
    using std::chrono::steady_clock;
    Server server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    FluidSynthEngine engine(configFor(driver));
    ASSERT_TRUE(engine.start()) << engine.error();

    const std::vector<double> firstLoss{0.25, 0.5, 1, 2}, afterAReturn{0.25};
    for (const auto* expected : {&firstLoss, &afterAReturn}) {
        server.stop();
        auto last = steady_clock::now();
        std::vector<double> waits;
        {
            const test::SilentListener listener(socketOf(server));
            ASSERT_TRUE(listener.listening());
            while (waits.size() < expected->size()) {
                ASSERT_TRUE(listener.hangUpOnNext(5s)) << "no attempt after " << waits.size() << " waits";
                const auto now = steady_clock::now();
                waits.push_back(std::chrono::duration<double>(now - last).count());
                last = now;
            }
            listener.leavePath();
        }
        for (std::size_t i = 0; i < waits.size(); ++i) {
            EXPECT_GT(waits[i], (*expected)[i] * 0.6) << "wait " << i + 1;
            EXPECT_LT(waits[i], (*expected)[i] + 0.2) << "wait " << i + 1;
        }
        if (const std::string whyNot = server.start(); !whyNot.empty())
            GTEST_SKIP() << "The server did not start again: " << whyNot;
        ASSERT_TRUE(within(8s, [&] { return engine.outputConnected(); })) << "not back";
    }
}

TEST(AwakeOutput, OneWaitStepPerFailedAttempt)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectOneWaitPerFailure<test::PulseServer>(
            "pulseaudio", [](const test::PulseServer& server) { return server.socket(); });
    }
    {
        SCOPED_TRACE("PipeWire");
        expectOneWaitPerFailure<test::PipeWirePeer>(
            "pipewire", [](const test::PipeWirePeer& peer) { return peer.runtimeDir() + "/pipewire-0"; });
    }
}

TEST(AwakeOutput, AttemptThatGetsNoAnswerIsGivenUp)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectAStuckAttemptGivenUp<test::PulseServer>(
            "pulseaudio", [](const test::PulseServer& server) { return server.socket(); });
    }
    {
        SCOPED_TRACE("PipeWire");
        expectAStuckAttemptGivenUp<test::PipeWirePeer>(
            "pipewire", [](const test::PipeWirePeer& peer) { return peer.runtimeDir() + "/pipewire-0"; });
    }
}

TEST(AwakeOutput, ServerThatStopsDrivingTheStreamIsLost)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectAStalledServerIsLost<test::PulseServer>("pulseaudio");
    }
    {
        SCOPED_TRACE("PipeWire");
        expectAStalledServerIsLost<test::PipeWirePeer>("pipewire");
    }
}

// A sink suspended while the stream plays (by the user, or by the server
// when the desktop session switches away) asks for nothing, but the server
// is there and a new stream would wait on the same sink: no loss is told,
// and the stream plays again as the sink resumes.
TEST(AwakeOutput, SuspendedSinkIsNotALostServer)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor("pulseaudio");
    config.outputStallSeconds = 1;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);
    play(engine, 69, 200ms);
    ASSERT_TRUE(within(5s, [&] { return engine.outputFramesSynthesised() > 0; })) << "never played";
    const auto newsBefore = engine.outputNews().number;

    ASSERT_TRUE(server.suspendSink(true));
    ASSERT_TRUE(within(2s, [&] { return server.sinkState() == "SUSPENDED"; }));
    // Three times the stall time: a stall check would have dropped it by now.
    std::this_thread::sleep_for(3s);
    EXPECT_TRUE(engine.outputConnected());
    EXPECT_EQ(engine.outputNews().number, newsBefore) << "a suspended sink was told as a lost server";

    ASSERT_TRUE(server.suspendSink(false));
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    play(engine, 69, 300ms);
    std::this_thread::sleep_for(200ms);
    const std::vector<float> heard = server.recorded();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), loud)) << "no note once the sink resumed";
    EXPECT_EQ(engine.outputNews().number, newsBefore);
}

TEST(AwakeOutput, ReturnStartsWithoutTheOldReverbTail)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectNoOldTailOnTheReturn<test::PulseServer>("pulseaudio");
    }
    {
        SCOPED_TRACE("PipeWire");
        expectNoOldTailOnTheReturn<test::PipeWirePeer>("pipewire");
    }
}

TEST(AwakeOutput, SinkFollowsTheWindow)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectSinkFollowsTheWindow<test::PulseServer>("pulseaudio");
    }
    {
        SCOPED_TRACE("PipeWire");
        expectSinkFollowsTheWindow<test::PipeWirePeer>("pipewire");
    }
}

// A note played onto a resting output whose server stops before the output
// renders again: it goes with the server, as a note sounding then does, and
// is not played once the server is back, seconds late.
TEST(AwakeOutput, NoteHeldWhenTheServerStopsIsNotPlayedOnItsReturn)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor("pulseaudio");
    config.awake = {0.3, 0.3};
    config.wakeDeadlineSeconds = 30;  // any return before the deadline shows it
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    ASSERT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "never rested";

    server.pause(true);
    engine.send({{0x90, 60, 100}, 3});  // a piano note, held: it sounds for seconds
    ASSERT_EQ(engine.messagesHeldInWakes(), 1u);
    server.stop();
    ASSERT_TRUE(within(5s, [&] { return !engine.outputConnected(); })) << "the loss went unseen";
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "The server did not start again: " << whyNot;
    ASSERT_TRUE(within(10s, [&] { return engine.outputConnected(); })) << "not back";
    // A fresh null sink may take up to 2 s to ask the stream for audio.
    EXPECT_FALSE(within(3s, [&] { return fluid_synth_get_active_voice_count(engine.synth()) > 0; }))
        << "the note held before the loss sounds after the return";
}

bool aNoteIsOn(fluid_synth_t* synth)
{
    fluid_voice_t* voices[64] = {};
    fluid_synth_get_voicelist(synth, voices, 64, -1);
    return std::any_of(std::begin(voices), std::end(voices),
                       [](fluid_voice_t* voice) { return voice && fluid_voice_is_on(voice); });
}

// A system message that means nothing to a synthesiser (0xFD, undefined),
// coming from a MIDI input while the output wakes, leaves the note before it
// sounding, as it does on an output awake.
TEST(AwakeOutput, MeaninglessSystemMessageInAWakeReleasesNothing)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor("pulseaudio");
    config.awake = {0.3, 0.3};
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    ASSERT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "never rested";

    server.pause(true);
    engine.send({{0x90, 60, 100}, 3});
    engine.send({{0xFD, 0, 0}, 1});
    server.pause(false);
    EXPECT_TRUE(within(3s, [&] { return aNoteIsOn(engine.synth()); })) << "the note was released";
}

// A song's player plays into the synthesiser itself, past the engine's
// checks, and goes on while the server is gone. Back, a PulseAudio server's
// sink may take seconds to take audio from the new stream (a null sink holds
// up to 2 s it rendered before): what the player started until then would
// all start in the first render. Silenced when the stream starts playing,
// as on the return itself.
TEST(AwakeOutput, SongNotesStartedBeforeTheReturningStreamPlaysAreSilenced)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine engine(configFor("pulseaudio"));
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.keepRendering(true);
    server.stop();
    ASSERT_TRUE(within(5s, [&] { return !engine.outputConnected(); })) << "the loss went unseen";
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "The server did not start again: " << whyNot;
    ASSERT_TRUE(within(10s, [&] { return engine.outputConnected(); })) << "not back";
    fluid_synth_noteon(engine.synth(), 0, 60, 100);  // as the player does
    std::this_thread::sleep_for(3s);
    EXPECT_FALSE(aNoteIsOn(engine.synth())) << "started while the stream was not playing yet";
}

// The first note onto a resting output is held, though it tells the
// attention thread to wake the output (which makes it look awake at once).
// A race: the rounds give it the chance to show.
TEST(AwakeOutput, FirstNoteOntoARestingOutputIsHeld)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor("pulseaudio");
    config.room = Room::Off;
    config.restAfterSeconds = 0.05;
    config.awake = {0.05, 0.05};
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "round " << round;
        const std::uint64_t before = engine.messagesHeldInWakes();
        engine.send({{0x99, 76, 100}, 3});
        EXPECT_EQ(engine.messagesHeldInWakes(), before + 1) << "round " << round;
        engine.send({{0x89, 76, 0}, 3});
    }
}

// The window activated wakes a resting output; notes played before it
// renders (the server held still, as a card slow to wake looks from here)
// are held as in a wake the notes start, not all started in its first cycle.
template <class Server>
void expectNotesHeldWhileTheWindowWakesTheOutput(const char* driver)
{
    Server server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor(driver);
    config.awake = {0.3, 0.3};
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    ASSERT_TRUE(within(10s, [&] { return engine.outputResting(); })) << "never rested";
    server.pause(true);
    engine.windowActive(true);
    ASSERT_TRUE(within(2s, [&] { return !engine.outputResting(); })) << "not woken";
    for (int i = 0; i < 3; ++i)
        engine.send({{0x99, 76, 100}, 3});
    EXPECT_EQ(engine.messagesHeldInWakes(), 3u);
    server.pause(false);
}

TEST(AwakeOutput, NotesHeldWhileTheWindowWakesTheOutput)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectNotesHeldWhileTheWindowWakesTheOutput<test::PulseServer>("pulseaudio");
    }
    {
        SCOPED_TRACE("PipeWire");
        expectNotesHeldWhileTheWindowWakesTheOutput<test::PipeWirePeer>("pipewire");
    }
}

TEST(AwakeOutput, BackAfterAServerRestart)
{
    {
        SCOPED_TRACE("PulseAudio");
        expectBackAfterARestart<test::PulseServer>("pulseaudio");
    }
    {
        SCOPED_TRACE("PipeWire");
        expectBackAfterARestart<test::PipeWirePeer>("pipewire");
    }
}

// A run played the moment the output has opened keeps its spacing: on
// PulseAudio (whose null sink, woken or idle, holds up to 2 s it rendered
// before the stream came), on PipeWire, and through PipeWire's PulseAudio
// service.
TEST(AwakeOutput, RunPlayedAsTheOutputOpensKeepsItsSpacing)
{
    {
        SCOPED_TRACE("PulseAudio");
        test::PulseServer server;
        if (const std::string whyNot = server.start(); !whyNot.empty())
            GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
        test::expectRunAfterOpeningKeepsItsSpacing(
            configFor("pulseaudio"), [&](int latencyMs) { return server.startRecording(latencyMs); },
            [&] { return server.recordedSoFar(); }, [&] { return server.recorded(); });
    }
    for (const char* driver : {"pipewire", "pulseaudio"}) {
        SCOPED_TRACE(std::string("PipeWire, ") + driver);
        test::PipeWirePeer peer;
        if (const std::string whyNot = peer.start(); !whyNot.empty())
            GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
        const test::ScopedEnvironmentVariable pulseService("PULSE_SERVER", "unix:" + peer.pulseSocket());
        test::expectRunAfterOpeningKeepsItsSpacing(
            configFor(driver), [&](int latencyMs) { return peer.startRecording(latencyMs); },
            [&] { return peer.recordedSoFar(); }, [&] { return peer.recorded(); });
    }
}

// Each program change loads its instrument's samples while holding the
// synthesiser's lock; a render that waited for that lock would miss its
// turn. The buffer is generous against a busy machine, yet shorter than the
// loading.
TEST(AwakeOutput, ProgramChangesDuringAHeldNoteLeaveNoGap)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = configFor("pulseaudio");
    config.pulseBufferFrames = 2400;  // 50 ms
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);
    engine.send({{0x90, 60, 100}, 3});
    std::this_thread::sleep_for(300ms);
    const int before = engine.outputUnderflows();
    for (std::uint8_t program = 0; program < 128; ++program)
        engine.send({{0xC0, program, 0}, 2});
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(engine.outputUnderflows(), before);
    engine.send({{0x80, 60, 0}, 3});
}

} // namespace
} // namespace zembrak
