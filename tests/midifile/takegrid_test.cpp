// A take played to the metronome: its file at the metronome's tempo and time
// signature, the bar line at tick 0 and the notes played on beats on their
// ticks; read back here and by another program (mido).
#include "midifile/take.h"
#include "midifile/takegrid.h"

#include "smfread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zembrak {
namespace {

using test::readSmf;
using test::SmfFile;

constexpr std::uint32_t on(int note) { return 0x90u | static_cast<std::uint32_t>(note) << 8 | 100u << 16; }
constexpr std::uint32_t off(int note) { return 0x80u | static_cast<std::uint32_t>(note) << 8; }

struct Played {
    std::vector<std::uint8_t> file;
    std::vector<int> beatsPlayed;  // the beat (from the grid's beat 0) each note was struck on
};

// A take of notes struck on beats of a metronome (bpm, beats), whose beat 0
// (index `index` in its bar) is heard at 10 s plus phaseMs on the take's clock.
// Times are whole milliseconds, as the take keeps them; the notes lie within
// the pause that ends a take.
Played playOnBeats(int bpm, int beats, int index, double phaseMs, const std::vector<int>& onBeats)
{
    std::int64_t nowMs = 0;
    Take take([&nowMs] { return nowMs; });
    BeatGrid grid{bpm, beats, static_cast<std::int64_t>(std::llround((10'000 + phaseMs) * 1000)), index, 1};
    take.setGridSource([&grid] { return std::optional<BeatGrid>(grid); });
    const double beatMs = 60'000.0 / bpm;
    for (const int beat : onBeats) {
        nowMs = std::llround(10'000 + phaseMs + beat * beatMs);
        take.record(on(60 + beat % 12));
        nowMs += 50;
        take.record(off(60 + beat % 12));
    }
    return {take.file(), onBeats};
}

std::vector<std::uint32_t> noteOnTicks(const SmfFile& file)
{
    std::vector<std::uint32_t> ticks;
    for (const auto& e : file.events)
        if ((e.status & 0xF0) == 0x90 && e.data.size() == 2 && e.data[1] > 0)
            ticks.push_back(e.tick);
    return ticks;
}

std::vector<std::uint8_t> meta(const SmfFile& file, std::uint8_t type)
{
    for (const auto& e : file.events)
        if (e.status == 0xFF && !e.data.empty() && e.data[0] == type)
            return std::vector<std::uint8_t>(e.data.begin() + 1, e.data.end());
    return {};
}

struct GridCase {
    int bpm, beats, index;
    double phaseMs;
    std::vector<int> onBeats;
};

TEST(TakeOnABeat, FileHasTheTempoTheBarAndTheNotesOnTheirBeats)
{
    const GridCase cases[] = {
        {120, 4, 0, 0, {0, 1, 2, 3, 4, 8}},         // started on a bar line
        {120, 4, 2, 0.4, {0, 1, 2, 5}},             // the first note on the third beat of a bar
        {97, 3, 1, 0.7, {0, 2, 3, 7, 30}},           // a beat of 618.56 ms: no whole milliseconds
        {300, 12, 11, 0, {0, 1, 13, 120}},          // fast, a long bar, begun on its last beat
        {30, 1, 0, 0.2, {0, 1, 2}},                 // slow, every beat a bar line
        {133, 7, 4, 0.9, {0, 3, 7, 60}},  
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bpm << " BPM, " << c.beats << " beats, first note on beat " << c.index);
        const SmfFile file = readSmf(playOnBeats(c.bpm, c.beats, c.index, c.phaseMs, c.onBeats).file);
        const PerformanceGrid grid{c.bpm, c.beats, 0};
        EXPECT_EQ(file.division, grid.division());
        EXPECT_EQ(file.division % 960, 0);
        const std::vector<std::uint8_t> tempo = meta(file, 0x51);
        ASSERT_EQ(tempo.size(), 3u);
        EXPECT_EQ(static_cast<std::uint32_t>(tempo[0] << 16 | tempo[1] << 8 | tempo[2]),
                  static_cast<std::uint32_t>(std::llround(60e6 / c.bpm)));
        const std::vector<std::uint8_t> signature = meta(file, 0x58);
        ASSERT_EQ(signature.size(), 4u);
        EXPECT_EQ(signature[0], c.beats);
        EXPECT_EQ(signature[1], 2);  // quarter notes: a beat is `division` ticks

        // Each note on its beat's tick, counted from a bar line at tick 0,
        // within the millisecond the take rounds its times to. A first note
        // a hair before its beat (the rounding) begins the file a bar
        // earlier, still on the grid.
        const std::vector<std::uint32_t> ticks = noteOnTicks(file);
        ASSERT_EQ(ticks.size(), c.onBeats.size());
        const double ticksPerMs = file.division * c.bpm / 60'000.0;
        const std::int64_t barTicks = static_cast<std::int64_t>(file.division) * c.beats;
        std::int64_t firstBeatTick = static_cast<std::int64_t>(c.index) * file.division;
        if (ticks[0] > firstBeatTick + barTicks / 2)
            firstBeatTick += barTicks;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const std::int64_t expected = firstBeatTick + static_cast<std::int64_t>(c.onBeats[i]) * file.division;
            EXPECT_LE(std::llabs(static_cast<std::int64_t>(ticks[i]) - expected), std::llround(ticksPerMs))
                << "note " << i << " at tick " << ticks[i] << ", its beat at " << expected;
        }
    }
}

TEST(TakeOnABeat, WithoutAMetronomeTheFileIsAsBefore)
{
    std::int64_t nowMs = 0;
    Take take([&nowMs] { return nowMs; });
    take.setGridSource([] { return std::optional<BeatGrid>(); });
    take.record(on(60));
    nowMs = 500;
    take.record(off(60));
    const SmfFile file = readSmf(take.file());
    EXPECT_EQ(file.division, 960);
    EXPECT_TRUE(meta(file, 0x58).empty());
    EXPECT_EQ(noteOnTicks(file), std::vector<std::uint32_t>{0});
}

// The grid goes to the journal as lines no channel message has; a take kept
// on disk and read again makes the same file.
TEST(TakeOnABeat, GridSurvivesTheJournalOnDisk)
{
    const std::string folder = testing::TempDir() + "takegrid-" + std::to_string(::getpid()) + "/";
    std::int64_t nowMs = 0;
    std::vector<std::uint8_t> before;
    {
        Take take([&nowMs] { return nowMs; });
        ASSERT_EQ(take.keepIn(folder), "");
        take.setGridSource([] { return std::optional<BeatGrid>(BeatGrid{90, 3, 333'000, 2, 7}); });
        for (int beat = 0; beat < 4; ++beat) {
            nowMs = std::llround(333 + beat * 60'000.0 / 90);
            take.record(on(62));
            take.record(off(62));
        }
        before = take.file();
        take.sync();
    }
    Take again([&nowMs] { return nowMs; });
    ASSERT_EQ(again.keepIn(folder), "");
    const std::vector<Take::Info> kept = again.takes();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(readSmf(again.file(kept.front().id)).division, readSmf(before).division);
    EXPECT_EQ(noteOnTicks(readSmf(again.file(kept.front().id))), noteOnTicks(readSmf(before)));
    std::filesystem::remove_all(folder);
}

// Another program's reading: mido, as a sequencer would open the file.
TEST(TakeOnABeat, MidoReadsTheTempoTheBarAndTheBeats)
{
    // Debian's python3-mido is for the system's interpreter, which another
    // one earlier on the PATH may hide.
    std::string python;
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        if (std::system((std::string(candidate) + " -c 'import mido' >/dev/null 2>&1").c_str()) == 0) {
            python = candidate;
            break;
        }
    }
    if (python.empty())
        GTEST_SKIP() << "python3-mido is not installed";
    const Played played = playOnBeats(100, 3, 1, 0.3, {0, 1, 2, 5, 9});
    const std::string path = testing::TempDir() + "takegrid-" + std::to_string(::getpid()) + ".mid";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(played.file.data()),
                                                 static_cast<std::streamsize>(played.file.size()));
    // Beats (from the bar line at 0) of every note-on, from mido's own
    // seconds and the tempo it read.
    const std::string script =
        "import mido, sys\n"
        "f = mido.MidiFile(sys.argv[1])\n"
        "tempo = [m.tempo for m in f.tracks[0] if m.type == 'set_tempo'][0]\n"
        "sig = [m for m in f.tracks[0] if m.type == 'time_signature'][0]\n"
        "print(round(mido.tempo2bpm(tempo), 3), sig.numerator, sig.denominator, f.ticks_per_beat)\n"
        "t = 0.0\n"
        "for m in f:\n"
        "    t += m.time\n"
        "    if m.type == 'note_on' and m.velocity > 0:\n"
        "        print(round(t / (tempo / 1e6), 3))\n";
    const std::string command = python + " -c \"" + std::string([&] {
        std::string escaped;
        for (const char c : script) {
            if (c == '"' || c == '\\' || c == '$' || c == '`')
                escaped += '\\';
            escaped += c;
        }
        return escaped;
    }()) + "\" " + path;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    ASSERT_EQ(::pclose(pipe), 0) << out;
    std::filesystem::remove(path);

    std::istringstream lines(out);
    double bpm = 0;
    int numerator = 0, denominator = 0, ticksPerBeat = 0;
    lines >> bpm >> numerator >> denominator >> ticksPerBeat;
    EXPECT_DOUBLE_EQ(bpm, 100);
    EXPECT_EQ(numerator, 3);
    EXPECT_EQ(denominator, 4);
    EXPECT_EQ(ticksPerBeat, 1920);
    for (const int beat : played.beatsPlayed) {
        double heard = -1;
        lines >> heard;
        EXPECT_NEAR(heard, 1 + beat, 0.002) << "the note struck on beat " << beat << " of the take";
    }
}

} // namespace
} // namespace zembrak
