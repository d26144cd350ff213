// A recording exported as a MIDI file: the bytes of the worked example, the
// same notes at the same times as the player sends them for all kinds of
// recordings, FluidSynth's own MIDI player reading the file back, and the
// names and writing of the file.
#include "midifile/recordingexport.h"

#include "doubles/manualtime.h"
#include "doubles/recordingeventpump.h"
#include "doubles/recordingmidioutput.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/vbmidi.h"
#include "platform/privatefiles.h"
#include "play/keyboardengine.h"
#include "recorder/player.h"
#include "smfread.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zembrak {
namespace {

namespace fs = std::filesystem;
using test::readSmf;
using test::SmfEvent;
using test::SmfFile;

// The recording of the format's worked example: 8 lines, 59 bytes.
const std::string kWorkedExample = " 1.25 \r\n 90 \r\n .375 \r\n .625 \r\n*38\r\n .5 \r\n 81 \r\n .2578125 \r\n";

class ExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(testing::TempDir()) / ("export-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string fixture(const std::string& name, const std::string& text)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path m_dir;
};

// A note or program message and when it comes.
struct Heard {
    double ms;
    std::uint32_t message;  // status | data1 << 8 | data2 << 16
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << "{" << h.ms << " ms, 0x" << std::hex << h.message << std::dec << "}";
}

std::uint32_t packed(const SmfEvent& e)
{
    std::uint32_t m = e.status;
    for (std::size_t i = 0; i < e.data.size(); ++i)
        m |= static_cast<std::uint32_t>(e.data[i]) << (8 * (i + 1));
    return m;
}

// The channel messages of a file, at their times rounded to whole ms.
std::vector<Heard> channelMessages(const SmfFile& file)
{
    std::vector<Heard> out;
    for (const SmfEvent& e : file.events)
        if (e.status < 0xF0)
            out.push_back({std::round(test::msOfTick(e.tick)), packed(e)});
    return out;
}

// What the real player sends for a file, through the real keyboard engine,
// as the window plays it: one pass, stamped with virtual time.
std::vector<Heard> playedByPlayer(const std::string& path, int velocity)
{
    class NoSurface : public KeyboardSurface {
        void focusKey(int) override {}
        void focusOffscreenButton() override {}
        void setDrumIndicator(int, std::uint32_t) override {}
    };
    class Host : public PlayerHost {
    public:
        Host(KeyboardEngine& e, VBMIDI& p, std::string path) : engine(e), port(p), file(std::move(path)) {}
        int entryCount() override { return 1; }
        int selectedIndex() override { return 0; }
        std::string entryPath(int) override { return file; }
        void keyDown(int code) override { engine.Form_KeyDown(static_cast<std::int16_t>(code), 1); }
        void keyUp(int code) override { engine.Form_KeyUp(static_cast<std::int16_t>(code), 1); }
        void noteOn(int c, int n, int v) override
        {
            port.NoteOn(static_cast<std::int16_t>(c), static_cast<std::int16_t>(n), static_cast<std::int16_t>(v));
        }
        bool loopOn() override { return false; }
        void setPlaying(bool) override {}
        KeyboardEngine& engine;
        VBMIDI& port;
        std::string file;
    };
    test::ManualTime time;
    test::RecordingMidiOutput midi(&time);
    test::ScriptedMessageBoxes boxes;
    test::RecordingEventPump pump(&time);
    VBMIDI port(midi, boxes);
    port.OpenMidiOut();
    NoSurface surface;
    KeyboardEngine engine(port, surface);
    engine.velocity = static_cast<std::int16_t>(velocity);
    Host host(engine, port, path);
    Player player(host, pump, boxes);
    player.play();
    std::vector<Heard> out;
    for (const auto& sent : midi.sent)
        out.push_back({static_cast<double>(sent.atMs), sent.message});
    return out;
}

TEST_F(ExportTest, WorkedExampleBytesAreTheTableOfEvents)
{
    const RecordingExport exported = exportRecording(fixture("example.rec", kWorkedExample), 0, 127);
    ASSERT_TRUE(exported.ok()) << exported.error;
    const SmfFile file = readSmf(exported.bytes);
    EXPECT_EQ(file.format, 0);
    EXPECT_EQ(file.trackCount, 1);
    EXPECT_EQ(file.division, 960);

    // Delta ticks at 1.92 a millisecond: 1250 ms, 375, 625, 500, 258 and the
    // drum's note-off where the file ends, 2 s after the last key-up.
    struct Row {
        std::uint32_t delta;
        std::uint8_t status;
        std::vector<std::uint8_t> data;
    };
    const std::vector<Row> expected = {
        {0, 0xFF, {0x51, 0x07, 0xA1, 0x20}},  // tempo 500,000 us a quarter note
        {0, 0xC0, {0}},                       // the instrument chosen: piano
        {2400, 0x90, {48, 127}},              // key 90 (Z) down
        {720, 0x80, {48, 0}},                 // key 90 up after 375 ms
        {1200, 0x99, {38, 127}},              // drum 38
        {960, 0x90, {65, 127}},               // key 81 (Q) down
        {495, 0x80, {65, 0}},                 // key 81 up after 258 ms (3008 ms: tick 5775)
        {3840, 0x89, {38, 64}},               // the drum ends with the track
        {0, 0xFF, {0x2F}},
    };
    ASSERT_EQ(file.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(file.events[i].delta, expected[i].delta);
        EXPECT_EQ(file.events[i].status, expected[i].status);
        EXPECT_EQ(file.events[i].data, expected[i].data);
    }
    // The whole file, byte for byte, as it stands on disk.
    const std::vector<std::uint8_t> bytes = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x03, 0xC0,
        'M', 'T', 'r', 'k', 0, 0, 0, 0x2C,
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x00,
        0x92, 0x60, 0x90, 0x30, 0x7F, 0x85, 0x50, 0x80, 0x30, 0x00,
        0x89, 0x30, 0x99, 0x26, 0x7F, 0x87, 0x40, 0x90, 0x41, 0x7F,
        0x83, 0x6F, 0x80, 0x41, 0x00, 0x9E, 0x00, 0x89, 0x26, 0x40,
        0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(exported.bytes, bytes);
}

// The export hears what the player plays, for recordings the player reads
// plainly and for those it has rules for: the same notes at the same
// milliseconds, in the same order.
TEST_F(ExportTest, NotesAndTimesAreThePlayers)
{
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"worked example", kWorkedExample},
        {"empty", ""},
        {"halves to even", " .0625 \r\n 90 \r\n .1875 \r\n .0005 \r\n 83 \r\n .0015 \r\n"},
        {"zero and tiny delays", " 0 \r\n 90 \r\n 2 \r\n 0 \r\n 68 \r\n 3.90625E-03 \r\n"},
        {"keypad drum key", " .1 \r\n 98 \r\n .2 \r\n"},
        {"not a piano key", " .1 \r\n 65 \r\n .2 \r\n .1 \r\n 300 \r\n .2 \r\n"},
        {"drum line rules", " .1 \r\n*9\r\n .1 \r\n*127\r\n .1 \r\n*57\r\n"},
        {"star as hold", " .1 \r\n 90 \r\n*38\r\n .1 \r\n*38\r\n"},
        {"midnight", "-86399.75 \r\n 90 \r\n .5 \r\n-5 \r\n 88 \r\n .1 \r\n"},
        {"day-long delay skipped", "86400 \r\n 90 \r\n .25 \r\n"},
        // Longer than one delta of the file can hold: bridged.
        {"two days without a note", "86399 \r\n 65 \r\n86399 \r\n*38\r\n"},
        {"ends inside a record", " .5 \r\n 90 \r\n"},
        {"no line ends", " .5 \r\n 90 \r\n .25"},
        {"text for numbers", "abc\r\n 90 \r\nxyz\r\n"},
    };
    for (const int velocity : {127, 40}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", velocity " + std::to_string(velocity));
            const std::string path = fixture("case.rec", c.text);
            const RecordingExport exported = exportRecording(path, 5, velocity);
            ASSERT_TRUE(exported.ok()) << exported.error;
            std::vector<Heard> inFile = channelMessages(readSmf(exported.bytes));
            ASSERT_FALSE(inFile.empty());
            EXPECT_EQ(inFile.front(), (Heard{0, 0xC0 | 5 << 8}));
            inFile.erase(inFile.begin());
            // Drums the player never ends are ended where the file ends.
            std::vector<Heard> played = playedByPlayer(path, velocity);
            while (!inFile.empty() && inFile.back().message >> 16 == 64 && (inFile.back().message & 0xFF) == 0x89)
                inFile.pop_back();
            EXPECT_EQ(inFile, played);
        }
    }
}

