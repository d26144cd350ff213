// The beat handed to a take: on the take's clock, even after the machine
// has slept (run under a boot clock set a day ahead as well).
#include "practice/metronome.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace zembrak {
namespace {

std::int64_t bootUs()
{
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

TEST(Metronome, BeatHandedToATakeIsOnTheTakesClock)
{
    Metronome metronome;
    MetronomeSettings s;
    s.on = true;
    metronome.apply(s);
    EXPECT_FALSE(metronome.gridForTake()) << "not sounded yet";
    const std::int64_t before = bootUs();
    // The first buffer starts a bar: its beat is heard at once (no latency set).
    std::vector<float> buffer(2 * 64);
    metronome.mixIn().mixInto(buffer.data(), 64, 48000);
    const std::optional<BeatGrid> grid = metronome.gridForTake();
    const std::int64_t after = bootUs();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->beatIndex, 0);
    // Within the microsecond or two the two clocks' readings round to.
    EXPECT_GE(grid->beatUs, before - 10);
    EXPECT_LE(grid->beatUs, after + 10);
    metronome.apply(MetronomeSettings{});
}

} // namespace
} // namespace zembrak
