// Clicks as drum notes from the metronome's own thread, for outputs that
// render elsewhere.
#include "practice/timerclicks.h"

#include "midi/playedtime.h"
#include "practice/clicksamples.h"
#include "practice/metronomesettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace zembrak {
namespace {

struct Sent {
    std::int64_t us;
    std::uint32_t message;
};

TEST(TimerClicks, DrumNotesOnTheBeatFromItsOwnThread)
{
    std::mutex mutex;
    std::vector<Sent> sent;
    BeatBoard board;
    const auto caller = std::this_thread::get_id();
    bool otherThread = true;
    TimerClicks clicks(board, [&](std::uint32_t message) {
        const std::lock_guard lock(mutex);
        otherThread = otherThread && std::this_thread::get_id() != caller;
        sent.push_back({monotonicUs(), message});
    });
    MetronomeSettings s;
    s.on = true;
    s.bpm = 300;  // 200 ms a beat
    s.beatsPerBar = 2;
    s.loudness = 50;
    clicks.control(packMetronome(s, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    s.on = false;
    clicks.control(packMetronome(s, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    clicks.setSend({});

    const std::lock_guard lock(mutex);
    EXPECT_TRUE(otherThread);
    std::vector<Sent> ons;
    int offs = 0;
    for (const Sent& m : sent) {
        EXPECT_EQ(m.message & 0x0F, static_cast<std::uint32_t>(kDrumChannel));
        if ((m.message & 0xF0) == 0x90)
            ons.push_back(m);
        else if ((m.message & 0xF0) == 0x80)
            ++offs;
    }
    ASSERT_GE(ons.size(), 5u);
    EXPECT_EQ(offs, static_cast<int>(ons.size())) << "every click let go";
    for (std::size_t i = 0; i < ons.size(); ++i) {
        const bool accent = i % 2 == 0;
        EXPECT_EQ((ons[i].message >> 8) & 0x7F, static_cast<std::uint32_t>(accent ? kAccentNote : kBeatNote));
        EXPECT_EQ(ons[i].message >> 16, static_cast<std::uint32_t>(accent ? 64 : 45)) << "half loudness";
        // A late wake-up delays one click, never brings the next closer
        // than its beat: no bursts.
        if (i > 0) {
            EXPECT_GE(ons[i].us - ons[0].us, static_cast<std::int64_t>(i) * 200'000 - 1'000);
        }
    }
    EXPECT_FALSE(board.grid()) << "off: no beat";
}

} // namespace
} // namespace zembrak