TEST_F(ExportTest, UnreadableRecordingsSayWhy)
{
    const RecordingExport missing = exportRecording((m_dir / "gone.rec").string(), 0, 127);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;
    EXPECT_TRUE(missing.bytes.empty());

    const RecordingExport folder = exportRecording(m_dir.string(), 0, 127);
    EXPECT_FALSE(folder.ok());
    EXPECT_NE(folder.error.find("folder"), std::string::npos) << folder.error;
}

// A file of records each a little under a day long: its time cannot be
// counted in a MIDI file's ticks, and the export says so instead of
// writing wrong times.
TEST_F(ExportTest, TooLongForAFileIsRefused)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "86399 \r\n*38\r\n";
    const RecordingExport exported = exportRecording(fixture("long.rec", text), 0, 127);
    EXPECT_FALSE(exported.ok());
    EXPECT_NE(exported.error.find("too long"), std::string::npos) << exported.error;
}

// FluidSynth's MIDI player reads the exported file and sends its events at
// the times the player waits for: rendered in blocks of two thirds of a
// millisecond on the sample clock, each event is seen within 1 ms.
TEST_F(ExportTest, FluidSynthPlaysTheNotesAtThePlayersTimes)
{
    const std::string path = fixture("example.rec", kWorkedExample);
    const RecordingExport exported = exportRecording(path, 0, 127);
    ASSERT_TRUE(exported.ok()) << exported.error;
    const std::string midiPath = (m_dir / "example.mid").string();
    ASSERT_EQ(writeFileWhole(midiPath, exported.bytes), "");

    constexpr double rate = 96000;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    ASSERT_TRUE(fluid_is_midifile(midiPath.c_str()));
    ASSERT_EQ(fluid_player_add(player, midiPath.c_str()), FLUID_OK);

    struct Seen {
        long frames = 0;
        std::vector<Heard> events;
    } seen;
    fluid_player_set_playback_callback(
        player,
        [](void* data, fluid_midi_event_t* event) {
            auto* s = static_cast<Seen*>(data);
            const int type = fluid_midi_event_get_type(event);
            if (type == 0x80 || type == 0x90) {
                const std::uint32_t m = static_cast<std::uint32_t>(type | fluid_midi_event_get_channel(event)) |
                                        static_cast<std::uint32_t>(fluid_midi_event_get_key(event)) << 8 |
                                        static_cast<std::uint32_t>(fluid_midi_event_get_velocity(event)) << 16;
                s->events.push_back({s->frames * 1000.0 / rate, m});
            }
            return FLUID_OK;
        },
        &seen);
    ASSERT_EQ(fluid_player_play(player), FLUID_OK);
    float left[64], right[64];
    while (seen.frames < static_cast<long>(6 * rate)) {
        fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);
        seen.frames += 64;
    }
    fluid_player_stop(player);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    std::vector<Heard> expected = playedByPlayer(path, 127);
    // The player sends the drum without a note-off; the file ends it.
    expected.push_back({3008.0 + kExportRingOutMs, 0x89 | 38 << 8 | 64 << 16});
    ASSERT_EQ(seen.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(seen.events[i].message, expected[i].message);
        EXPECT_NEAR(seen.events[i].ms, expected[i].ms, 1.0);
    }
}

