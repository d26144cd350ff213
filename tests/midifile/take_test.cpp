// The take: where takes begin and end, what they carry in, what a file made
// of one holds, and the rules every performance file follows.
#include "midifile/performance.h"
#include "midifile/take.h"

#include "doubles/recordingmidioutput.h"
#include "smfread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace zembrak {

std::ostream& operator<<(std::ostream& out, const TimedMessage& m)
{
    return out << "{" << m.ms << ", 0x" << std::hex << m.message << std::dec << "}";
}

namespace {

using test::readSmf;
using test::SmfFile;

constexpr std::uint32_t on(int ch, int note, int vel) { return 0x90u | ch | note << 8 | vel << 16; }
constexpr std::uint32_t off(int ch, int note) { return 0x80u | ch | note << 8; }
constexpr std::uint32_t program(int ch, int p) { return 0xC0u | ch | p << 8; }

// (track, ms, status, data1, data2) of every channel event of a file.
struct Ev {
    int track;
    double ms;
    int status, data1, data2;
    bool operator==(const Ev&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Ev& e)
{
    return out << "{t" << e.track << " " << e.ms << "ms " << std::hex << e.status << " " << std::dec << e.data1
               << " " << e.data2 << "}";
}

std::vector<Ev> channelEvents(const SmfFile& file)
{
    std::vector<Ev> out;
    for (const auto& e : file.events)
        if (e.status < 0xF0)
            out.push_back({e.track, test::msOfTick(e.tick), e.status, e.data[0], e.data.size() > 1 ? e.data[1] : 0});
    return out;
}

TEST(PerformanceFile, EveryNoteOnIsEndedAndStrayNoteOffsGo)
{
    const std::vector<TimedMessage> played = {
        {0, off(0, 60)},        // released before anything was struck: left out
        {0, on(0, 60, 100)},
        {250, on(0, 60, 90)},   // struck again while sounding: ended first
        {500, 0x90 | 60 << 8},  // note-on of velocity 0 ends it
        {750, on(9, 38, 127)},  // a pad: no note-off follows
        {1000, on(0, 64, 80)},  // still held when the file ends
        {1000, 0x1F0},          // not a channel message
    };
    const SmfFile file = readSmf(performanceFile(played, 1500, PerformanceLayout::TrackPerChannel));
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, 960);
    ASSERT_EQ(file.trackCount, 3);  // tempo, channel 0, channel 9
    const std::vector<Ev> expected = {
        {1, 0, 0x90, 60, 100},   {1, 250, 0x80, 60, 64}, {1, 250, 0x90, 60, 90},
        {1, 500, 0x90, 60, 0},   {1, 1000, 0x90, 64, 80}, {1, 1500, 0x80, 64, 64},
        {2, 750, 0x99, 38, 127}, {2, 1500, 0x89, 38, 64},
    };
    EXPECT_EQ(channelEvents(file), expected);
    for (const std::uint32_t end : file.trackEnds)
        EXPECT_EQ(end, ticksForMs(1500));
}

TEST(PerformanceFile, TicksStayWithinAQuarterMillisecond)
{
    for (std::int64_t ms = 0; ms < 5000; ++ms)
        ASSERT_NEAR(test::msOfTick(ticksForMs(ms)), static_cast<double>(ms), 0.27) << ms;
    EXPECT_THROW(ticksForMs(std::int64_t{30} * 24 * 3600 * 1000), PerformanceTooLong);
}

struct TakeFixture : testing::Test {
    std::int64_t now = 1'000'000;
    Take take{[this] { return now; }};

