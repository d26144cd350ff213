// Beats on a scripted audio clock: the frames of every beat as the output
// hands buffers of any size, through tempo and bar changes.
#include "practice/beatscheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace zembrak {

std::ostream& operator<<(std::ostream& out, const BeatScheduler::Beat& b)
{
    return out << "{" << b.frame << ", " << b.index << "}";
}

namespace {

using Beats = std::vector<BeatScheduler::Beat>;

// An output clock handing buffers of the sizes given in turn.
struct ScriptedClock {
    ScriptedClock(BeatScheduler& s, std::vector<int> z) : scheduler(s), sizes(std::move(z)) {}
    BeatScheduler& scheduler;
    std::vector<int> sizes;
    std::int64_t position = 0;
    std::size_t next = 0;
    Beats beats;

    void runTo(std::int64_t frame)
    {
        while (position < frame) {
            const int size = sizes[next++ % sizes.size()];
            scheduler.beatsIn(position, size, [this](const BeatScheduler::Beat& b) { beats.push_back(b); });
            position += size;
        }
    }
};

TEST(BeatScheduler, BeatsLandOnTheirFramesWhateverTheBufferSizes)
{
    // 120 BPM at 48 kHz: 24000 frames a beat. At 97 BPM a beat is
    // 29690.72 frames: each beat is the nearest frame to its time, with no
    // drift after an hour of them.
    const std::vector<std::vector<int>> bufferings = {{256}, {64, 1000, 3, 4096}, {23999}, {48000}};
    for (const auto& sizes : bufferings) {
        BeatScheduler scheduler(48000);
        scheduler.setTempo(120, 4);
        scheduler.start(100);
        ScriptedClock clock{scheduler, sizes};
        clock.runTo(100 + 24000 * 9);
        ASSERT_GE(clock.beats.size(), 9u);  // the last buffer may reach the tenth
        for (std::size_t i = 0; i < 9; ++i)
            EXPECT_EQ(clock.beats[i], (BeatScheduler::Beat{100 + 24000 * static_cast<std::int64_t>(i), static_cast<int>(i % 4)}));

        BeatScheduler odd(48000);
        odd.setTempo(97, 3);
        odd.start(0);
        ScriptedClock hour{odd, sizes};
        hour.runTo(std::int64_t{48000} * 3600);
        ASSERT_GE(hour.beats.size(), 97u * 60);
        for (std::size_t i = 0; i < hour.beats.size(); i += 997)
            EXPECT_EQ(hour.beats[i].frame, std::llround(i * 48000 * 60.0 / 97)) << "beat " << i;
    }
}

TEST(BeatScheduler, TempoChangedMidBarTakesEffectFromTheNextBeat)
{
    BeatScheduler scheduler(1000);  // a frame a millisecond
    scheduler.setTempo(120, 4);     // 500 frames a beat
    scheduler.start(0);
    ScriptedClock clock{scheduler, {128}};
    clock.runTo(1100);  // beats at 0, 500, 1000 played
    scheduler.setTempo(60, 4);  // 1000 a beat, from the last one played
    clock.runTo(3100);
    scheduler.setTempo(300, 4);  // 200 a beat: one after 3000 is 3200, still to come
    clock.runTo(3700);
    const Beats expected = {{0, 0}, {500, 1}, {1000, 2}, {2000, 3}, {3000, 0}, {3200, 1}, {3400, 2}, {3600, 3}};
    EXPECT_EQ(clock.beats, expected);

    // Made faster long after the last beat: the next sounds at once, and
    // the rest follow it at the new tempo, not in a burst.
    BeatScheduler late(1000);
    late.setTempo(30, 4);  // 2000 a beat
    late.start(0);
    ScriptedClock slow{late, {100}};
    slow.runTo(1500);
    late.setTempo(300, 4);  // the next was due at 200: it comes at 1500
    slow.runTo(2000);
    EXPECT_EQ(slow.beats, (Beats{{0, 0}, {1500, 1}, {1700, 2}, {1900, 3}}));
}

TEST(BeatScheduler, BeatsInABarChangedMidBar)
{
    struct Case {
        int from, to;
        int played;  // beats played before the change
        std::vector<int> nextIndexes;
    };
    const Case cases[] = {
        {4, 6, 3, {3, 4, 5, 0, 1}},  // longer: the bar goes on to its new end
        {4, 3, 2, {2, 0, 1, 2, 0}},  // shorter, not past it yet
        {6, 2, 4, {0, 1, 0, 1, 0}},  // shorter than the beat reached: a new bar
        {4, 1, 2, {0, 0, 0, 0, 0}},  // every beat a bar line
        {1, 12, 3, {0, 1, 2, 3, 4}},  // the next was to be a bar line, and is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " after " << c.played);
        BeatScheduler scheduler(1000);
        scheduler.setTempo(120, c.from);
        scheduler.start(0);
        ScriptedClock clock{scheduler, {100}};
        clock.runTo(c.played * 500 - 250);
        scheduler.setTempo(120, c.to);
        clock.beats.clear();
        clock.runTo(c.played * 500 - 250 + 5 * 500);
        std::vector<int> indexes;
        for (const auto& b : clock.beats)
            indexes.push_back(b.index);
        EXPECT_EQ(indexes, c.nextIndexes);
        EXPECT_EQ(clock.beats.front().frame, (c.played) * 500) << "the spacing stays";
    }
}

TEST(BeatScheduler, StoppedPlaysNothingAndStartsAgainOnABarLine)
{
    BeatScheduler scheduler(1000);
    scheduler.setTempo(120, 4);
    ScriptedClock clock{scheduler, {64}};
    clock.runTo(2000);  // to 2048
    EXPECT_TRUE(clock.beats.empty());
    scheduler.start(2058);
    clock.runTo(2800);
    scheduler.stop();
    clock.runTo(5000);  // to 5056
    scheduler.start(5000);  // already past: at once
    clock.runTo(5100);
    EXPECT_EQ(clock.beats, (Beats{{2058, 0}, {2558, 1}, {5056, 0}}));
}

TEST(BeatScheduler, AnotherRateKeepsTheBeatsInSeconds)
{
    BeatScheduler scheduler(44100);
    scheduler.setTempo(120, 4);
    scheduler.start(0);
    ScriptedClock clock{scheduler, {441}};
    clock.runTo(22050 + 441);  // beats at 0 and 22050
    // The output comes back at 48 kHz: the frame count goes on at the new rate.
    scheduler.setRate(48000);
    ScriptedClock after{scheduler, {480}};
    after.position = 24480;  // the same moment, counted at 48 kHz
    after.runTo(48000 * 2);
    EXPECT_EQ(after.beats, (Beats{{48000, 2}, {72000, 3}}));
}

} // namespace
} // namespace zembrak
