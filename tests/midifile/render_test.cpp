// zembrak-render as scripts run it: the worked example's recording and its
// exported MIDI file rendered with the notes at the recording's times, and
// every failure a non-zero exit with one line on standard error.
#include "audio/audiofile.h"
#include "midifile/recordingexport.h"

#include "commandtool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zembrak {
namespace {

namespace fs = std::filesystem;
using test::quoted;

// The recording of the format's worked example: Z at 1.25 s for 375 ms, the
// snare at 2.25 s, Q at 2.75 s for 258 ms.
const std::string kWorkedExample = " 1.25 \r\n 90 \r\n .375 \r\n .625 \r\n*38\r\n .5 \r\n 81 \r\n .2578125 \r\n";

class RenderTool : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(testing::TempDir()) / ("render-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    test::ToolOutcome run(const std::string& arguments)
    {
        return test::runTool(ZEMBRAK_RENDER, arguments, m_dir / "stderr.txt");
    }

    std::string file(const std::string& name, const std::string& text)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path m_dir;
};

TEST_F(RenderTool, RecordingAndItsMidiFileSoundAtTheRecordingsTimes)
{
    const std::string recording = file("example.rec", kWorkedExample);
    const RecordingExport exported = exportRecording(recording, 0, 127);
    ASSERT_TRUE(exported.ok()) << exported.error;
    const std::string midi = (m_dir / "example.mid").string();
    ASSERT_EQ(writeFileWhole(midi, exported.bytes), "");

    std::vector<double> lengths;
    for (const auto& [in, out] : {std::pair{recording, "rec.wav"}, {recording, "rec.flac"}, {midi, "mid.wav"}}) {
        SCOPED_TRACE(out);
        const std::string path = (m_dir / out).string();
        const test::ToolOutcome r = run(quoted(in) + " " + quoted(path));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const test::AudioFile audio = test::AudioFile::read(path);
        ASSERT_TRUE(audio.ok);
        // The snare's sample starts with 2 ms of near silence (see
        // tests/audio/offlinerender_test.cpp): allowed for here.
        const std::vector<double> onsets = audio.onsetsMs();
        ASSERT_EQ(onsets.size(), 3u) << testing::PrintToString(onsets);
        EXPECT_NEAR(onsets[0], 1250, 2.0);
        EXPECT_NEAR(onsets[1], 2252, 2.0);
        EXPECT_NEAR(onsets[2], 2750, 2.0);
        EXPECT_NEAR(audio.mono(onsets[0] + 20, 100).fundamentalHz(), 130.81, 130.81 * 0.03);
        EXPECT_NEAR(audio.mono(onsets[2] + 20, 100).fundamentalHz(), 349.23, 349.23 * 0.03);
        lengths.push_back(double(audio.frames()) / audio.sampleRate);
    }
    // The recording ends at its last key-up, then its tail: the same both
    // ways. The MIDI file lasts 2 s longer, its drum's note-off.
    EXPECT_EQ(lengths[0], lengths[1]);
    EXPECT_GT(lengths[0], 3.2);
    EXPECT_LT(lengths[0], 5.0);
    EXPECT_GT(lengths[2], 5.0);
}

// The room and the SoundFont chosen: a hall rings on for longer than the
// usual small room, which is what plays without --reverb; no reverb rings
// the least. Another SoundFont sounds different.
TEST_F(RenderTool, RoomAndSoundFontChosen)
{
    const std::string recording = file("example.rec", kWorkedExample);
    std::map<std::string, test::AudioFile> rendered;
    for (const char* option : {"", "--reverb off", "--reverb=small", "--reverb hall"}) {
        SCOPED_TRACE(option);
        const std::string path = (m_dir / (std::to_string(rendered.size()) + ".wav")).string();
        const test::ToolOutcome r = run(quoted(recording) + " " + quoted(path) + " " + option);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        rendered[option] = test::AudioFile::read(path);
        ASSERT_TRUE(rendered[option].ok);
    }
    EXPECT_EQ(rendered[""].frames(), rendered["--reverb=small"].frames());
    EXPECT_LE(rendered["--reverb off"].frames(), rendered[""].frames());
    EXPECT_GT(rendered["--reverb hall"].frames(), rendered[""].frames() + rendered[""].sampleRate / 2);

    const char* second = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!fs::exists(second))
        GTEST_SKIP() << second << " is not installed (Debian package timgm6mb-soundfont; scripts/setup --test installs it)";
    const std::string path = (m_dir / "second.wav").string();
    const test::ToolOutcome r = run(quoted(recording) + " " + quoted(path) + " --soundfont " + second);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const test::AudioFile other = test::AudioFile::read(path);
    ASSERT_TRUE(other.ok);
    // The first note, a tenth of a second of it, sample by sample.
    const test::RenderedAudio usual = rendered[""].mono(1250, 100);
    const test::RenderedAudio secondFont = other.mono(1250, 100);
    ASSERT_EQ(usual.samples.size(), secondFont.samples.size());
    double difference = 0;
    for (std::size_t i = 0; i < usual.samples.size(); ++i)
        difference = std::max(difference, double(std::abs(usual.samples[i] - secondFont.samples[i])));
    EXPECT_GT(difference, 0.2 * usual.peak());
}

