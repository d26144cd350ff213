// When the output keeps the sound card awake: the window's activation, the
// mouse, notes and the song against a test clock, up to and across the
// 60 s and 10 min edges.
#include "audio/awakepolicy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zembrak {
namespace {

struct TestClock : MonotonicClock {
    double now = 1000;
    double seconds() const override { return now; }
};

// One step of a story: what happens at a time (seconds since the story's
// start), and whether the stream is then expected awake.
struct Step {
    double at;
    std::function<void(AwakePolicy&)> event;  // null: time passes only
    bool awake;
};

const auto active = [](AwakePolicy& p) { p.setWindowActive(true); };
const auto inactive = [](AwakePolicy& p) { p.setWindowActive(false); };
const auto note = [](AwakePolicy& p) { p.notePlayed(); };
const auto mouse = [](AwakePolicy& p) { p.mouseEntered(); };
const auto songStarts = [](AwakePolicy& p) { p.holdAwake(true); };
const auto songEnds = [](AwakePolicy& p) { p.holdAwake(false); };

TEST(AwakePolicy, FollowsTheWindowNotesAndTime)
{
    const struct {
        const char* story;
        std::vector<Step> steps;
    } cases[] = {
        {"nothing yet, window never active", {{0, nullptr, false}, {3600, nullptr, false}}},
        {"active window, nothing played: awake until 10 min",
         {{0, active, true}, {599.9, nullptr, true}, {600, nullptr, false}, {3000, nullptr, false}}},
        {"a note in an active window starts the 10 min again",
         {{0, active, true}, {500, note, true}, {1099.9, nullptr, true}, {1100, nullptr, false}}},
        {"inactive, a note: awake for 60 s after it",
         {{0, note, true}, {59.9, nullptr, true}, {60, nullptr, false}}},
        {"window left after playing: 60 s after the last note",
         {{0, active, true}, {10, note, true}, {20, inactive, true}, {69.9, nullptr, true}, {70, nullptr, false}}},
        {"window left long after playing: idle at once",
         {{0, active, true}, {10, note, true}, {300, inactive, false}}},
        {"activation wakes at once, and again after an idle spell",
         {{0, active, true}, {600, nullptr, false}, {700, inactive, false}, {800, active, true},
          {1399.9, nullptr, true}, {1400, nullptr, false}}},
        {"the mouse coming into an inactive window wakes for 60 s",
         {{0, mouse, true}, {59.9, nullptr, true}, {60, nullptr, false}}},
        {"the mouse in an active window restarts the 10 min",
         {{0, active, true}, {590, mouse, true}, {1189.9, nullptr, true}, {1190, nullptr, false}}},
        {"notes from elsewhere (MIDI input) while inactive keep it awake",
         {{0, note, true}, {50, note, true}, {100, note, true}, {159.9, nullptr, true}, {160, nullptr, false}}},
        {"a song holds it awake however long, then 60 s after its last note",
         {{0, songStarts, true}, {3000, nullptr, true}, {3000, note, true}, {3000, songEnds, true},
          {3059.9, nullptr, true}, {3060, nullptr, false}}},
        {"deactivated and activated: the 10 min count from the activation",
         {{0, active, true}, {550, inactive, false}, {551, active, true}, {1150.9, nullptr, true},
          {1151, nullptr, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        TestClock clock;
        const double start = clock.now;
        AwakePolicy policy(clock);
        for (const Step& step : c.steps) {
            clock.now = start + step.at;
            if (step.event)
                step.event(policy);
            EXPECT_EQ(policy.awake(), step.awake) << "at " << step.at << " s";
        }
    }
}

// The owner sleeps until the answer may change: the time given is when it
// does, and none is given while nothing will change by itself.
TEST(AwakePolicy, SaysWhenItsAnswerChangesNext)
{
    TestClock clock;
    AwakePolicy policy(clock, {2, 10});
    EXPECT_LT(policy.secondsUntilChange(), 0);
    policy.setWindowActive(true);
    EXPECT_DOUBLE_EQ(policy.secondsUntilChange(), 10);
    clock.now += 4;
    policy.setWindowActive(false);
    EXPECT_LT(policy.secondsUntilChange(), 0);
    EXPECT_FALSE(policy.awake());
    policy.notePlayed();
    EXPECT_DOUBLE_EQ(policy.secondsUntilChange(), 2);
    clock.now += 2;
    EXPECT_FALSE(policy.awake());
    EXPECT_LT(policy.secondsUntilChange(), 0);
    policy.holdAwake(true);
    EXPECT_TRUE(policy.awake());
    EXPECT_LT(policy.secondsUntilChange(), 0);
}

} // namespace
} // namespace zembrak
