// Offline rendering into WAV and FLAC: the notes heard at their times and
// pitches, the tail kept until it dies away, and no file left by a cancel or
// a failure.
#include "audio/offlinerender.h"

#include "audio/audiofile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zembrak {
namespace {

namespace fs = std::filesystem;
using test::AudioFile;

// What the player sends for the recording of the format's worked example
// (tests/midifile checks it against the real player): the piano chosen, Z
// (C3) held 375 ms, the snare, Q (F4) held 258 ms.
const std::vector<TimedMessage> kWorkedExample = {
    {0, 0xC0},
    {1250, 0x90 | 48 << 8 | 127 << 16},
    {1625, 0x80 | 48 << 8},
    {2250, 0x99 | 38 << 8 | 127 << 16},
    {2750, 0x90 | 65 << 8 | 127 << 16},
    {3008, 0x80 | 65 << 8},
};
constexpr std::int64_t kWorkedExampleEndMs = 3008;

class OfflineRenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(testing::TempDir()) / ("offlinerender-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::vector<std::string> folderContents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // How long after its note-on a sound is heard, from its sample alone:
    // the note at 100 ms (a block boundary at 48 kHz) in a render of its own.
    double leadIn(int channel, int note)
    {
        const std::string path = (m_dir / "alone.wav").string();
        const std::uint32_t on = static_cast<std::uint32_t>(0x90 | channel) | static_cast<std::uint32_t>(note) << 8 | 127u << 16;
        const OfflineRenderResult result = renderPerformance({{0, 0xC0}, {100, on}}, 400, path);
        const std::vector<double> onsets = result.ok() ? AudioFile::read(path).onsetsMs() : std::vector<double>{};
        fs::remove(path);
        return onsets.size() == 1 ? onsets[0] - 100 : 1e9;
    }

    fs::path m_dir;
};

TEST_F(OfflineRenderTest, WorkedExampleIsHeardAtItsTimesAndPitchesInWavAndFlac)
{
    const OfflineRenderOptions options;
    std::vector<AudioFile> files;
    for (const char* name : {"example.wav", "example.flac"}) {
        SCOPED_TRACE(name);
        const std::string path = (m_dir / name).string();
        const OfflineRenderResult result = renderPerformance(kWorkedExample, kWorkedExampleEndMs, path, options);
        ASSERT_TRUE(result.ok()) << result.error;
        AudioFile file = AudioFile::read(path);
        ASSERT_TRUE(file.ok);
        EXPECT_EQ(file.channels, 2);
        EXPECT_EQ(file.sampleRate, 48000);
        EXPECT_EQ(file.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_24);
        EXPECT_EQ(file.format & SF_FORMAT_TYPEMASK, name[8] == 'w' ? SF_FORMAT_WAV : SF_FORMAT_FLAC);
        EXPECT_EQ(static_cast<std::int64_t>(file.frames()), result.frames);

        // Each sound as its SoundFont sample starts (the snare's begins
        // quietly), measured alone on a block boundary, is what is heard at
        // the note's time.
        const std::vector<double> onsets = file.onsetsMs();
        const std::vector<double> expected = {1250 + leadIn(0, 48), 2250 + leadIn(9, 38), 2750 + leadIn(0, 65)};
        ASSERT_EQ(onsets.size(), expected.size()) << testing::PrintToString(onsets);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(onsets[i], expected[i], 2.0) << "note " << i;
        // C3 and F4, from 20 to 120 ms into each note, within half a
        // semitone (the piano's partials pull it a little sharp).
        EXPECT_NEAR(file.mono(onsets[0] + 20, 100).fundamentalHz(), 130.81, 130.81 * 0.03);
        EXPECT_NEAR(file.mono(onsets[2] + 20, 100).fundamentalHz(), 349.23, 349.23 * 0.03);

        // The tail: quiet for its last 200 ms, and only there, after the end.
        const test::RenderedAudio all = file.mono();
        const std::size_t quiet = 48000 / 5;
        ASSERT_GT(all.samples.size(), 3008 * 48 + quiet);
        std::size_t lastLoud = 0;
        for (std::size_t i = 0; i < file.frames(); ++i)
            if (std::abs(file.interleaved[2 * i]) >= options.tailThreshold ||
                std::abs(file.interleaved[2 * i + 1]) >= options.tailThreshold)
                lastLoud = i;
        EXPECT_EQ(lastLoud + 1 + quiet, file.frames());
        EXPECT_GT(lastLoud, 3008u * 48);
        files.push_back(std::move(file));
    }
    // Lossless both ways: the same samples, but for libsndfile's writers
    // rounding to 24 bits each their own way.
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files[0].pcm.size(), files[1].pcm.size());
    int largest = 0;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < files[0].pcm.size(); ++i) {
        const int step = std::abs((files[0].pcm[i] >> 8) - (files[1].pcm[i] >> 8));
        largest = std::max(largest, step);
        differ += step != 0;
    }
    EXPECT_LE(largest, 1) << differ << " samples differ";
}