TEST(MidiFileName, ReplacesTheRecordingsExtension)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"song.rec", "song.mid"},       {"Song.REC", "Song.mid"},   {"a.rec.txt", "a.rec.txt.mid"},
        {".rec", ".mid"},               {"rec", "rec.mid"},         {"x.Rec", "x.mid"},
    };
    for (const auto& [recording, midi] : cases)
        EXPECT_EQ(midiFileNameFor(recording), midi) << recording;
}

// The temporaries of writeFileWhole left in a folder.
std::vector<std::string> temporariesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".zembrak-", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string octal(mode_t mode)
{
    char text[16];
    std::snprintf(text, sizeof text, "0%03o", static_cast<unsigned>(mode));
    return text;
}

// The process's umask as the kernel reports it, without setting it (setting
// it to read it is the very race a writer must not have); -1 if unknown.
int umaskNow()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<int>(std::stoul(line.substr(6), nullptr, 8));
    return -1;
}

// The umask of the test while it lives, then the one before.
class UmaskFor {
public:
    explicit UmaskFor(mode_t mask) : m_before(::umask(mask)) {}
    ~UmaskFor() { ::umask(m_before); }

private:
    mode_t m_before;
};

// A limit on the size of files this process writes, with SIGXFSZ ignored so
// that a write past it fails with EFBIG instead of ending the process. It
// binds root as well, whom permission bits do not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0)
            return;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_before);
        if (m_oldHandler != SIG_ERR)
            std::signal(SIGXFSZ, m_oldHandler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_oldHandler)(int) = SIG_ERR;
    bool m_set = false;
};

