// The built-in synthesiser rendering on its own: starting only when asked, the
// latency settings it reports, SoundFont fallbacks and faults, no audio output.
#include "audio/fluidsynthengine.h"
#include "renderedaudio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zembrak {
namespace {

FluidSynthEngine::Config renderOnly()
{
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    return config;
}

TEST(FluidSynthEngine, StartsOnlyWhenAskedAndRendersOnlyThen)
{
    FluidSynthEngine engine(renderOnly());
    float left[64], right[64];
    EXPECT_FALSE(engine.isStarted());
    EXPECT_EQ(engine.synth(), nullptr);
    EXPECT_FALSE(engine.render(left, right, 64));

    ASSERT_TRUE(engine.start()) << engine.error();
    EXPECT_TRUE(engine.isStarted());
    EXPECT_NE(engine.synth(), nullptr);
    EXPECT_TRUE(engine.render(left, right, 64));
    EXPECT_TRUE(engine.start()); // already running: nothing to do
}

TEST(FluidSynthEngine, ReportsTheLatencySettingsInForce)
{
    FluidSynthEngine::Config config = renderOnly();
    config.sampleRate = 44100;
    config.periodSize = 128;
    config.periods = 4;
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();

    const auto latency = engine.latency();
    EXPECT_EQ(latency.audioDriver, "");
    EXPECT_EQ(latency.sampleRate, 44100.0);
    EXPECT_EQ(latency.periodSize, 128);
    EXPECT_EQ(latency.periods, 4);
    EXPECT_NEAR(latency.periodMs(), 2.90, 0.01);
    // Rendering runs at that rate: 440 Hz stays 440 Hz.
    engine.send({{0x90, 69, 127}, 3});
    test::RenderedAudio::render(engine, 0.05);
    EXPECT_NEAR(test::RenderedAudio::render(engine, 0.25).fundamentalHz(), 440.0, 11.0);
}

TEST(FluidSynthEngine, FallsBackToTheNextSoundFont)
{
    FluidSynthEngine::Config config = renderOnly();
    config.soundFonts = {"/nonexistent/zembrak-test.sf2", FluidSynthEngine::kFallbackSoundFont};
    FluidSynthEngine engine(config);
    ASSERT_TRUE(engine.start()) << engine.error();
    EXPECT_EQ(engine.soundFont(), FluidSynthEngine::kFallbackSoundFont);
}

TEST(FluidSynthEngine, SoundFontThatIsNotOneSaysSo)
{
    const auto path = std::filesystem::temp_directory_path() / ("zembrak-not-a-soundfont-" + std::to_string(::getpid()) + ".sf2");
    std::ofstream(path) << "this is not a SoundFont";
    FluidSynthEngine::Config config = renderOnly();
    config.soundFonts = {path.string()};
    FluidSynthEngine engine(config);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(engine.start());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(engine.error(), "SoundFont could not be loaded: " + path.string());
    std::filesystem::remove(path);
}

TEST(FluidSynthEngine, NoAudioOutputFailsQuietlyAndTriesAgainLater)
{
    FluidSynthEngine::Config config;
    config.audioDrivers = {"no-such-driver", "another-one"};
    FluidSynthEngine engine(config);

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(engine.start());
    EXPECT_FALSE(engine.start());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    EXPECT_EQ(engine.error(), "No audio output could be opened (tried no-such-driver, another-one)");
    EXPECT_FALSE(engine.errorDetails().empty());
    EXPECT_FALSE(engine.isStarted());
    // The synthesiser and its SoundFont are kept for the next try.
    EXPECT_NE(engine.synth(), nullptr);
    EXPECT_FALSE(engine.soundFont().empty());
}

TEST(FluidSynthEngine, DrumsOnChannel9)
{
    FluidSynthEngine engine(renderOnly());
    ASSERT_TRUE(engine.start()) << engine.error();
    engine.send({{0x99, 38, 127}, 3}); // snare
    EXPECT_GT(test::RenderedAudio::render(engine, 0.2).peak(), 0.01f);
}

} // namespace
} // namespace zembrak