// A note held past the end is let go there and dies away; a drum rings out.
TEST_F(OfflineRenderTest, HeldNotesEndAtTheEnd)
{
    const std::string path = (m_dir / "held.wav").string();
    const std::vector<TimedMessage> held = {
        {0, 0xC0 | 19 << 8},                  // church organ, which sounds as long as it is held
        {0, 0xB0 | 64 << 8 | 127 << 16},      // and the sustain pedal down
        {100, 0x90 | 60 << 8 | 100 << 16},
    };
    const OfflineRenderResult result = renderPerformance(held, 1000, path);
    ASSERT_TRUE(result.ok()) << result.error;
    const double seconds = double(result.frames) / result.sampleRate;
    EXPECT_GT(seconds, 1.2);
    EXPECT_LT(seconds, 8.0);  // well before the longest tail
}

TEST_F(OfflineRenderTest, CancelLeavesNoFileAndTheOldOneUntouched)
{
    const fs::path target = m_dir / "take.flac";
    std::ofstream(target) << "the old file";
    std::atomic<bool> cancel{false};
    std::vector<double> shares;
    OfflineRenderOptions options;
    options.cancel = &cancel;
    options.progress = [&](double share) {
        shares.push_back(share);
        if (share >= 0.5)
            cancel = true;
    };
    const OfflineRenderResult result = renderPerformance(kWorkedExample, kWorkedExampleEndMs, target.string(), options);
    EXPECT_EQ(result.outcome, OfflineRenderResult::Outcome::Cancelled);
    EXPECT_EQ(result.error, "");
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_LT(shares.back(), 1.0);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"take.flac"});
    std::stringstream text;
    text << std::ifstream(target).rdbuf();
    EXPECT_EQ(text.str(), "the old file");
}

