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
    const std::int64_t startUs = monotonicUs();  // the first beat is due no earlier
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
        // than its beat: no bursts. (Measured from before the start, not
        // from the first click, whose own sending may have been delayed.)
        EXPECT_GE(ons[i].us - startUs, static_cast<std::int64_t>(i) * 200'000);
    }
    EXPECT_FALSE(board.grid()) << "off: no beat";
}

// A click's note-off is due a moment after its note-on; the output changing
// in that moment (another device chosen, the port closed as the window
// closes) must not leave the old device holding the note.
TEST(TimerClicks, ANoteSoundingWhenTheOutputChangesIsLetGoThere)
{
    for (const bool newSender : {true, false}) {
        SCOPED_TRACE(newSender ? "sender replaced" : "let go before the port closes");
        std::mutex mutex;
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> second;
        BeatBoard board;
        TimerClicks clicks(board, [&](std::uint32_t message) {
            const std::lock_guard lock(mutex);
            first.push_back(message);
        }, [] { return std::int64_t{0}; });  // a clock standing still: the note-off stays due
        MetronomeSettings s;
        s.on = true;
        clicks.control(packMetronome(s, 0));
        for (int i = 0; i < 2000; ++i) {
            {
                const std::lock_guard lock(mutex);
                if (!first.empty())
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (newSender) {
            clicks.setSend([&](std::uint32_t message) {
                const std::lock_guard lock(mutex);
                second.push_back(message);
            });
        } else {
            clicks.letGo();
        }
        const std::lock_guard lock(mutex);
        ASSERT_EQ(first.size(), 2u) << "the first click, let go at once";
        EXPECT_EQ(first[0] & 0xF0, 0x90u);
        EXPECT_EQ(first[1], (0x80u | kDrumChannel) | (first[0] & 0xFF00));
        for (const std::uint32_t message : second)
            EXPECT_NE(message & 0xF0, 0x80u) << "no note-off for a note the new output never had";
    }
}

} // namespace
} // namespace zembrak
