// The built-in synthesiser's own PulseAudio output, against a server of the
// test's own: the buffer it asks for, resting in silence, and a server that
// goes away under it. (Rendering kept up for a song: builtinsequencer_test.)
#include "audio/fluidsynthengine.h"
#include "audio/pulseoutput.h"
#include "doubles/pulseserver.h"
#include "outputchecks.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zembrak