TEST_F(ExportTest, WritingIsWholeOrNotAtAll)
{
    const std::vector<std::uint8_t> bytes = {'M', 'T', 'h', 'd'};
    const fs::path target = m_dir / "out.mid";

    // A link at the path is replaced; the file it pointed at is untouched.
    const fs::path victim = m_dir / "victim";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, target);
    EXPECT_EQ(writeFileWhole(target.string(), bytes), "");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(fileText(target), "MThd");
    EXPECT_EQ(fileText(victim), "keep");

    // Failures before, during and after the writing: a reason naming the
    // path, what was there before untouched, and no temporary left behind.
    const fs::path old = m_dir / "old.mid";
    std::ofstream(old) << "old";
    fs::create_directory(m_dir / "dir.mid");
    const std::vector<std::uint8_t> big(64 * 1024, 0x55);
    struct Case {
        const char* what;
        fs::path path;
        rlim_t sizeLimit;  // 0: none
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a folder at the path (the rename fails)", m_dir / "dir.mid", 0, "Is a directory"},
        {"no such folder (the temporary cannot be made)", m_dir / "nowhere" / "x.mid", 0, "No such file"},
        // Last, as it may be skipped.
        {"the disk full mid-write (a file size limit)", old, 1024, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string failure;
        if (c.sizeLimit != 0) {
            const FileSizeLimit limit(c.sizeLimit);
            if (!limit.set())
                GTEST_SKIP() << "RLIMIT_FSIZE cannot be lowered here, so a write cannot be made to fail midway";
            failure = writeFileWhole(c.path.string(), big);
        } else {
            failure = writeFileWhole(c.path.string(), bytes);
        }
        EXPECT_EQ(failure.rfind(c.path.string() + ": ", 0), 0u) << failure;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
        EXPECT_EQ(temporariesIn(m_dir), std::vector<std::string>{});
        EXPECT_TRUE(fs::is_directory(m_dir / "dir.mid"));
        EXPECT_EQ(fileText(old), "old");
    }
}

