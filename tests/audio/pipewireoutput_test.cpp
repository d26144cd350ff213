// The built-in synthesiser's own PipeWire output, against a daemon of the
// test's own (with WirePlumber, pipewire-pulse and a null sink): the cycle and
// rate it plays at, a note heard at its pitch, resting in silence and waking,
// a daemon that goes away and comes back, and the order in which the outputs
// are tried.
#include "audio/fluidsynthengine.h"
#include "doubles/pipewirepeer.h"
#include "doubles/pulseserver.h"
#include "outputchecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace zembrak {
namespace {

using namespace std::chrono_literals;

FluidSynthEngine::Config pipewireOnly()
{
    FluidSynthEngine::Config config;
    config.audioDrivers = {"pipewire"};
    return config;
}

using test::heardPitch;
using test::loud;
using test::within;

// The synthesiser is made at the graph's rate, whatever the configured one,
// and the reported cycle is the graph's: asked for 100 frames, the graph
// (power-of-two cycles) runs 64.
TEST(PipeWireOutput, PlaysAtTheGraphsRateAndReportsItsCycle)
{
    test::PipeWirePeer peer;
    if (const std::string whyNot = peer.start(44100); !whyNot.empty())
        GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
    FluidSynthEngine::Config config = pipewireOnly();
    config.sampleRate = 48000;
    config.pipewireLatencyFrames = 100;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();

    engine.send({{0x90, 69, 100}, 3});
    EXPECT_TRUE(within(5s, [&] { return engine.latency().periodSize != 100; })) << "no cycle seen";
    const auto latency = engine.latency();
    EXPECT_EQ(latency.audioDriver, "pipewire");
    EXPECT_EQ(latency.sampleRate, 44100.0);
    EXPECT_EQ(latency.periodSize, 64);
    EXPECT_NEAR(latency.periodMs(), 64 * 1000.0 / 44100, 0.01);
    engine.send({{0x80, 69, 0}, 3});
}

// Awake and quiet for long, the output asks for long cycles (fewer wake-ups of its
// thread); a note asks for the short cycle again at once.
TEST(PipeWireOutput, QuietOutputRunsLongCyclesUntilTheNextNote)
{
    test::PipeWirePeer peer;
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
    FluidSynthEngine::Config config = pipewireOnly();
    config.restAfterSeconds = 0.2;
    config.pipewireLongCycleAfterSeconds = 0.5;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);  // awake: the stream runs on in silence

    for (int note = 0; note < 2; ++note) {
        SCOPED_TRACE(note);
        EXPECT_TRUE(within(3s, [&] { return engine.latency().periodSize == 1024; }))
            << "quiet, still at " << engine.latency().periodSize << " frames";
        engine.send({{0x90, 69, 100}, 3});
        EXPECT_TRUE(within(200ms, [&] { return engine.latency().periodSize == 256; }))
            << "playing, still at " << engine.latency().periodSize << " frames";
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(engine.latency().periodSize, 256) << "the cycle grew while the note sounded";
        engine.send({{0x80, 69, 0}, 3});
    }
    // The mouse coming in asks for the short cycle before any note, and
    // the long one comes back only after another long silence.
    EXPECT_TRUE(within(3s, [&] { return engine.latency().periodSize == 1024; }));
    engine.mouseEntered();
    EXPECT_TRUE(within(200ms, [&] { return engine.latency().periodSize == 256; }))
        << "the mouse came in, still at " << engine.latency().periodSize << " frames";
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(engine.latency().periodSize, 256) << "the long cycle came back at once";
    EXPECT_FALSE(engine.outputResting());
}

