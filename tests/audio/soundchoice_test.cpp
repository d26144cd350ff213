// The player's choices of sound on the built-in synthesiser: a SoundFont
// switched while a note is held, SoundFonts that will not do, and the room.
// Rendered offline (render-only engines), so every figure is exact.
#include "audio/fluidsynthengine.h"
#include "renderedaudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {
namespace {

// A second, small General MIDI SoundFont that Debian installs.
constexpr const char* kSecondSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kViolin = 40;  // sustains as long as the key is held

FluidSynthEngine::Config renderOnly(std::vector<std::string> soundFonts = FluidSynthEngine::Config{}.soundFonts)
{
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    config.soundFonts = std::move(soundFonts);
    return config;
}

bool secondSoundFontMissing()
{
    return !std::filesystem::exists(kSecondSoundFont);
}
#define SKIP_WITHOUT_SECOND_SOUNDFONT()                                                                        \
    if (secondSoundFontMissing())                                                                              \
    GTEST_SKIP() << kSecondSoundFont << " is not installed (Debian package timgm6mb-soundfont; "               \
                                        "scripts/setup --test installs it)"

void noteOn(FluidSynthEngine& engine, int note) { engine.send({{0x90, std::uint8_t(note), 100}, 3}); }
void noteOff(FluidSynthEngine& engine, int note) { engine.send({{0x80, std::uint8_t(note), 0}, 3}); }
void program(FluidSynthEngine& engine, int number) { engine.send({{0xC0, std::uint8_t(number), 0}, 2}); }

// Peak of each 10 ms: the envelope of what was rendered.
std::vector<float> envelope(const test::RenderedAudio& audio)
{
    const auto block = static_cast<std::size_t>(audio.sampleRate / 100);
    std::vector<float> out;
    for (std::size_t start = 0; start + block <= audio.samples.size(); start += block) {
        float peak = 0;
        for (std::size_t i = start; i < start + block; ++i)
            peak = std::max(peak, std::abs(audio.samples[i]));
        out.push_back(peak);
    }
    return out;
}

double rmsDifference(const test::RenderedAudio& a, const test::RenderedAudio& b)
{
    const std::size_t n = std::min(a.samples.size(), b.samples.size());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += double(a.samples[i] - b.samples[i]) * (a.samples[i] - b.samples[i]);
    return n == 0 ? 0 : std::sqrt(sum / double(n));
}

// A fresh synthesiser with that SoundFont, playing `note` on the violin.
test::RenderedAudio freshNote(const std::string& soundFont, int note, double seconds)
{
    FluidSynthEngine engine(renderOnly({soundFont}));
    EXPECT_TRUE(engine.start()) << engine.error();
    program(engine, kViolin);
    noteOn(engine, note);
    return test::RenderedAudio::render(engine, seconds);
}

// Releases everything and renders until the reverb has died away, so that
// the next note starts from silence as on a fresh synthesiser.
void ringOut(FluidSynthEngine& engine)
{
    engine.allNotesOff();
    test::RenderedAudio::render(engine, 3.0);
}

TEST(SoundFontSwitch, HeldNoteGoesOnTheNextUsesTheNewFontWithTheSameInstrument)
{
    SKIP_WITHOUT_SECOND_SOUNDFONT();
    // What the held note sounds like when nothing changes.
    FluidSynthEngine steady(renderOnly());
    ASSERT_TRUE(steady.start()) << steady.error();
    program(steady, kViolin);
    noteOn(steady, 60);
    const test::RenderedAudio before = test::RenderedAudio::render(steady, 0.3);
    const test::RenderedAudio heldSteady = test::RenderedAudio::render(steady, 0.7);

    FluidSynthEngine engine(renderOnly());
    ASSERT_TRUE(engine.start()) << engine.error();
    const std::string oldFont = engine.soundFont();
    program(engine, kViolin);
    noteOn(engine, 60);
    test::RenderedAudio::render(engine, 0.3);
    // Loaded on a thread of its own while the audio goes on being pulled, as
    // an output's thread pulls it while the window waits.
    std::string problem = "not run";
    std::thread loader([&] { problem = engine.useSoundFont(kSecondSoundFont); });
    test::RenderedAudio held;
    for (int i = 0; i < 30; ++i) {
        const test::RenderedAudio part = test::RenderedAudio::render(engine, 0.01);
        held.sampleRate = part.sampleRate;
        held.samples.insert(held.samples.end(), part.samples.begin(), part.samples.end());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    loader.join();
    ASSERT_EQ(problem, "");
    EXPECT_EQ(engine.soundFont(), kSecondSoundFont);
    const test::RenderedAudio heldAfter = test::RenderedAudio::render(engine, 0.4);
    held.samples.insert(held.samples.end(), heldAfter.samples.begin(), heldAfter.samples.end());

    // No gap and no change: the held note is the old font's, to the sample.
    const std::vector<float> steadyEnvelope = envelope(heldSteady);
    const std::vector<float> heldEnvelope = envelope(held);
    ASSERT_EQ(heldEnvelope.size(), steadyEnvelope.size());
    for (std::size_t i = 0; i < heldEnvelope.size(); ++i)
        ASSERT_GT(heldEnvelope[i], 0.8f * steadyEnvelope[i]) << "the held note dropped at " << i * 10 << " ms";
    EXPECT_LT(rmsDifference(held, heldSteady), 1e-4);
    EXPECT_GT(test::RenderedAudio{before}.peak(), 0.01f);

    // The channel keeps its instrument, now from the new font.
    int fontId = -1, bank = -1, preset = -1;
    ASSERT_EQ(fluid_synth_get_program(engine.synth(), 0, &fontId, &bank, &preset), FLUID_OK);
    EXPECT_EQ(preset, kViolin);
    EXPECT_EQ(bank, 0);

    // The next note sounds as the new font's violin does, not as the old one's.
    ringOut(engine);
    noteOn(engine, 67);
    const test::RenderedAudio next = test::RenderedAudio::render(engine, 0.4);
    const double toNew = rmsDifference(next, freshNote(kSecondSoundFont, 67, 0.4));
    const double toOld = rmsDifference(next, freshNote(oldFont, 67, 0.4));
    EXPECT_LT(toNew, 0.05 * toOld) << "to the new font " << toNew << ", to the old " << toOld;
    EXPECT_NEAR(next.fundamentalHz(), 392.0, 10.0);
}

// A channel whose bank and program the new font lacks (a variation, a drum
// kit) plays the nearest the new font has, as on a fresh start, rather than
// going silent with the old font.
TEST(SoundFontSwitch, AnInstrumentTheNewFontLacksFallsBackWithinIt)
{
    SKIP_WITHOUT_SECOND_SOUNDFONT();
    struct Case {
        const char* what;
        int channel, bank, program, note;
    } cases[] = {
        {"a variation (bank 8)", 0, 8, 40, 67},
        {"a drum kit on channel 10", 9, -1, 1, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FluidSynthEngine engine(renderOnly({FluidSynthEngine::kFallbackSoundFont}));
        ASSERT_TRUE(engine.start()) << engine.error();
        const auto status = [&c](int kind) { return std::uint8_t(kind | c.channel); };
        if (c.bank >= 0)
            engine.send({{status(0xB0), 0, std::uint8_t(c.bank)}, 3});
        engine.send({{status(0xC0), std::uint8_t(c.program), 0}, 2});
        ASSERT_EQ(engine.useSoundFont(kSecondSoundFont), "");
        EXPECT_NE(fluid_synth_get_channel_preset(engine.synth(), c.channel), nullptr);
        engine.send({{status(0x90), std::uint8_t(c.note), 100}, 3});
        EXPECT_GT(test::RenderedAudio::render(engine, 0.3).peak(), 0.01f) << "the channel went silent";
    }
}

TEST(SoundFontSwitch, AFileThatWillNotDoLeavesTheFontPlaying)
{
    SKIP_WITHOUT_SECOND_SOUNDFONT();
    const auto folder = std::filesystem::temp_directory_path() / ("zembrak-soundfonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto text = folder / "notes.sf2";
    std::ofstream(text) << "this is not a SoundFont";
    // The right header and then nothing: looks like one until it is loaded.
    const auto cut = folder / "cut.sf2";
    {
        std::ifstream whole(kSecondSoundFont, std::ios::binary);
        std::vector<char> start(4096);
        whole.read(start.data(), std::streamsize(start.size()));
        std::ofstream(cut, std::ios::binary).write(start.data(), std::streamsize(start.size()));
    }
    const auto empty = folder / "empty.sf2";
    std::ofstream{empty};
    // A named pipe: opened, it would wait for a writer for ever.
    const auto pipe = folder / "pipe.sf2";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    struct Case {
        const char* what;
        std::string path;
        const char* says;
    } cases[] = {
        {"missing", (folder / "gone.sf2").string(), "No such file or directory"},
        {"not a SoundFont", text.string(), "Not a SoundFont"},
        {"cut short", cut.string(), "Not a SoundFont that can be played"},
        {"empty", empty.string(), "empty"},
        {"a folder", folder.string(), "Is a directory"},
        {"a named pipe", pipe.string(), "Not a SoundFont"},
    };
    FluidSynthEngine engine(renderOnly({kSecondSoundFont}));
    ASSERT_TRUE(engine.start()) << engine.error();
    program(engine, kViolin);
    // Compared as a whole: the chorus's slow sweep keeps two renders from
    // matching sample for sample unless they started together.
    const test::RenderedAudio expected = freshNote(kSecondSoundFont, 67, 0.3);
    const test::RenderedAudio other = freshNote(FluidSynthEngine::kDefaultSoundFont, 67, 0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        noteOn(engine, 60);
        test::RenderedAudio::render(engine, 0.1);
        const std::string problem = engine.useSoundFont(c.path);
        EXPECT_NE(problem.find(c.path), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_EQ(engine.soundFont(), kSecondSoundFont);
        // The held note goes on, and the next note is the old font's.
        EXPECT_GT(test::RenderedAudio::render(engine, 0.1).peak(), 0.01f);
        ringOut(engine);
        noteOn(engine, 67);
        const test::RenderedAudio next = test::RenderedAudio::render(engine, 0.3);
        EXPECT_LT(rmsDifference(next, expected), 0.05 * rmsDifference(next, other));
        ringOut(engine);
    }
    std::filesystem::remove_all(folder);
}

TEST(SoundFontSwitch, ChosenBeforeTheStartIsTheOneStarted)
{
    SKIP_WITHOUT_SECOND_SOUNDFONT();
    FluidSynthEngine engine(renderOnly());
    EXPECT_EQ(engine.useSoundFont("/nonexistent/zembrak.sf2").find("/nonexistent/zembrak.sf2: "), 0u);
    EXPECT_EQ(engine.soundFont(), FluidSynthEngine::kDefaultSoundFont);
    EXPECT_EQ(engine.useSoundFont(kSecondSoundFont), "");
    EXPECT_EQ(engine.soundFont(), kSecondSoundFont);
    ASSERT_TRUE(engine.start()) << engine.error();
    EXPECT_EQ(engine.soundFont(), kSecondSoundFont);
}

// Sound energy from 0.3 to 1.3 s after a short chord ends: what the room adds.
double reverbTail(FluidSynthEngine& engine)
{
    for (int note : {60, 64, 67})
        noteOn(engine, note);
    test::RenderedAudio::render(engine, 0.3);
    for (int note : {60, 64, 67})
        noteOff(engine, note);
    test::RenderedAudio::render(engine, 0.3);
    const test::RenderedAudio tail = test::RenderedAudio::render(engine, 1.0);
    double energy = 0;
    for (float s : tail.samples)
        energy += double(s) * s;
    return energy;
}

TEST(Room, TheUsualRoomIsTheOneAlwaysPlayedAndTheOthersDiffer)
{
    FluidSynthEngine usual(renderOnly());
    ASSERT_TRUE(usual.start()) << usual.error();
    EXPECT_EQ(usual.room(), Room::Small);
    double reverb[3] = {};
    for (Room room : {Room::Off, Room::Small, Room::Hall}) {
        FluidSynthEngine engine(renderOnly());
        ASSERT_TRUE(engine.start()) << engine.error();
        engine.setRoom(Room::Hall);  // changed while running, and back
        engine.setRoom(room);
        EXPECT_EQ(engine.room(), room);
        reverb[int(room)] = reverbTail(engine);
    }
    EXPECT_EQ(reverb[int(Room::Small)], reverbTail(usual)) << "the small room is exactly what always played";
    EXPECT_LT(reverb[int(Room::Off)], 0.5 * reverb[int(Room::Small)]);
    EXPECT_GT(reverb[int(Room::Hall)], 3 * reverb[int(Room::Small)]);

    // Chosen before the start, it is there from the first note.
    FluidSynthEngine::Config config = renderOnly();
    config.room = Room::Hall;
    FluidSynthEngine hall(config);
    ASSERT_TRUE(hall.start()) << hall.error();
    EXPECT_EQ(reverbTail(hall), reverb[int(Room::Hall)]);
    // A reset (the port opened again) keeps the room.
    hall.reset();
    test::RenderedAudio::render(hall, 3.0);
    EXPECT_GT(reverbTail(hall), 3 * reverb[int(Room::Small)]);
}

TEST(Room, RemembersByName)
{
    for (Room room : {Room::Off, Room::Small, Room::Hall})
        EXPECT_EQ(roomFromKey(roomKey(room)), room);
    EXPECT_EQ(roomFromKey(""), Room::Small);
    EXPECT_EQ(roomFromKey("cathedral"), Room::Small);
}

} // namespace
} // namespace zembrak
