// The FluidSynth sequencer: playing, lengths and positions, replies and
// failures, stopping and closing, live programs, and a rendering thread.
#include "song/fluidsequencer.h"

#include "smfbytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

namespace zembrak {
namespace {

namespace fs = std::filesystem;

// Also the synth's sample rate, so render turns seconds into frames at this rate: one second is
// 44100 frames of player time.
constexpr int sampleRate = 44100;

// rms is taken over both channels of every frame rendered; peak is the largest absolute sample of
// either channel.
struct Loudness {
    double rms = 0;
    double peak = 0;
};

// A synth with the GM SoundFont and no audio driver: the test renders it, and
// with the sample timing source the rendering is what moves the player on.
// Loaded once for all tests (the SoundFont is large) and reset before each.
class FluidSequencerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_settings = new_fluid_settings();
        // With the sample timing source the player moves on only as frames are rendered, so
        // positions depend on render calls and not on the wall clock.
        fluid_settings_setstr(s_settings, "player.timing-source", "sample");
        fluid_settings_setnum(s_settings, "synth.sample-rate", sampleRate);
        fluid_settings_setint(s_settings, "synth.dynamic-sample-loading", 1);
        s_synth = new_fluid_synth(s_settings);
        // FLUID_FAILED here makes SetUp skip each test instead of failing it.
        s_soundFont = fluid_synth_sfload(s_synth, ZEMBRAK_GM_SOUNDFONT, 1);
    }

    static void TearDownTestSuite()
    {
        // The synth goes before the settings it was made from.
        delete_fluid_synth(s_synth);
        delete_fluid_settings(s_settings);
    }