TEST(PipeWireOutput, RestsInSilenceAndWakesForTheNextNote)
{
    test::PipeWirePeer peer;
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
    if (const std::string whyNot = peer.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The daemon runs but its sink cannot be recorded: " << whyNot;
    test::expectRestsAndWakesForANote(pipewireOnly(), [&] { return peer.recorded(); });
}

// The daemon goes away under a playing synthesiser: nothing blocks or is
// printed meanwhile, and once a daemon answers again the output is back on
// its own and is heard.
TEST(PipeWireOutput, DaemonThatGoesAwayAndComesBackIsPlayedToAgain)
{
    test::PipeWirePeer peer;
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
    auto engine = std::make_unique<FluidSynthEngine>(pipewireOnly());
    ASSERT_TRUE(engine->start()) << engine->error();
    engine->send({{0x90, 60, 127}, 3});
    std::this_thread::sleep_for(100ms);

    ::testing::internal::CaptureStderr();
    peer.stop();
    auto slowest = std::chrono::steady_clock::duration::zero();
    for (int note = 60; note < 72; ++note) {
        const auto before = std::chrono::steady_clock::now();
        engine->send({{0x90, static_cast<std::uint8_t>(note), 127}, 3});
        engine->send({{0x80, static_cast<std::uint8_t>(note), 0}, 3});
        slowest = std::max(slowest, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(20ms);
    }
    engine->allNotesOff();
    EXPECT_LT(slowest, 500ms) << "a message waited for the vanished daemon";
    EXPECT_TRUE(engine->isStarted());

    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "The daemon did not start again: " << whyNot;
    if (const std::string whyNot = peer.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The daemon runs but its sink cannot be recorded: " << whyNot;
    // Heard again within a few seconds, without the device being opened anew.
    const bool heard = within(10s, [&] {
        engine->send({{0x90, 69, 127}, 3});  // A4, 440 Hz
        std::this_thread::sleep_for(400ms);
        engine->send({{0x80, 69, 0}, 3});
        const auto samples = peer.recordedSoFar();
        return std::any_of(samples.begin(), samples.end(), loud);
    });
    ASSERT_TRUE(heard) << "the output did not come back to the daemon";
    engine->send({{0x90, 69, 127}, 3});
    std::this_thread::sleep_for(600ms);
    engine->send({{0x80, 69, 0}, 3});
    std::vector<float> samples = peer.recorded();
    // The last note alone: from the last stretch of silence before it.
    const auto quiet = std::adjacent_find(samples.rbegin() + 48000 / 2, samples.rend(),
                                          [](float a, float b) { return !loud(a) && !loud(b); });
    samples.erase(samples.begin(), quiet.base());
    EXPECT_NEAR(heardPitch(samples), 440.0, 11.0);

    engine.reset();  // must return: the output's threads end with it
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A daemon that comes back with its graph at another rate: the stream and
// the synthesiser follow the graph (nothing resampled), the cycle asked for
// is counted in the new graph's frames, and a note still sounds at its pitch.
// A graph faster than the synthesiser can render resamples the stream.
TEST(PipeWireOutput, FollowsTheGraphsRateWhenTheDaemonComesBack)
{
    test::PipeWirePeer peer;
    if (const std::string whyNot = peer.start(44100); !whyNot.empty())
        GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
    FluidSynthEngine engine(pipewireOnly());
    ASSERT_TRUE(engine.start()) << engine.error();
    ASSERT_EQ(engine.latency().sampleRate, 44100.0);

    const struct {
        int graph, stream;
    } rates[] = {{48000, 48000}, {192000, 48000}, {44100, 44100}};
    for (const auto [rate, streamRate] : rates) {
        SCOPED_TRACE(rate);
        peer.stop();
        ASSERT_TRUE(within(3s, [&] { return !engine.outputConnected(); })) << "the loss went unnoticed";
        if (const std::string whyNot = peer.start(rate); !whyNot.empty())
            GTEST_SKIP() << "The daemon did not start again: " << whyNot;
        ASSERT_TRUE(within(5s, [&] { return engine.outputConnected(); })) << "not back";
        if (const std::string whyNot = peer.startRecording(); !whyNot.empty())
            GTEST_SKIP() << "The daemon runs but its sink cannot be recorded: " << whyNot;
        engine.send({{0x90, 69, 127}, 3});  // A4, 440 Hz
        std::this_thread::sleep_for(500ms);
        engine.send({{0x80, 69, 0}, 3});
        EXPECT_EQ(engine.latency().sampleRate, streamRate);
        EXPECT_EQ(engine.latency().periodSize, 256) << "the cycle was asked for at another rate";
        EXPECT_NEAR(heardPitch(peer.recorded()), 440.0, 11.0);
    }

    // The graph's rate forced while the stream plays: followed too.
    engine.send({{0x90, 69, 127}, 3});
    if (!peer.forceRate(48000))
        GTEST_SKIP() << "pw-metadata cannot force the graph's rate here";
    EXPECT_TRUE(within(2s, [&] { return engine.latency().sampleRate == 48000.0; }))
        << "still at " << engine.latency().sampleRate;
    engine.send({{0x80, 69, 0}, 3});
}

// The outputs are tried in order, PipeWire first: with a PipeWire daemon (its
// PulseAudio service running too) the PipeWire output plays; with only a
// PulseAudio server, the PulseAudio output; with neither, one of the
// others, or a failure that names what was tried and why each failed.
TEST(PipeWireOutput, OutputOrderFollowsTheServersThatAnswer)
{
    enum class Servers { PipeWire, PulseAudioOnly, Neither };
    const struct {
        Servers servers;
        const char* expected;
    } cases[] = {
        {Servers::PipeWire, "pipewire"},
        {Servers::PulseAudioOnly, "pulseaudio"},
        {Servers::Neither, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "neither server");
        test::PipeWirePeer pipewire;   // its socket names no daemon until started
        test::PulseServer pulseaudio;  // nor does this one
        // The PipeWire stack's PulseAudio service answers at pulseaudio's
        // socket in that case, as on a PipeWire desktop.
        std::optional<test::ScopedEnvironmentVariable> pulseService;
        if (c.servers == Servers::PipeWire) {
            if (const std::string whyNot = pipewire.start(); !whyNot.empty())
                GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
            pulseService.emplace("PULSE_SERVER", "unix:" + pipewire.pulseSocket());
        }
        if (c.servers == Servers::PulseAudioOnly)
            if (const std::string whyNot = pulseaudio.start(); !whyNot.empty())
                GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;

        FluidSynthEngine engine;
        const bool started = engine.start();
        if (c.expected) {
            ASSERT_TRUE(started) << engine.error();
            EXPECT_EQ(engine.latency().audioDriver, c.expected);
            continue;
        }
        if (started) {
            // A machine with a sound card or a JACK server of its own.
            EXPECT_NE(engine.latency().audioDriver, "pipewire");
            EXPECT_NE(engine.latency().audioDriver, "pulseaudio");
            continue;
        }
        EXPECT_EQ(engine.error(), "No audio output could be opened (tried PipeWire, PulseAudio, ALSA, JACK, SDL2)");
        ASSERT_GE(engine.errorDetails().size(), 2u);
        EXPECT_EQ(engine.errorDetails()[0].rfind("PipeWire: ", 0), 0u) << engine.errorDetails()[0];
        EXPECT_EQ(engine.errorDetails()[1].rfind("PulseAudio: ", 0), 0u) << engine.errorDetails()[1];
    }
}

// A PipeWire daemon with no session manager (run only for screen sharing,
// say) beside a PulseAudio server that plays the sound: the PipeWire stream
// is taken and left paused, never played. The PulseAudio output is chosen
// and heard, where the engine used to stop at PipeWire and stay silent.
TEST(PipeWireOutput, DaemonThatNeverPlaysTheStreamIsPassedOver)
{
    test::PipeWirePeer pipewire;
    pipewire.withoutSessionManager();
    test::PulseServer pulseaudio;
    if (const std::string whyNot = pipewire.start(); !whyNot.empty())
        GTEST_SKIP() << "No PipeWire daemon can be started here: " << whyNot;
    if (const std::string whyNot = pulseaudio.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    if (const std::string whyNot = pulseaudio.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;

    FluidSynthEngine::Config config;
    config.audioDrivers = {"pipewire", "pulseaudio"};
    config.serverWaitSeconds = 1;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    EXPECT_EQ(engine.latency().audioDriver, "pulseaudio");
    engine.windowActive(true);
    engine.send({{0x90, 69, 127}, 3});
    std::this_thread::sleep_for(600ms);
    engine.send({{0x80, 69, 0}, 3});
    std::this_thread::sleep_for(300ms);
    EXPECT_NEAR(heardPitch(pulseaudio.recorded()), 440.0, 11.0) << "the note was not heard";
}

} // namespace
} // namespace zembrak
