// The take keeps a message at the time it was played, given as how long
// before now: a run passed on late keeps its spacing.
#include "midifile/take.h"

#include <gtest/gtest.h>

#include <atomic>

namespace zembrak {
namespace {

TEST(TakePlayedTimes, MessagesPassedOnLateKeepTheirSpacing)
{
    std::atomic<std::int64_t> nowMs{100'000};
    Take take([&] { return nowMs.load(); });
    // Played 10 ms apart, all passed on at one moment, 50 ms late.
    take.record(0x643C90, 70'000);
    take.record(0x644090, 60'000);
    take.record(0x644390, 50'250);  // rounded to the nearest millisecond
    nowMs = 100'400;
    take.record(0x3C80);  // played now
    // Played before the last one kept (another source's, passed on after
    // it): kept at that one's time, so times never go back.
    take.record(0x4080, 500'000);
    std::int64_t endMs = 0;
    std::vector<std::int64_t> times;
    for (const auto& m : take.messages(endMs))
        if ((m.message & 0xE0) == 0x80)
            times.push_back(m.ms);
    EXPECT_EQ(times, (std::vector<std::int64_t>{0, 10, 20, 470, 470}));
}

} // namespace
} // namespace zembrak
