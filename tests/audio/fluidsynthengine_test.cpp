// The built-in synthesiser rendering on its own: starting only when asked, the
// latency settings it reports, SoundFont fallbacks and faults, no audio output.
#include "audio/fluidsynthengine.h"
#include "renderedaudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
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

float peakOf(FluidSynthEngine& engine, double seconds)
{
    std::vector<float> left(480), right(480);
    float peak = 0;
    for (int block = 0; block < static_cast<int>(seconds * 100); ++block) {
        engine.render(left.data(), right.data(), 480);
        for (std::size_t i = 0; i < left.size(); ++i)
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    }
    return peak;
}

// Rooms changed while a chord's reverb rings: after the change the sound
// dies away below -90 dBFS within the hall's tail (2.6 s to -90 dB), and
// a room chosen later plays nothing of the old chord. "No reverb" used to
// stop the reverb where it was: a room chosen after it played the tail
// kept from before, seconds late.
TEST(FluidSynthEngine, RoomChangesLeaveNoTailBehind)
{
    struct Change {
        Room playedIn, changedTo, later;
    };
    const Change changes[] = {
        {Room::Hall, Room::Off, Room::Hall},
        {Room::Small, Room::Off, Room::Hall},
        {Room::Hall, Room::Off, Room::Small},
        {Room::Hall, Room::Small, Room::Off},
        {Room::Small, Room::Hall, Room::Small},
    };
    const float kBelow90dB = 3.2e-5f;
    for (const Change& change : changes) {
        SCOPED_TRACE(std::string(roomKey(change.playedIn)) + " to " + roomKey(change.changedTo) + ", then " +
                     roomKey(change.later));
        FluidSynthEngine::Config config = renderOnly();
        config.room = change.playedIn;
        FluidSynthEngine engine(config);
        ASSERT_TRUE(engine.start()) << engine.error();
        for (std::uint8_t key : {60, 64, 67})
            engine.send({{0x90, key, 127}, 3});
        EXPECT_GT(peakOf(engine, 0.5), 0.05f) << "the chord was not heard";
        for (std::uint8_t key : {60, 64, 67})
            engine.send({{0x80, key, 0}, 3});
        peakOf(engine, 0.05);
        engine.setRoom(change.changedTo);
        peakOf(engine, 4);
        EXPECT_LT(peakOf(engine, 0.5), kBelow90dB) << "still sounding 4 s after the change";
        engine.setRoom(change.later);
        EXPECT_LT(peakOf(engine, 1), kBelow90dB) << "the old chord came back with the later room";
    }
}

} // namespace
} // namespace zembrak
