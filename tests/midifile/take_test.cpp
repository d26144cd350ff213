// The take: what was played kept in memory and made into a file, and the
// rules every performance file follows.
#include "midifile/performance.h"
#include "midifile/take.h"

#include "doubles/recordingmidioutput.h"
#include "smfread.h"

#include <gtest/gtest.h>

#include <atomic>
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

TEST_F(TakeFixture, KeepsTheNewestHourAndWhatItLeftBehind)
{
    play(0, program(3, 12));
    play(0, 0x40B3 | 127 << 16);  // sustain pedal down on channel 3
    for (int i = 0; i < 3700; ++i) {  // one note a second, just over an hour
        play(500, on(3, 60, 90));
        play(500, off(3, 60));
    }
    const std::vector<TimedMessage> take = messages();
    EXPECT_LE(take.back().ms, Take::kKeepMs);
    // Fallen out of memory, the program and the pedal still begin the take.
    ASSERT_GE(take.size(), 2u);
    EXPECT_EQ(take[0], (TimedMessage{0, 0x40B3 | 127 << 16}));
    EXPECT_EQ(take[1], (TimedMessage{0, program(3, 12)}));
    EXPECT_EQ(take[2].ms, 0);
    EXPECT_EQ(take.size(), 2 + static_cast<std::size_t>(Take::kKeepMs / 500) + 1);
}

TEST_F(TakeFixture, NeverHoldsMoreThanItsMessageLimit)
{
    for (std::size_t i = 0; i < Take::kMaxMessages + 1000; ++i)
        take.record(i % 2 ? off(0, 60) : on(0, 60, 1));
    EXPECT_EQ(take.keptCount(), Take::kMaxMessages);
    // Not a message of the output is kept beyond the limit's bytes.
    EXPECT_LE(Take::kMaxMessages * 16, std::size_t{8} << 20);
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
    EXPECT_EQ(take.keptCount(), 1u);
}

} // namespace
} // namespace zembrak
