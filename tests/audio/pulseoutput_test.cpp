// The built-in synthesiser's own PulseAudio output, against a server of the
// test's own: the buffer it asks for, resting in silence, and a server that
// goes away under it. (Rendering kept up for a song: builtinsequencer_test.)
#include "audio/fluidsynthengine.h"
#include "audio/pulseoutput.h"
#include "doubles/pulseserver.h"
#include "outputchecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace zembrak {
namespace {

using namespace std::chrono_literals;

FluidSynthEngine::Config pulseOnly()
{
    FluidSynthEngine::Config config;
    config.audioDrivers = {"pulseaudio"};
    return config;
}

TEST(PulseOutput, ReportsTheRequestAndBufferItPlaysWith)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = pulseOnly();
    config.pulseRequestFrames = 192;
    config.pulseBufferFrames = 576;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();

    const auto latency = engine.latency();
    EXPECT_EQ(latency.audioDriver, "pulseaudio");
    EXPECT_EQ(latency.sampleRate, 48000.0);
    EXPECT_EQ(latency.periodSize, 192);
    EXPECT_EQ(latency.periods, 3);
    EXPECT_NEAR(latency.periodMs(), 4.0, 0.01);
}

TEST(PulseOutput, RestsInSilenceAndWakesForTheNextNote)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    test::expectRestsAndWakesForANote(pulseOnly(), [&] { return server.recorded(); });
}

TEST(PulseOutput, ServerThatGoesAwayLeavesAQuietSynthesiserThatStillCloses)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    auto engine = std::make_unique<FluidSynthEngine>(pulseOnly());
    ASSERT_TRUE(engine->start()) << engine->error();
    engine->send({{0x90, 60, 127}, 3});
    std::this_thread::sleep_for(100ms);

    server.stop();
    std::this_thread::sleep_for(200ms);
    ::testing::internal::CaptureStderr();
    for (int note = 60; note < 72; ++note) {
        engine->send({{0x90, static_cast<std::uint8_t>(note), 127}, 3});
        engine->send({{0x80, static_cast<std::uint8_t>(note), 0}, 3});
    }
    engine->allNotesOff();
    engine->reset();
    EXPECT_TRUE(engine->isStarted());
    engine.reset();  // must return: the output's thread ends with it
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(PulseOutput, NoServerSaysWhyWithoutStartingOne)
{
    test::PulseServer server;  // its socket names no running server
    FluidSynthEngine engine(pulseOnly());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(engine.start());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(engine.error(), "No audio output could be opened (tried PulseAudio)");
    ASSERT_FALSE(engine.errorDetails().empty());
    EXPECT_EQ(engine.errorDetails().front().rfind("PulseAudio: ", 0), 0u) << engine.errorDetails().front();
}

// A server that takes the connection and never answers: the start gives up
// at its deadline, and says why.
TEST(PulseOutput, ServerThatNeverAnswersIsGivenUpAtTheDeadline)
{
    test::PulseServer server;  // not started: a silent listener takes its socket
    const test::SilentListener listener(server.socket());
    ASSERT_TRUE(listener.listening());

    FluidSynthEngine::Config config = pulseOnly();
    config.serverWaitSeconds = 1;
    FluidSynthEngine engine(config);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(engine.start());
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 3s);
    ASSERT_FALSE(engine.errorDetails().empty());
    EXPECT_EQ(engine.errorDetails().front(), "PulseAudio: the server did not answer in time");
}

// A SoundFont whose first preset look-up takes 4 s: added to the
// synthesiser, it holds FluidSynth's lock that long (as a large SoundFont
// loading does), and then offers nothing.
fluid_preset_t* slowPreset(fluid_sfont_t* sfont, int, int)
{
    auto* entered = static_cast<std::atomic<int>*>(fluid_sfont_get_data(sfont));
    if (entered->fetch_add(1) == 0)
        std::this_thread::sleep_for(4s);
    return nullptr;
}