TEST_F(OfflineRenderTest, FailuresSayWhyAndLeaveNoFile)
{
    const fs::path regularFile = m_dir / "somefile";
    std::ofstream(regularFile) << "x";
    const fs::path notSoundFont = m_dir / "broken.sf2";
    std::ofstream(notSoundFont) << "not a SoundFont";
    fs::create_directory(m_dir / "folder.wav");
    struct Case {
        const char* what;
        std::string output;
        std::vector<std::string> soundFonts;
        const char* reason;
    };
    const std::vector<Case> cases = {
        // ENOTDIR even for root.
        {"folder that is a file", (regularFile / "x.wav").string(), {}, "Not a directory"},
        {"missing folder", (m_dir / "no" / "x.flac").string(), {}, "No such file"},
        {"neither WAV nor FLAC", (m_dir / "x.mp3").string(), {}, ".wav or .flac"},
        {"not a SoundFont", (m_dir / "x.wav").string(), {notSoundFont.string()}, "broken.sf2"},
        {"no SoundFont", (m_dir / "x.wav").string(), {(m_dir / "gone.sf2").string()}, "gone.sf2"},
        {"a folder by that name", (m_dir / "folder.wav").string(), {}, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineRenderOptions options;
        if (!c.soundFonts.empty())
            options.soundFonts = c.soundFonts;
        const OfflineRenderResult result = renderPerformance(kWorkedExample, kWorkedExampleEndMs, c.output, options);
        EXPECT_EQ(result.outcome, OfflineRenderResult::Outcome::Failed);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(folderContents(), (std::vector<std::string>{"broken.sf2", "folder.wav", "somefile"}));
    }
}

// The disk fills at the very last bytes of the file (a file size limit one
// byte short of the whole stands in for it): the render says it failed and
// leaves no short file at the target, which a player would take for the
// whole. FLAC's encoder writes its last frame as it closes, and its failure
// there is only seen in the frame count read back.
TEST_F(OfflineRenderTest, ADiskFullAtTheLastByteLeavesNoShortFile)
{
    for (const char* name : {"whole.flac", "whole.wav"}) {
        SCOPED_TRACE(name);
        const std::string path = (m_dir / name).string();
        ASSERT_TRUE(renderPerformance(kWorkedExample, kWorkedExampleEndMs, path).ok());
        const auto size = static_cast<rlim_t>(fs::file_size(path));
        fs::remove(path);

        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        limited.rlim_cur = size - 1;
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
            GTEST_SKIP() << "RLIMIT_FSIZE cannot be lowered here";
        const OfflineRenderResult result = renderPerformance(kWorkedExample, kWorkedExampleEndMs, path);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(result.outcome, OfflineRenderResult::Outcome::Failed);
        EXPECT_EQ(folderContents(), std::vector<std::string>{});
    }
}

// A file replaced keeps its permissions; a new one gets 0666 less the umask,
// which is never changed on the way (other threads create files meanwhile).
TEST_F(OfflineRenderTest, PermissionsAreKeptAndTheUmaskLeftAlone)
{
    const mode_t mask = ::umask(027);
    const fs::path fresh = m_dir / "new.wav";
    ASSERT_TRUE(renderPerformance(kWorkedExample, kWorkedExampleEndMs, fresh.string()).ok());
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0640));
    const fs::path replaced = m_dir / "old.flac";
    std::ofstream(replaced) << "the old file";
    fs::permissions(replaced, fs::perms(0604));
    ASSERT_TRUE(renderPerformance(kWorkedExample, kWorkedExampleEndMs, replaced.string()).ok());
    EXPECT_EQ(fs::status(replaced).permissions(), fs::perms(0604));
    EXPECT_EQ(::umask(mask), 027u);
}

// A MIDI file of one track: middle C at 50 ms (48 ticks at 480 a quarter
// note and 120 a minute), held half a second.
const std::vector<std::uint8_t> kMiddleC = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
    'M', 'T', 'r', 'k', 0, 0, 0, 13,
    0x30, 0x90, 60, 100,
    0x83, 0x60, 0x80, 60, 0,
    0x00, 0xFF, 0x2F, 0x00,
};

TEST_F(OfflineRenderTest, MidiFilePlaysAtItsTimesWithProgressAndCancel)
{
    const std::string path = (m_dir / "c.wav").string();
    std::vector<double> shares;
    OfflineRenderOptions options;
    options.progress = [&](double share) { shares.push_back(share); };
    const OfflineRenderResult result = renderMidiFile(kMiddleC, path, options);
    ASSERT_TRUE(result.ok()) << result.error;
    const AudioFile file = AudioFile::read(path);
    const std::vector<double> onsets = file.onsetsMs();
    ASSERT_EQ(onsets.size(), 1u) << testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[0], 50 + leadIn(0, 60), 2.0);
    EXPECT_NEAR(file.mono(onsets[0] + 20, 100).fundamentalHz(), 261.63, 261.63 * 0.03);
    ASSERT_GE(shares.size(), 2u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 1.0);

    std::atomic<bool> cancel{false};
    options.cancel = &cancel;
    options.progress = [&](double share) { cancel = share > 0.3; };
    const std::string cancelled = (m_dir / "cancelled.flac").string();
    EXPECT_EQ(renderMidiFile(kMiddleC, cancelled, options).outcome, OfflineRenderResult::Outcome::Cancelled);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"c.wav"});
}

TEST(AudioFileType, ByExtensionInAnyCase)
{
    EXPECT_EQ(audioFileTypeFor("a.wav"), AudioFileType::Wav);
    EXPECT_EQ(audioFileTypeFor("/x/Take.WAV"), AudioFileType::Wav);
    EXPECT_EQ(audioFileTypeFor("b.FlAc"), AudioFileType::Flac);
    EXPECT_EQ(audioFileTypeFor("c.wav.mp3"), AudioFileType::Unknown);
    EXPECT_EQ(audioFileTypeFor("dir.wav/c"), AudioFileType::Unknown);
    EXPECT_EQ(audioFileTypeFor("wav"), AudioFileType::Unknown);
}

} // namespace
} // namespace zembrak
