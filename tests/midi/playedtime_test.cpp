// When a message was played, told on one clock from each system's own stamps.
#include "midi/playedtime.h"

#include <gtest/gtest.h>

namespace zembrak {
namespace {

TEST(PlayedTime, JackEventsAreTheirCycleTimePlusTheirOffset)
{
    struct Case {
        const char* what;
        std::int64_t cycleStart, nextCycle;
        std::uint32_t frames, offset;
        std::int64_t expected;  // on our clock, which reads 1'000'000 when JACK's reads 70'000
    };
    const Case cases[]{
        {"at the cycle's start", 40'000, 61'334, 1024, 0, 970'000},
        {"10 ms into a 1024-frame cycle at 48 kHz", 40'000, 61'334, 1024, 480, 980'000},
        {"the last frame", 40'000, 61'334, 1024, 1023, 991'313},
        {"an offset past the cycle (a broken buffer): its start", 40'000, 61'334, 1024, 5000, 970'000},
        {"no cycle times: at the start", 40'000, 0, 1024, 480, 970'000},
        {"a cycle ahead of JACK's now is never later than now", 80'000, 101'333, 1024, 0, 1'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jackEventPlayedUs(1'000'000, 70'000, c.cycleStart, c.nextCycle, c.frames, c.offset), c.expected)
            << c.what;
}

TEST(PlayedTime, AlsaEventsAreTheirQueueStampsAge)
{
    // The queue reads 7 s when our clock reads 1 s.
    EXPECT_EQ(alsaEventPlayedUs(1'000'000, 7'000'000'000, 6'990'000'000), 990'000);
    EXPECT_EQ(alsaEventPlayedUs(1'000'000, 7'000'000'000, 7'000'000'000), 1'000'000);
    EXPECT_EQ(alsaEventPlayedUs(1'000'000, 7'000'000'000, -1), 1'000'000) << "not stamped";
    EXPECT_EQ(alsaEventPlayedUs(1'000'000, -1, 6'990'000'000), 1'000'000) << "the queue unread";
    EXPECT_EQ(alsaEventPlayedUs(1'000'000, 7'000'000'000, 7'500'000'000), 1'000'000) << "stamped ahead";
}

// The frame clock: events keep the spacing of their frames, whenever the
// server runs the cycle; the counter's wrap changes nothing; a server that
// strays from our clock by over a second is anchored afresh.
TEST(PlayedTime, JackEventsKeepTheSpacingOfTheirFrames)
{
    JackFrameClock clock;
    clock.cycle(1000, 5'000'000, 48'000);
    EXPECT_EQ(clock.at(480), 5'010'000);
    // The next cycle ran 15 ms late: its events are where their frames say.
    clock.cycle(2024, 5'036'333, 48'000);
    EXPECT_EQ(clock.at(0), 5'021'333);
    // Catching up, the one after ran early.
    clock.cycle(3048, 5'040'000, 48'000);
    EXPECT_EQ(clock.at(480), 5'052'666);

    // Across the 32-bit counter's wrap.
    JackFrameClock wrapping;
    wrapping.cycle(0xFFFFFC00u, 1'000'000, 48'000);
    wrapping.cycle(0x00000400u, 1'042'666, 48'000);  // 2048 frames on
    EXPECT_EQ(wrapping.at(0), 1'042'666);

    // Stalled for two seconds: anchored afresh at the server's word.
    clock.cycle(4072, 7'100'000, 48'000);
    EXPECT_EQ(clock.at(0), 7'100'000);
    // A new rate: anchored afresh too.
    clock.cycle(5096, 7'121'333, 44'100);
    EXPECT_EQ(clock.at(441), 7'131'333);
}

} // namespace
} // namespace zembrak