// The server comes back while another thread holds FluidSynth's lock: the
// output goes on answering the server (with silence until the synthesiser
// is silenced), where a write callback that waited for the lock would leave
// the server without audio for as long as the lock is held.
TEST(PulseOutput, ReturnIsAnsweredWhileFluidSynthsLockIsHeld)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine engine(pulseOnly());
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);
    engine.send({{0x90, 60, 100}, 3});
    server.stop();
    ASSERT_TRUE(test::within(3s, [&] { return !engine.outputConnected(); })) << "the loss went unnoticed";
    ASSERT_TRUE(test::within(2s, [&] { return engine.outputNews().text == FluidSynthEngine::kServerLost; }));

    std::atomic<int> entered{0};
    fluid_sfont_t* slow = new_fluid_sfont([](fluid_sfont_t*) -> const char* { return "slow"; }, slowPreset,
                                          nullptr, nullptr, delete_fluid_sfont);
    fluid_sfont_set_data(slow, &entered);
    std::thread holder([&] { fluid_synth_add_sfont(engine.synth(), slow); });
    ASSERT_TRUE(test::within(1s, [&] { return entered.load() > 0; }));
    const auto held = std::chrono::steady_clock::now();
    // The sink recorded runs at a short latency, asking for audio as it
    // plays instead of holding seconds it rendered ahead; the output tries
    // the server at once once it does.
    if (const std::string whyNot = server.start(); !whyNot.empty()) {
        holder.join();
        GTEST_SKIP() << "The server did not start again: " << whyNot;
    }
    if (const std::string whyNot = server.startRecording(); !whyNot.empty()) {
        holder.join();
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    }
    engine.start();
    const bool back = test::within(3s, [&] { return engine.outputConnected(); });
    const auto framesAtReturn = engine.outputFramesWritten();
    std::this_thread::sleep_for(200ms);
    const auto written = engine.outputFramesWritten() - framesAtReturn;
    const bool stillHeld = std::chrono::steady_clock::now() - held < 3800ms;
    holder.join();
    fluid_synth_remove_sfont(engine.synth(), slow);
    delete_fluid_sfont(slow);
    ASSERT_TRUE(back) << "not back";
    if (!stillHeld)
        GTEST_SKIP() << "the server took longer to come back than the lock was held";
    // 200 ms of a sink playing in real time; a quarter of it allows for a
    // busy machine and the buffer filled at the start.
    EXPECT_GE(written, 48000u / 5 / 4) << "the output stopped answering while FluidSynth's lock was held";
    // Once the lock is free the synthesiser plays through the output again.
    const auto cycles = engine.outputCycles();
    engine.send({{0x90, 64, 100}, 3});
    EXPECT_TRUE(test::within(2s, [&] { return engine.outputCycles() > cycles + 2; })) << "never rendered again";
}

// Holds FluidSynth's lock from its first preset look-up until let go.
struct LockHolder {
    std::atomic<int> entered{0};
    std::atomic<bool> letGo{false};
};

fluid_preset_t* presetHeldUntilLetGo(fluid_sfont_t* sfont, int, int)
{
    auto* holder = static_cast<LockHolder*>(fluid_sfont_get_data(sfont));
    if (holder->entered.fetch_add(1) == 0)
        while (!holder->letGo.load())
            std::this_thread::sleep_for(10ms);
    return nullptr;
}

// The server returns, goes and returns again while the synthesiser is
// still being silenced for the first return (FluidSynth's lock held by a
// SoundFont loading). The first silencing, once done, must not let the
// output render: the second return is not silenced yet, and silencing it
// renders the effects' tail from the attention thread, which must not run
// beside the output's own render (ThreadSanitizer runs this test).
TEST(PulseOutput, ReturnDuringTheSilencingOfAnotherStaysSilentUntilItsOwn)
{
    test::PulseServer server;
    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    FluidSynthEngine::Config config = pulseOnly();
    config.room = Room::Hall;  // a long tail to play out
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.windowActive(true);
    engine.send({{0x90, 60, 100}, 3});
    server.stop();
    ASSERT_TRUE(test::within(3s, [&] { return !engine.outputConnected(); })) << "the loss went unnoticed";

    LockHolder lock;
    fluid_sfont_t* held = new_fluid_sfont([](fluid_sfont_t*) -> const char* { return "held"; },
                                          presetHeldUntilLetGo, nullptr, nullptr, delete_fluid_sfont);
    fluid_sfont_set_data(held, &lock);
    std::thread holder([&] { fluid_synth_add_sfont(engine.synth(), held); });
    const auto letGo = [&] {
        lock.letGo.store(true);
        holder.join();
        fluid_synth_remove_sfont(engine.synth(), held);
        delete_fluid_sfont(held);
    };
    ASSERT_TRUE(test::within(1s, [&] { return lock.entered.load() > 0; }));
    bool twice = true;
    for (int i = 0; i < 2 && twice; ++i) {
        if (i > 0) {
            server.stop();
            twice = test::within(3s, [&] { return !engine.outputConnected(); });
        }
        twice = twice && server.start().empty();
        engine.start();  // tries the server at once
        twice = twice && test::within(5s, [&] { return engine.outputConnected(); });
        // The return is told once the sink takes audio from the new stream:
        // half a second of it played (in silence) is well past that.
        const auto framesAtReturn = engine.outputFramesWritten();
        twice = twice && test::within(5s, [&] { return engine.outputFramesWritten() > framesAtReturn + 24000; });
    }
    letGo();
    ASSERT_TRUE(twice) << "the server did not go and come back twice";
    // A chord into the first silencing: the second has its tail to play out.
    for (std::uint8_t note : {48, 52, 55, 60, 64, 67})
        engine.send({{0x90, note, 127}, 3});
    EXPECT_TRUE(test::within(3s, [&] { return engine.outputNews().text == FluidSynthEngine::kServerBack; }));
    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    engine.send({{0x90, 64, 100}, 3});
    std::this_thread::sleep_for(300ms);
    const std::vector<float> heard = server.recorded();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), test::loud)) << "no note after the returns";
}

} // namespace
} // namespace zembrak