    void play(std::int64_t afterMs, std::uint32_t message)
    {
        now += afterMs;
        take.record(message);
    }
    std::vector<TimedMessage> messages()
    {
        std::int64_t end = 0;
        return take.messages(end);
    }
};


TEST_F(TakeFixture, BeginsAfterTheLastLongPauseWithTheInstrumentThen)
{
    EXPECT_TRUE(take.file().empty());
    play(0, 0xB0);             // bank select 0 on channel 0 ...
    play(0, 0x20B0);           // ... fine 0 ...
    play(0, program(0, 40));   // ... violin
    play(100, on(0, 60, 127));
    play(200, off(0, 60));
    play(29'999, on(0, 62, 127));  // a pause just short of 30 s: same take
    play(100, off(0, 62));
    play(30'000, on(9, 38, 127));  // 30 s: a new take starts here
    play(500, on(0, 64, 100));
    std::int64_t end = 0;
    now += 1000;
    const std::vector<TimedMessage> expected = {
        {0, 0xB0}, {0, 0x20B0}, {0, program(0, 40)},  // what channel 0 had
        {0, on(9, 38, 127)},
        {500, on(0, 64, 100)},
    };
    EXPECT_EQ(take.messages(end), expected);
    EXPECT_EQ(end, 1500);
}

TEST_F(TakeFixture, AKeyHeldThroughTheSilenceIsNoPause)
{
    play(0, on(0, 60, 127));
    play(0, on(9, 49, 127));   // a pad's crash: struck, never released
    play(45'000, off(0, 60));  // held 45 s
    play(40'000, on(9, 49, 127));  // nothing held through these 40 s
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().front().message, on(9, 49, 127));

    Take other{[this] { return now; }};
    other.record(on(0, 60, 127));
    now += 45'000;
    other.record(off(0, 60));
    std::int64_t end = 0;
    EXPECT_EQ(other.messages(end).size(), 2u);
}

constexpr std::uint32_t cc(int ch, int number, int value) { return 0xB0u | ch | number << 8 | value << 16; }

// Three notes played, a long pause, then one thing happens: only a sounding
// note begins a new take; anything else changes what the next one carries
// and leaves the first whole and reachable.
TEST(TakeAfterAPause, OnlyASoundingNoteBeginsANewTake)
{
    struct Row {
        const char* what;
        std::vector<std::uint32_t> after;  // sent 35 s after the last note
        bool closesThePort;                // as a device change does, first
        std::vector<int> notesPerTake;     // newest first
    };
    const Row rows[] = {
        {"instrument chosen", {cc(0, 0, 0), cc(0, 32, 0), program(0, 40)}, false, {3}},
        {"device chosen", {cc(0, 0, 0), cc(0, 32, 0), program(0, 40)}, true, {3}},
        {"pedal let up", {cc(0, 64, 0)}, false, {3}},
        {"a controller", {cc(0, 7, 100)}, false, {3}},
        {"a note-off", {off(0, 60)}, false, {3}},
        {"a note-on", {on(0, 67, 80), off(0, 67)}, false, {1, 3}},
        {"a note-on of velocity 0", {0x90u | 67 << 8}, false, {3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::int64_t now = 1'000'000;
        Take take([&] { return now; });
        test::RecordingMidiOutput device;
        TakeOutput output(device, take);
        output.setListening(true);
        MidiHandle handle = 0;
        ASSERT_EQ(output.open(handle, 0), 0);
        for (const int note : {60, 62, 64}) {
            output.shortMessage(handle, on(0, note, 100));
            now += 200;
            output.shortMessage(handle, off(0, note));
        }
        now += 35'000;
        if (row.closesThePort) {
            output.close(handle);
            ASSERT_EQ(output.open(handle, 1), 0);
        }
        for (const std::uint32_t message : row.after)
            output.shortMessage(handle, message);
        now += 5'000;

        const std::vector<Take::Info> takes = take.takes();
        ASSERT_EQ(takes.size(), row.notesPerTake.size());
        for (std::size_t i = 0; i < takes.size(); ++i)
            EXPECT_EQ(test::noteOnCount(take.file(takes[i].id)), row.notesPerTake[i]) << i;
        // The first take ends with its own sound, not with what came later.
        EXPECT_EQ(takes.back().lengthMs, 600 + Take::kRingOutMs);
        EXPECT_EQ(take.file(), take.file(takes.front().id));
    }
}

// Where one take ends and the next begins: a pause is the time since the
// last sound (a note struck, a key or the pedal let go), whatever else comes
// in the silence; keys let go by a note-on of velocity 0 or by a mode
// message are let go.
TEST(TakePauses, APauseIsTheTimeSinceTheLastSound)
{
    struct Step {
        std::int64_t afterMs;
        std::uint32_t message;
    };
    struct Row {
        const char* what;
        std::vector<Step> played;
        std::vector<int> notesPerTake;  // newest first
        std::int64_t firstTakeMs;       // as its file lasts
    };
    constexpr std::uint32_t sustain = cc(0, 64, 127), sustainUp = cc(0, 64, 0);
    auto modeRow = [](const char* what, int number) {
        return Row{what, {{0, on(0, 60, 100)}, {100, cc(0, number, 0)}, {30'000, on(0, 62, 100)}}, {1, 1},
                   100 + Take::kRingOutMs};
    };
    const Row rows[] = {
        {"an instrument 20 s after the last note, a note 20 s later",
         {{0, on(0, 60, 100)}, {100, off(0, 60)}, {20'000, program(0, 40)}, {20'000, on(0, 62, 100)}},
         {1, 1}, 100 + Take::kRingOutMs},
        {"a controller 20 s after the last note, a note 5 s later: one take",
         {{0, on(0, 60, 100)}, {100, off(0, 60)}, {20'000, cc(0, 7, 90)}, {5'000, on(0, 62, 100)}},
         {2}, 25'200 + Take::kRingOutMs},
        {"a wheel that never rests",
         {{0, on(0, 60, 100)}, {100, off(0, 60)}, {10'000, cc(0, 1, 5)}, {10'000, cc(0, 1, 6)},
          {10'000, cc(0, 1, 5)}, {10'000, cc(0, 1, 6)}, {1'000, on(0, 62, 100)}},
         {1, 1}, 100 + Take::kRingOutMs},
        {"a note ringing under the pedal for 40 s",
         {{0, sustain}, {0, on(0, 60, 100)}, {100, off(0, 60)}, {40'000, sustainUp}, {29'000, on(0, 62, 100)}},
         {2}, 69'200 + Take::kRingOutMs},
        {"the pedal down with nothing ringing is no sound",
         {{0, on(0, 60, 100)}, {100, off(0, 60)}, {1'000, sustain}, {40'000, on(0, 62, 100)}},
         {1, 1}, 100 + Take::kRingOutMs},
        {"a key let go by a note-on of velocity 0",
         {{0, on(0, 60, 100)}, {100, on(0, 60, 0)}, {30'000, on(0, 62, 100)}}, {1, 1}, 100 + Take::kRingOutMs},
        modeRow("all notes off by omni off", 124),
        modeRow("all notes off by omni on", 125),
        modeRow("all notes off by mono", 126),
        modeRow("all notes off by poly", 127),
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::int64_t now = 1'000'000;
        Take take([&] { return now; });
        for (const Step& step : row.played) {
            now += step.afterMs;
            take.record(step.message);
        }
        now += 100;
        take.record(off(0, 62));  // every row ends with this note let go
        take.record(cc(0, 64, 0));
        now += 40'000;
        const std::vector<Take::Info> takes = take.takes();
        ASSERT_EQ(takes.size(), row.notesPerTake.size());
        for (std::size_t i = 0; i < takes.size(); ++i) {
            EXPECT_EQ(test::noteOnCount(take.file(takes[i].id)), row.notesPerTake[i]) << i;
            EXPECT_FALSE(takes[i].current) << i;
        }
        EXPECT_EQ(takes.back().lengthMs, row.firstTakeMs);
        std::int64_t end = 0;
        take.messages(takes.back().id, end);
        EXPECT_EQ(end, row.firstTakeMs);
    }
}

// A take that reaches its longest goes on in a new one at whatever comes
// next, not only at a note: a key held under a busy wheel for a day still
// splits.
TEST_F(TakeFixture, ATakeAtItsLongestSplitsAtAnyMessage)
{
    play(0, on(0, 60, 100));
    for (int hour = 0; hour < 25; ++hour)
        play(3600 * 1000, cc(0, 1, hour));
    const std::vector<Take::Info> takes = take.takes();
    ASSERT_EQ(takes.size(), 2u);
    const std::vector<TimedMessage> expected = {{0, cc(0, 1, 23)}, {0, cc(0, 1, 24)}};
    EXPECT_EQ(messages(), expected);
}

TEST_F(TakeFixture, TheInstrumentChosenInThePauseBeginsTheNextTake)
{
    play(0, on(0, 60, 100));
    play(100, off(0, 60));
    play(40'000, program(0, 40));
    play(5'000, on(0, 62, 100));
    const std::vector<TimedMessage> expected = {{0, program(0, 40)}, {0, on(0, 62, 100)}};
    EXPECT_EQ(messages(), expected);
}

// Where the saved file ends: with the sound of the last note died away,
// however long the player waited before saving; now if a key is held.
TEST_F(TakeFixture, TheFileEndsWhenThePlayingDid)
{
    play(0, on(0, 60, 100));
    play(120'000, off(0, 60));  // two minutes held
    now += 50 * 60'000;         // fifty idle minutes
    std::int64_t end = 0;
    take.messages(end);
    EXPECT_EQ(end, 120'000 + Take::kRingOutMs);
    EXPECT_NEAR(test::msOfTick(readSmf(take.file()).trackEnds.back()), end, 0.3);

    play(0, on(0, 62, 100));  // a new take, still held when saved
    now += 700;
    take.messages(end);
    EXPECT_EQ(end, 700);
    // Saved a moment after the last note: the sound dying away is kept.
    play(0, off(0, 62));
    now += 500;
    take.messages(end);
    EXPECT_EQ(end, 700 + Take::kRingOutMs);
}

// What each channel carries into a take, read from the written bytes.
TEST_F(TakeFixture, CarriedStateIsWhatAReceiverNeedsInOrder)
{
    // Before the first take: a keyboard's pitch-bend range (RPN 0,0 to 12
    // semitones), then fine tuning selected last.
    play(0, cc(2, 101, 0));
    play(0, cc(2, 100, 0));
    play(0, cc(2, 6, 12));
    play(0, cc(2, 38, 0));
    play(0, cc(2, 101, 0));
    play(0, cc(2, 100, 1));
    play(0, cc(2, 1, 90));    // mod wheel
    play(0, cc(2, 64, 127));  // sustain down
    play(0, cc(2, 7, 80));    // volume
    play(0, 0xE2u | 0x05 << 8 | 0x50 << 16);  // pitch bend 0x2805
    play(0, cc(2, 121, 0));   // reset: mod wheel, pedal, bend, selects go
    play(0, 0xE2u | 0x7F << 8 | 0x41 << 16);  // a bend after the reset stays
    play(0, on(2, 60, 100));
    const SmfFile file = readSmf(take.file());
    std::vector<std::vector<int>> carried;
    for (const auto& e : file.events) {
        if (e.status >= 0xF0 || e.tick != 0 || (e.status & 0xF0) == 0x90 || (e.status & 0xF0) == 0x80)
            continue;
        std::vector<int> event{e.status};
        event.insert(event.end(), e.data.begin(), e.data.end());
        carried.push_back(event);
    }
    const std::vector<std::vector<int>> expected = {
        {0xB2, 7, 80},                                   // volume survives the reset
        {0xB2, 101, 0}, {0xB2, 100, 0}, {0xB2, 6, 12}, {0xB2, 38, 0},  // the range: select, then data
        {0xB2, 101, 127}, {0xB2, 100, 127},              // no select after the reset
        {0xE2, 0x7F, 0x41},                              // both bytes of the bend, least first
    };
    EXPECT_EQ(carried, expected);
}

// Pedals still down and notes silenced by All Sound Off or All Notes Off
// end where a synthesiser ended them, read from the bytes.
TEST(PerformanceFile, PedalsAndAllOffsEndTheirNotes)
{
    const std::vector<TimedMessage> played = {
        {0, on(0, 60, 100)},     {0, on(0, 64, 100)},  {100, cc(0, 64, 64)},  // sustain down at 64
        {200, cc(0, 123, 0)},    // All Notes Off: both end here
        {300, on(1, 50, 90)},    {300, cc(1, 66, 127)}, {400, cc(1, 120, 0)},  // sostenuto, All Sound Off
        {500, cc(2, 67, 63)},    // soft pedal at 63 is up
        {500, cc(3, 67, 127)},   // soft pedal still down at the end
    };
    const SmfFile file = readSmf(performanceFile(played, 1000, PerformanceLayout::OneTrack));
    std::vector<Ev> expected = {
        {0, 0, 0x90, 60, 100},   {0, 0, 0x90, 64, 100},  {0, 100, 0xB0, 64, 64},
        {0, 200, 0x80, 60, 64},  {0, 200, 0x80, 64, 64}, {0, 200, 0xB0, 123, 0},
        {0, 300, 0x91, 50, 90},  {0, 300, 0xB1, 66, 127}, {0, 400, 0x81, 50, 64}, {0, 400, 0xB1, 120, 0},
        {0, 500, 0xB2, 67, 63},  {0, 500, 0xB3, 67, 127},
        {0, 1000, 0xB0, 64, 0},  {0, 1000, 0xB1, 66, 0},  {0, 1000, 0xB3, 67, 0},
    };
    std::vector<Ev> got = channelEvents(file);
    for (Ev& e : got)
        e.ms = std::round(e.ms);
    EXPECT_EQ(got, expected);
}

// The port closed while a key was down: its note-off went nowhere, and the
// key must not count as held for ever (no pause, a file that never ends).
TEST(TakeOutputClosing, KeysDownWhenThePortClosesAreUp)
{
    std::int64_t now = 0;
    Take take([&] { return now; });
    test::RecordingMidiOutput device;
    TakeOutput output(device, take);
    output.setListening(true);
    MidiHandle handle = 0;
    ASSERT_EQ(output.open(handle, 0), 0);
    output.shortMessage(handle, on(0, 60, 100));
    now += 100;
    output.close(handle);
    output.shortMessage(handle, off(0, 60));  // nowhere
    ASSERT_EQ(output.open(handle, 0), 0);
    now += 3 * 3600 * 1000;
    EXPECT_FALSE(take.takes().front().current);
    std::int64_t end = 0;
    take.messages(end);
    EXPECT_EQ(end, Take::kRingOutMs);  // the note-on was its last message
    output.shortMessage(handle, on(0, 62, 100));
    EXPECT_EQ(take.takes().size(), 2u);
}

// The output is reset when it opens again (the built-in synthesiser after
// the demo song, another device chosen): what a take carries from then on
// is what the output has, on every channel, not what was chosen before. A
// take that goes on within the pause has the reset in its file.
TEST(TakeOutputReset, TakesCarryWhatTheOutputHasAfterAReset)
{
    struct Setting {
        const char* what;
        std::vector<std::uint32_t> (*set)(int channel);
        std::vector<std::uint32_t> (*reset)(int channel);
    };
    const Setting settings[] = {
        {"program", [](int c) { return std::vector<std::uint32_t>{program(c, 40)}; },
         [](int c) { return std::vector<std::uint32_t>{program(c, 0)}; }},
        {"volume", [](int c) { return std::vector<std::uint32_t>{cc(c, 7, 30)}; },
         [](int c) { return std::vector<std::uint32_t>{cc(c, 7, 100)}; }},
        {"bend range",
         [](int c) { return std::vector<std::uint32_t>{cc(c, 101, 0), cc(c, 100, 0), cc(c, 6, 12), cc(c, 38, 0)}; },
         [](int c) {
             return std::vector<std::uint32_t>{cc(c, 101, 0), cc(c, 100, 0),   cc(c, 6, 2),
                                               cc(c, 38, 0),  cc(c, 101, 127), cc(c, 100, 127)};
         }},
        {"pitch bend", [](int c) { return std::vector<std::uint32_t>{0xE0u | c | 0x7F << 8 | 0x70 << 16}; },
         [](int c) { return std::vector<std::uint32_t>{0xE0u | c | 0x40 << 16}; }},
    };
    struct Reopen {
        const char* what;
        int device;
        std::vector<std::uint32_t> sentAfter;  // by the window, once open
    };
    const Reopen reopens[] = {
        {"the demo song's end", 0, {}},
        {"a device change", 1, {program(0, 0)}},
    };
    const int channels[] = {0, 3, 9, 15};
    for (const Setting& setting : settings) {
        for (const Reopen& reopen : reopens) {
            for (const bool withinThePause : {false, true}) {
                SCOPED_TRACE(std::string(setting.what) + ", " + reopen.what + (withinThePause ? ", within the pause" : ""));
                std::int64_t now = 1'000'000;
                Take take([&] { return now; });
                test::RecordingMidiOutput device;
                TakeOutput output(device, take);
                output.setListening(true);
                MidiHandle handle = 0;
                ASSERT_EQ(output.open(handle, 0), 0);
                for (const int channel : channels)
                    for (const std::uint32_t message : setting.set(channel))
                        output.shortMessage(handle, message);
                output.shortMessage(handle, on(0, 60, 100));
                now += 100;
                output.shortMessage(handle, off(0, 60));
                output.close(handle);
                ASSERT_EQ(output.open(handle, reopen.device), 0);
                for (const std::uint32_t message : reopen.sentAfter)
                    output.shortMessage(handle, message);
                now += withinThePause ? 5'000 : 35'000;
                output.shortMessage(handle, on(3, 62, 100));

                std::int64_t end = 0;
                const std::vector<TimedMessage> newest = take.messages(end);
                std::vector<std::uint32_t> expected;
                std::vector<std::uint32_t> got;
                if (withinThePause) {
                    ASSERT_EQ(take.takes().size(), 1u);
                    for (const int channel : channels)
                        for (const std::uint32_t message : setting.reset(channel))
                            expected.push_back(message);
                    // Between the first note's end and the second note.
                    for (const TimedMessage& m : newest)
                        if (m.ms == 100 && m.message != off(0, 60))
                            got.push_back(m.message);
                } else {
                    ASSERT_EQ(take.takes().size(), 2u);
                    for (const TimedMessage& m : newest)
                        if (m.message != on(3, 62, 100))
                            got.push_back(m.message);
                }
                expected.insert(expected.end(), reopen.sentAfter.begin(), reopen.sentAfter.end());
                EXPECT_EQ(got, expected);
            }
        }
    }
}

// Keys from the window and notes from a MIDI input thread at once: every
// message is kept, and the file's times never go back.
TEST(TakeThreads, MessagesFromTwoThreadsAreAllKeptInTimeOrder)
{
    std::atomic<std::int64_t> clock{0};
    Take take([&] { return clock.fetch_add(1); });
    test::RecordingMidiOutput device;
    TakeOutput output(device, take);
    output.setListening(true);
    MidiHandle handle = 0;
    ASSERT_EQ(output.open(handle, 0), 0);
    constexpr int perThread = 20'000;
    auto player = [&](int channel) {
        for (int i = 0; i < perThread; ++i)
            take.record(i % 2 ? off(channel, 60) : on(channel, 60, 100));
    };
    std::thread input(player, 1);
    for (int i = 0; i < perThread; ++i)
        output.shortMessage(handle, i % 2 ? off(0, 60) : on(0, 60, 100));
    input.join();
    EXPECT_EQ(device.sent.size(), static_cast<std::size_t>(perThread));
    std::int64_t end = 0;
    const auto kept = take.messages(end);
    ASSERT_EQ(kept.size(), 2u * perThread);
    for (std::size_t i = 1; i < kept.size(); ++i)
        ASSERT_LT(kept[i - 1].ms, kept[i].ms);
    const SmfFile file = readSmf(take.file());
    EXPECT_EQ(file.trackCount, 3);
}

// A MIDI input thread plays on while the window closes the output: a note
// it sent before the close is let up by it, one after goes nowhere; none is
// kept held after the close (the take would never end). The race is rare:
// many closes give it its chances.
TEST(TakeThreads, NoNoteStaysHeldAfterTheOutputClosesUnderAnInputThread)
{
    std::atomic<std::int64_t> now{0};
    Take take([&] { return now.load(); });
    test::RecordingMidiOutput device;
    TakeOutput output(device, take);
    output.setListening(true);
    for (int round = 0; round < 100; ++round) {
        MidiHandle handle = 0;
        ASSERT_EQ(output.open(handle, 0), 0);
        std::atomic<bool> stop{false};
        std::atomic<int> sent{0};
        std::thread input([&] {
            for (int note = 0; !stop; note = (note + 1) % 128, ++sent)
                output.shortMessage(handle, on(1, note, 100));
        });
        while (sent < 50)
            std::this_thread::yield();
        output.close(handle);
        stop = true;
        input.join();
        now += Take::kPauseMs + 1;
        ASSERT_FALSE(take.takes().front().current) << "round " << round;
    }
}

TEST(TakeOutputListening, PassesEverythingOnAndKeepsOnlyWhileListening)
{
    std::int64_t now = 0;
    Take take([&] { return now; });
    test::RecordingMidiOutput device;
    TakeOutput output(device, take);
    MidiHandle handle = 0;
    output.open(handle, 0);
    output.shortMessage(handle, on(0, 48, 90));  // the greeting
    output.setListening(true);
    output.shortMessage(handle, on(0, 50, 90));
    output.shortMessage(handle, 0xF8);  // a clock tick is no music
    EXPECT_EQ(device.sent.size(), 3u);
    std::int64_t end = 0;
    EXPECT_EQ(take.messages(end), (std::vector<TimedMessage>{{0, on(0, 50, 90)}}));

    // Closed for the demo song: what a MIDI keyboard sends now goes
    // nowhere, and is not kept as played.
    output.close(handle);
    output.shortMessage(handle, off(0, 50));
    output.shortMessage(handle, on(0, 52, 90));
    EXPECT_EQ(take.messages(end).size(), 1u);
    MidiHandle reopened = 0;
    ASSERT_EQ(output.open(reopened, 0), 0);
    output.shortMessage(reopened, on(0, 55, 90));
    EXPECT_EQ(take.messages(end).size(), 2u);
}

TEST(TakeOutputListening, AccompanimentSoundsButIsNotKeptAsPlayed)
{
    std::int64_t now = 0;
    Take take([&] { return now; });
    test::RecordingMidiOutput device;
    TakeOutput output(device, take);
    MidiHandle handle = 0;
    output.open(handle, 0);
    output.setListening(true);
    output.accompany(handle, program(1, 40));
    output.accompany(handle, on(1, 60, 80));
    output.shortMessage(handle, on(0, 50, 90));
    output.accompany(handle, off(1, 60));
    EXPECT_EQ(device.sent.size(), 4u);
    std::int64_t end = 0;
    EXPECT_EQ(take.messages(end), (std::vector<TimedMessage>{{0, on(0, 50, 90)}}));
}

} // namespace
} // namespace zembrak