// The small private files (the catalogue, settings) are whole or absent: a
// disk that fills midway leaves no part of one at its path for a reader to
// take for the whole.
TEST_F(ExportTest, APrivateFileThatCannotBeWrittenWholeIsNotLeft)
{
    const std::string big(64 * 1024, 'x');
    const fs::path path = m_dir / "catalogue.txt";
    std::ofstream(path) << "before";
    int written = 0;
    int replaced = 0;
    {
        const FileSizeLimit limit(1024);
        if (!limit.set())
            GTEST_SKIP() << "RLIMIT_FSIZE cannot be lowered here, so a write cannot be made to fail midway";
        written = writeNewFile((m_dir / "new.txt").string(), big);
        replaced = replaceFile(path.string(), big);
    }
    EXPECT_EQ(written, EFBIG);
    EXPECT_FALSE(fs::exists(m_dir / "new.txt"));
    EXPECT_EQ(replaced, EFBIG);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(writeNewFile((m_dir / "new.txt").string(), "whole"), 0);
    EXPECT_EQ(fileText(m_dir / "new.txt"), "whole");
}

// A new file gets 0666 less the umask, as any file the user makes; one
// replaced keeps its permissions; the umask itself is never changed, not
// even for a moment that another thread could see.
TEST_F(ExportTest, WritingKeepsPermissionsAndLeavesTheUmaskAlone)
{
    if (umaskNow() < 0)
        GTEST_SKIP() << "no Umask line in /proc/self/status: the umask cannot be read without setting it";
    const std::vector<std::uint8_t> bytes = {'M', 'T', 'h', 'd'};
    struct Case {
        const char* what;
        int existing;  // mode of the file there before, -1: none
        mode_t umask;
        mode_t expected;
    };
    const std::vector<Case> cases = {
        {"new, umask 022", -1, 022, 0644},
        {"new, umask 077", -1, 077, 0600},
        {"new, umask 0", -1, 0, 0666},
        {"0640 replaced, umask 022", 0640, 022, 0640},
        {"0600 replaced, umask 0", 0600, 0, 0600},
        {"0755 replaced, umask 077", 0755, 077, 0755},
        {"read-only 0444 replaced", 0444, 022, 0444},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UmaskFor mask(c.umask);
        const fs::path target = m_dir / ("f" + std::to_string(n++) + ".mid");
        if (c.existing >= 0) {
            std::ofstream(target) << "before";
            ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.existing)), 0);
        }
        EXPECT_EQ(writeFileWhole(target.string(), bytes), "");
        EXPECT_EQ(fileText(target), "MThd");
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(octal(info.st_mode & 07777), octal(c.expected));
        EXPECT_EQ(umaskNow(), static_cast<int>(c.umask));
    }

    // Two threads replace one file over and over while a third watches the
    // umask: it never moves, the file is always one write whole, and no
    // temporary is left.
    const UmaskFor mask(027);
    const fs::path shared = m_dir / "shared.mid";
    std::atomic<bool> writing{true};
    std::atomic<int> otherUmasks{0};
    std::thread watcher([&] {
        while (writing)
            otherUmasks += umaskNow() != 027 ? 1 : 0;
    });
    auto writer = [&](std::uint8_t fill) {
        const std::vector<std::uint8_t> content(4096, fill);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(writeFileWhole(shared.string(), content), "");
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    writing = false;
    watcher.join();
    EXPECT_EQ(otherUmasks, 0);
    const std::string text = fileText(shared);
    EXPECT_TRUE(text == std::string(4096, 'a') || text == std::string(4096, 'b'));
    EXPECT_EQ(temporariesIn(m_dir), std::vector<std::string>{});
}

} // namespace
} // namespace zembrak