    void SetUp() override
    {
        if (s_soundFont == FLUID_FAILED) {
            GTEST_SKIP() << "no GM SoundFont at " << ZEMBRAK_GM_SOUNDFONT;
        }
        // Programs, controllers and sounding notes from the previous test are reset, and half a
        // second is rendered so their release tails do not count in this test's loudness.
        fluid_synth_system_reset(s_synth);
        render(0.5); // let the reset's release tails die away
        // The process id keeps test processes that run side by side out of each other's folders.
        m_dir = fs::path(testing::TempDir()) / ("fluidsequencer-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_sequencer = std::make_unique<FluidSequencer>(s_synth);
    }

    void TearDown() override
    {
        m_sequencer.reset();
        // Empty when SetUp skipped the test before making the folder.
        if (!m_dir.empty()) {
            fs::remove_all(m_dir);
        }
    }

    static Loudness render(double seconds)
    {
        // The last block is shortened by the min below: 0.5 s is 22050 frames, 43 blocks of 512
        // and one of 34.
        constexpr int block = 512;
        float left[block];
        float right[block];
        long frames = std::lround(seconds * sampleRate);
        double sum = 0;
        Loudness loudness;
        for (long done = 0; done < frames; done += block) {
            int n = static_cast<int>(std::min<long>(block, frames - done));
            // Offset 0 and increment 1 write left and right into separate, non-interleaved
            // buffers.
            fluid_synth_write_float(s_synth, n, left, 0, 1, right, 0, 1);
            for (int i = 0; i < n; ++i) {
                sum += double(left[i]) * left[i] + double(right[i]) * right[i];
                loudness.peak = std::max({loudness.peak, std::fabs(double(left[i])), std::fabs(double(right[i]))});
            }
        }
        // The sum of squares covers 2 × frames samples; zero frames gives 0 instead of a division
        // by zero.
        loudness.rms = frames > 0 ? std::sqrt(sum / (2.0 * frames)) : 0;
        return loudness;
    }

    int send(const std::string& command)
    {
        // No buffer, for commands that give no reply; a status command sent this way answers
        // ReplyTooLong.
        return m_sequencer->sendString(command, nullptr, 128);
    }

    // The reply as text, or "error <code>".
    std::string status(const std::string& path, const char* item)
    {
        char buffer[128];
        // Filled with spaces, so std::string(buffer) ends only where the sequencer wrote its NUL.
        std::memset(buffer, ' ', sizeof buffer);
        int answer = m_sequencer->sendString("status " + path + " " + item, buffer, sizeof buffer);
        if (answer != 0) {
            return "error " + std::to_string(answer);
        }
        return std::string(buffer);
    }

    // std::stoi throws on an "error <code>" reply, so a failed status fails the test.
    int position(const std::string& path) { return std::stoi(status(path, "position")); }

    std::string fixture(const std::string& name, const test::Bytes& bytes)
    {
        // The name may hold a subfolder, which the caller must create first.
        fs::path path = m_dir / name;
        test::writeFile(path, bytes);
        return path.string();
    }

    static int presetOf(int channel)
    {
        int soundFont = 0, bank = 0, preset = 0;
        // Sound font id and bank are read but only the preset is returned.
        fluid_synth_get_program(s_synth, channel, &soundFont, &bank, &preset);
        return preset;
    }

    static inline fluid_settings_t* s_settings = nullptr;
    static inline fluid_synth_t* s_synth = nullptr;
    static inline int s_soundFont = FLUID_FAILED;

    fs::path m_dir;
    std::unique_ptr<FluidSequencer> m_sequencer;
};

// Compared with rms; silent is compared with peak, the stricter test.
constexpr double audible = 1e-3; // RMS; the song's quiet introduction is above 4e-3
constexpr double silent = 1e-5;

TEST_F(FluidSequencerTest, PlaysTheSongAndReportsItsLengthInSixteenths)
{
    const std::string song = ZEMBRAK_SONG_FILE;

    ASSERT_EQ(send("play " + song), 0);
    // 656 sixteenths are 164 quarter notes, about 149 s at quarter note = 66.
    EXPECT_EQ(status(song, "length"), "656");
    EXPECT_EQ(status(song, "position"), "0");

    EXPECT_GT(render(2.0).rms, audible);
    // Quarter note = 66: two seconds are 2.2 quarter notes, 8.8 sixteenths.
    EXPECT_NEAR(position(song), 8, 1);
    EXPECT_EQ(status(song, "length"), "656");
}

TEST_F(FluidSequencerTest, PositionFollowsTheRenderedAudio)
{
    // Quarter note = 120: a sixteenth is 1/8 s.
    std::string path = fixture("held.mid", test::heldNoteSong(16));
    ASSERT_EQ(send("play " + path), 0);
    // heldNoteSong counts four sixteenths per unit here: 16 gives 64, 1 gives 4 and 8 gives 32.
    EXPECT_EQ(status(path, "length"), "64");

    int previous = position(path);
    EXPECT_EQ(previous, 0);
    for (int second = 1; second <= 4; ++second) {
        render(1.0);
        int now = position(path);
        // Eight sixteenths per rendered second; the tolerance of 1 covers block rounding.
        EXPECT_NEAR(now, 8 * second, 1) << "after " << second << " s";
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST_F(FluidSequencerTest, PositionStopsAtTheLengthAfterTheEnd)
{
    // The player's own tick runs on for seconds after the last event.
    std::string path = fixture("short.mid", test::heldNoteSong(1));
    ASSERT_EQ(send("play " + path), 0);
    // Three seconds are well past the song's 4 sixteenths, which last half a second.
    render(3.0);
    EXPECT_EQ(status(path, "length"), "4");
    EXPECT_EQ(status(path, "position"), "4");
}

TEST_F(FluidSequencerTest, ReplyIsNulEndedAndTheRestOfTheBufferIsKept)
{
    std::string path = fixture("held.mid", test::heldNoteSong(16));
    ASSERT_EQ(send("play " + path), 0);

    char buffer[128];
    std::memset(buffer, ' ', sizeof buffer);
    ASSERT_EQ(m_sequencer->sendString("status " + path + " length", buffer, sizeof buffer), 0);
    // Three bytes are compared so that the NUL after "64" is checked too.
    EXPECT_EQ(std::string(buffer, 3), std::string("64\0", 3));
    for (std::size_t i = 3; i < sizeof buffer; ++i) {
        ASSERT_EQ(buffer[i], ' ') << "at " << i;
    }

    // A reply that just fits, NUL included.
    char exact[3] = {'x', 'x', 'x'};
    // "64" and its NUL fill all 3 bytes, which is still a success.
    EXPECT_EQ(m_sequencer->sendString("status " + path + " length", exact, 3), 0);
    EXPECT_STREQ(exact, "64");
}

TEST_F(FluidSequencerTest, FailuresAnswerNonZeroAndLeaveTheBufferAlone)
{
    std::string good = fixture("good.mid", test::heldNoteSong(16));
    std::string text = fixture("notes.txt", {'M', 'T', 'h', 'x', ' ', 'n', 'o', 't', ' ', 'M', 'I', 'D', 'I'});
    test::Bytes cut = test::heldNoteSong(16);
    // Dropping the last six bytes cuts the file off before its end.
    cut.resize(cut.size() - 6);
    std::string truncated = fixture("truncated.mid", cut);
    std::string missing = (m_dir / "missing.mid").string();
    ASSERT_EQ(send("play " + good), 0);

    struct Case {
        std::string command;
        int bufferLength;
        SequencerError error;
    };
    // Unknown verbs and items, paths not open (one only a character longer than the playing one),
    // files that cannot play (missing, not MIDI, cut off, a folder), and buffers too small, empty
    // or negative.
    const Case cases[] = {
        {"pause " + good, 128, SequencerError::UnknownCommand},
        {"status " + good + " mode", 128, SequencerError::UnknownCommand},
        {"", 128, SequencerError::UnknownCommand},
        {"status " + missing + " length", 128, SequencerError::NotOpen},
        {"status " + good + "x position", 128, SequencerError::NotOpen},
        {"stop " + missing, 128, SequencerError::NotOpen},
        {"close " + missing, 128, SequencerError::NotOpen},
        {"play " + missing, 128, SequencerError::CannotPlay},
        {"play " + text, 128, SequencerError::CannotPlay},
        {"play " + truncated, 128, SequencerError::CannotPlay},
        {"play " + m_dir.string(), 128, SequencerError::CannotPlay},
        {"status " + good + " length", 2, SequencerError::ReplyTooLong}, // "64" needs 3 with its NUL
        {"status " + good + " length", 0, SequencerError::ReplyTooLong},
        {"status " + good + " position", -1, SequencerError::ReplyTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " / " + std::to_string(c.bufferLength));
        char buffer[128];
        // The '#' fill shows any byte the sequencer writes, even on failure.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(m_sequencer->sendString(c.command, buffer, c.bufferLength), errorCode(c.error));
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#'));
    }
    // A null buffer fails with ReplyTooLong even with a length of 128.
    EXPECT_EQ(m_sequencer->sendString("status " + good + " length", nullptr, 128),
              errorCode(SequencerError::ReplyTooLong));

    // None of these disturbed the song that plays.
    EXPECT_EQ(status(good, "length"), "64");
    EXPECT_GT(render(0.5).rms, audible);
}

TEST_F(FluidSequencerTest, StopCloseAndDestructionSilenceTheSong)
{
    enum class Ending { Stop, Close, Destroy };
    for (Ending ending : {Ending::Stop, Ending::Close, Ending::Destroy}) {
        SCOPED_TRACE(static_cast<int>(ending));
        // A fresh sequencer each round, since the Destroy round leaves none and the others leave a
        // song open.
        m_sequencer = std::make_unique<FluidSequencer>(s_synth);
        const std::string song = ZEMBRAK_SONG_FILE;
        ASSERT_EQ(send("play " + song), 0);
        ASSERT_GT(render(1.0).rms, audible);

        switch (ending) {
        case Ending::Stop:
            ASSERT_EQ(send("stop " + song), 0);
            break;
        case Ending::Close:
            ASSERT_EQ(send("close " + song), 0);
            break;
        case Ending::Destroy:
            m_sequencer.reset();
            break;
        }
        // The first second after the ending is left for release and reverb; only the next must be
        // silent.
        render(1.0); // notes end through their release, and the reverb fades
        EXPECT_LT(render(1.0).peak, silent);
    }
}

TEST_F(FluidSequencerTest, StoppedSongKeepsItsPlaceUntilClosed)
{
    std::string path = fixture("held.mid", test::heldNoteSong(16));
    ASSERT_EQ(send("play " + path), 0);
    render(1.0);
    ASSERT_EQ(send("stop " + path), 0);
    int stoppedAt = position(path);
    // One second at 1/8 s per sixteenth gives about 8.
    EXPECT_NEAR(stoppedAt, 8, 1);

    render(1.0);
    // A stopped song holds its position however much is rendered.
    EXPECT_EQ(position(path), stoppedAt);
    EXPECT_EQ(status(path, "length"), "64");
    // A second stop of an open song still answers 0; only close makes the path NotOpen.
    EXPECT_EQ(send("stop " + path), 0);

    ASSERT_EQ(send("close " + path), 0);
    EXPECT_EQ(status(path, "position"), "error " + std::to_string(errorCode(SequencerError::NotOpen)));
    EXPECT_EQ(send("close " + path), errorCode(SequencerError::NotOpen));
}

TEST_F(FluidSequencerTest, PlayAgainStartsOverAndAnotherPathReplacesTheSong)
{
    std::string first = fixture("first.mid", test::heldNoteSong(16));
    std::string second = fixture("second.mid", test::heldNoteSong(8));
    ASSERT_EQ(send("play " + first), 0);
    render(1.0);

    // Playing the same path again starts it at position 0.
    ASSERT_EQ(send("play " + first), 0);
    EXPECT_EQ(position(first), 0);
    EXPECT_GT(render(0.5).rms, audible);
    // Half a second is 4 sixteenths.
    EXPECT_NEAR(position(first), 4, 1);

    // Playing another path closes the first, whose status then answers NotOpen.
    ASSERT_EQ(send("play " + second), 0);
    EXPECT_EQ(status(first, "length"), "error " + std::to_string(errorCode(SequencerError::NotOpen)));
    EXPECT_EQ(status(second, "length"), "32");
    EXPECT_GT(render(0.5).rms, audible);
}

TEST_F(FluidSequencerTest, PathsMayHoldSpaces)
{
    fs::create_directories(m_dir / "My Music");
    // The spaces and the mixed-case extension check that the path is taken whole from the command.
    std::string path = fixture("My Music/Ave Maria.Mid", test::heldNoteSong(16));
    ASSERT_EQ(send("play " + path), 0);
    EXPECT_EQ(status(path, "length"), "64");
    EXPECT_GT(render(0.5).rms, audible);
    EXPECT_EQ(send("close " + path), 0);
}

TEST_F(FluidSequencerTest, LiveProgramsAreSelectedAgainAfterTheSong)
{
    // The song changes channel 0 to a violin; live playing had an organ there.
    // Ending mid-song, and after the song's end (when FluidSynth's player
    // resets the whole synth), both give the organ back.
    for (double seconds : {0.5, 6.0}) {
        SCOPED_TRACE(seconds);
        constexpr int organ = 19, violin = 40;
        // The organ stands for a program chosen live before the song starts.
        ASSERT_EQ(fluid_synth_program_change(s_synth, 0, organ), FLUID_OK);
        std::string path = fixture("violin.mid", test::heldNoteSong(2, violin));
        ASSERT_EQ(send("play " + path), 0);
        render(0.2);
        EXPECT_EQ(presetOf(0), violin);

        // 0.5 s ends mid-song; 6.0 s runs far past the song's one second, so the player reaches
        // its end.
        render(seconds);
        ASSERT_EQ(send("stop " + path), 0);
        // Stop alone gives the organ back, and close keeps it.
        EXPECT_EQ(presetOf(0), organ);
        EXPECT_EQ(send("close " + path), 0);
        EXPECT_EQ(presetOf(0), organ);
    }
}

TEST_F(FluidSequencerTest, CommandsWhileAnotherThreadRenders)
{
    // The audio driver renders on its own thread while the GUI thread sends
    // commands; every command but the sequencer's destruction may overlap.
    const std::string song = ZEMBRAK_SONG_FILE;
    std::atomic<bool> running = true;
    // Renders 256 frames a pass until running is cleared, as an audio driver would on its own
    // thread.
    std::thread audio([&] {
        while (running) {
            render(256.0 / sampleRate);
        }
    });
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(send("play " + song), 0);
        // Lets the audio thread render between play and the commands that follow.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(status(song, "length"), "656");
        EXPECT_GE(position(song), 0);
        // Even rounds stop and odd rounds close, so both are sent while rendering goes on.
        ASSERT_EQ(send(i % 2 == 0 ? "stop " + song : "close " + song), 0);
    }
    // The thread is joined before the test ends, because TearDown destroys the sequencer and
    // destruction must not overlap rendering.
    running = false;
    audio.join();
}

} // namespace
} // namespace zembrak