TEST_F(RenderTool, FailuresExitNonZeroWithOneLine)
{
    const std::string recording = file("ok.rec", kWorkedExample);
    const std::string picture = file("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // A header, then a track chunk that says 256 bytes and has none.
    const std::string brokenMidi = file("broken.mid", std::string("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk\0\0\1\0", 22));
    const std::string notMidi = file("text.mid", "hello");
    const std::string badFont = file("bad.sf2", "not a SoundFont");
    const std::string regularFile = file("somefile", "x");
    // A named pipe: opened, it would wait for a writer for ever.
    const std::string pipeFont = (m_dir / "pipe.sf2").string();
    ASSERT_EQ(::mkfifo(pipeFont.c_str(), 0600), 0);
    const std::string out = quoted((m_dir / "out.wav").string());
    struct Case {
        const char* what;
        std::string arguments;
        int exitCode;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing input", quoted((m_dir / "gone.rec").string()) + " " + out, 1, "No such file"},
        {"missing input, no extension", quoted((m_dir / "gone").string()) + " " + out, 1, "No such file"},
        {"input is a folder", quoted(m_dir.string()) + " " + out, 1, "folder"},
        {"not a recording", quoted(picture) + " " + out, 1, "neither a recording"},
        {"MIDI file cut short", quoted(brokenMidi) + " " + out, 1, "not a complete Standard MIDI File"},
        {"named MIDI, is not", quoted(notMidi) + " " + out, 1, "neither a recording"},
        {"bad SoundFont", quoted(recording) + " " + out + " --soundfont " + quoted(badFont), 1, "bad.sf2"},
        {"missing SoundFont", quoted(recording) + " " + out + " --soundfont=/nonexistent.sf2", 1, "nonexistent.sf2"},
        {"SoundFont a named pipe", quoted(recording) + " " + out + " --soundfont " + quoted(pipeFont), 1, "pipe.sf2"},
        {"unwritable output", quoted(recording) + " " + quoted(regularFile + "/x.wav"), 1, "Not a directory"},
        {"output neither WAV nor FLAC", quoted(recording) + " " + quoted((m_dir / "x.mp3").string()), 2, ".wav or .flac"},
        {"no arguments", "", 2, "usage"},
        {"one argument", quoted(recording), 2, "usage"},
        {"three arguments", quoted(recording) + " " + out + " extra.wav", 2, "usage"},
        {"unknown option", quoted(recording) + " " + out + " --loud", 2, "usage"},
        {"SoundFont without a path", quoted(recording) + " " + out + " --soundfont", 2, "usage"},
        {"unknown room", quoted(recording) + " " + out + " --reverb cathedral", 2, "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ToolOutcome r = run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        EXPECT_FALSE(fs::exists(m_dir / "out.wav"));
    }
    // Nothing is left beside the outputs either.
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_NE(entry.path().filename().string().rfind(".zembrak", 0), 0u) << entry.path();
}

// Stopped by a signal mid-render (Ctrl+C, a logout): exit 1 with one line,
// and no file, not even the temporary one. A MIDI file of a few bytes that
// asks for days of music is what keeps it busy long enough.
TEST_F(RenderTool, ASignalStopsTheRenderAndLeavesNothing)
{
    const std::string days = file("days.mid", std::string("MThd\0\0\0\6\0\0\0\1\1\xe0"
                                                          "MTrk\0\0\0\x0f\0\x90\x3c\x64\xff\xff\xff\x7f\x80\x3c\0"
                                                          "\0\xff\x2f\0",
                                                          37));
    const fs::path out = m_dir / "days.flac";
    const test::ToolOutcome r = test::runTool(std::string("timeout -s TERM 2 ") + ZEMBRAK_RENDER,
                                              quoted(days) + " " + quoted(out.string()), m_dir / "err");
    EXPECT_EQ(r.exitCode, 124);  // timeout's word that it sent the signal
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_NE(entry.path().filename().string().rfind(".zembrak", 0), 0u) << entry.path();
}

} // namespace
} // namespace zembrak
