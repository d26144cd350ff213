#include "practice/follower.h"
#include "practice/piecereader.h"

#include "piecebytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace zembrak::practice;
using namespace zembrak::test;

namespace {

class ScriptedClock final : public zembrak::MonotonicClock {
public:
    double now = 100.0;
    double seconds() const override { return now; }
};

// Two 4/4 bars at 120 beats a minute (a beat is 0.5 s, a bar 2 s).
// Track 1, the player's: C4 at 0.5 s, the chord E4 G4 at 1.0, C6 (folded to
// C5) at 1.5, D4 at 2.5, E4 at 3.0. Track 2, on channel 1 with program 5: a
// short A2 on every beat, 0 to 3.5 s.
Bytes practicePiece()
{
    const Bytes player = TrackBuilder()
                             .note(96, 0, 60, 96)
                             .event(0, {0x90, 64, 100})
                             .event(0, {0x90, 67, 100})
                             .event(96, {0x80, 64, 0})
                             .event(0, {0x80, 67, 0})
                             .note(0, 0, 84, 96)
                             .note(96, 0, 62, 96)
                             .note(0, 0, 64, 96)
                             .body();
    TrackBuilder accompaniment;
    accompaniment.event(0, {0xC1, 5});
    for (int beat = 0; beat < 8; ++beat) {
        accompaniment.note(beat == 0 ? 0 : 48, 1, 45, 48);
    }
    return smfFile(1, 96, {TrackBuilder().meter(0, 4, 2).tempo(0, 500'000).body(), player, accompaniment.body()});
}

struct Heard {
    double seconds;
    int status;
    int key;
    friend bool operator==(const Heard& a, const Heard& b)
    {
        return std::abs(a.seconds - b.seconds) < 1e-9 && a.status == b.status && a.key == b.key;
    }
};

std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << "{" << h.seconds << ", 0x" << std::hex << h.status << std::dec << ", " << h.key << "}";
}

class FollowerTest : public ::testing::Test {
protected:
    FollowerTest() : piece(std::get<Piece>(readPiece(practicePiece()))), follower(piece, {Part::Kind::Track, 1}, clock)
    {
    }

    // Steps the follower every 10 ms until `seconds` of the clock have passed.
    std::vector<Heard> run(double seconds)
    {
        std::vector<Heard> heard;
        const double until = clock.now + seconds;
        while (clock.now < until - 1e-9) {
            clock.now = std::min(until, clock.now + 0.01);
            collect(follower.step(), heard);
        }
        return heard;
    }

    void collect(const FollowerStep& step, std::vector<Heard>& heard)
    {
        for (const PieceMessage& m : step.messages) {
            heard.push_back({m.seconds, m.bytes[0], m.bytes[1]});
        }
        verdicts.insert(verdicts.end(), step.verdicts.begin(), step.verdicts.end());
        if (step.passEnded) {
            passes.push_back(*step.passEnded);
        }
        finished = finished || step.finished;
    }

    static bool playerNoteIn(const std::vector<Heard>& heard)
    {
        return std::any_of(heard.begin(), heard.end(), [](const Heard& h) { return (h.status & 0x0F) == 0; });
    }

    ScriptedClock clock;
    Piece piece;
    Follower follower;
    std::vector<Verdict> verdicts;
    std::vector<PassSummary> passes;
    bool finished = false;
};

} // namespace

TEST_F(FollowerTest, ListenPlaysEverythingAtItsTime)
{
    follower.setMode(PlayMode::Listen);
    follower.start();
    const auto heard = run(4.5);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(follower.running());
    const auto ons = std::count_if(heard.begin(), heard.end(), [](const Heard& h) { return (h.status & 0xF0) == 0x90; });
    EXPECT_EQ(ons, 6 + 8);
    EXPECT_EQ(heard.front(), (Heard{0.0, 0xC1, 5}));
    EXPECT_TRUE(playerNoteIn(heard));
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end(),
                               [](const Heard& a, const Heard& b) { return a.seconds < b.seconds; }));
}

TEST_F(FollowerTest, WaitForMeHoldsAtEachNoteAndChordUntilPlayed)
{
    follower.setMode(PlayMode::WaitForMe);
    follower.start();
    auto heard = run(3.0); // the piece would be at 3 s, but waits at 0.5
    EXPECT_TRUE(follower.waiting());
    EXPECT_DOUBLE_EQ(follower.position(), 0.5);
    EXPECT_EQ(follower.awaitedKeys(), std::vector<int>{60});
    // The accompaniment up to, not at, the note: program, A2 on and off.
    EXPECT_EQ(heard, (std::vector<Heard>{{0.0, 0xC1, 5}, {0.0, 0x91, 45}, {0.25, 0x81, 45}}));

    EXPECT_EQ(follower.keyPressed(62).kind, Verdict::Kind::Wrong);
    EXPECT_TRUE(run(0.5).empty());
    EXPECT_EQ(follower.keyPressed(60).kind, Verdict::Kind::Hit);
    EXPECT_FALSE(follower.waiting());
    heard = run(0.6); // on from 0.5: the beat there, then held at the chord at 1.0
    EXPECT_EQ(heard, (std::vector<Heard>{{0.5, 0x91, 45}, {0.75, 0x81, 45}}));
    EXPECT_TRUE(follower.waiting());
    EXPECT_EQ(follower.awaitedKeys(), (std::vector<int>{64, 67}));

    // One key of the chord is not the chord.
    follower.keyPressed(67);
    EXPECT_TRUE(follower.waiting());
    EXPECT_EQ(follower.awaitedKeys(), std::vector<int>{64});
    follower.keyPressed(64);
    EXPECT_FALSE(follower.waiting());
    run(0.6);
    EXPECT_TRUE(follower.waiting());
    EXPECT_EQ(follower.awaitedKeys(), std::vector<int>{72}); // C6 folded onto the keys
    for (int key : {72, 62, 64}) {
        EXPECT_EQ(follower.keyPressed(key).kind, Verdict::Kind::Hit) << key;
        run(1.0);
    }
    EXPECT_TRUE(finished);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].hits, 6);
    EXPECT_EQ(passes[0].missed, 0);
    EXPECT_EQ(passes[0].wrong, 1);
}

TEST(FollowerWaitForMe, TheAccompanimentsSettingsAtTheFirstNoteAreSentAtOnce)
{
    // The player's note and the accompaniment's program, volume and note all
    // at 0, the player's track first in the file.
    const Bytes player = TrackBuilder().note(0, 0, 60, 96).body();
    const Bytes accompaniment = TrackBuilder().event(0, {0xC1, 40}).event(0, {0xB1, 7, 90}).note(0, 1, 45, 96).body();
    const Piece piece = std::get<Piece>(readPiece(smfFile(1, 96, {player, accompaniment})));
    ScriptedClock clock;
    Follower follower(piece, {Part::Kind::Track, 0}, clock);
    follower.setMode(PlayMode::WaitForMe);
    follower.start();
    clock.now += 0.5;
    std::vector<std::array<std::uint8_t, 3>> sent;
    for (const PieceMessage& m : follower.step().messages) {
        sent.push_back(m.bytes);
    }
    EXPECT_TRUE(follower.waiting());
    // The instrument is set while the piece waits; its note waits with the player's.
    EXPECT_EQ(sent, (std::vector<std::array<std::uint8_t, 3>>{{0xC1, 40, 0}, {0xB1, 7, 90}}));
    follower.keyPressed(60);
    clock.now += 0.01;
    const auto after = follower.step().messages;
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().bytes, (std::array<std::uint8_t, 3>{0x91, 45, 100}));
}

TEST_F(FollowerTest, WaitForMeTakesANotePlayedJustBeforeIt)
{
    follower.setMode(PlayMode::WaitForMe);
    follower.start();
    run(0.25);
    // 0.25 s before C4: too early, wrong; 0.1 s before: counts, and the piece does not stop.
    EXPECT_EQ(follower.keyPressed(60).kind, Verdict::Kind::Wrong);
    run(0.15);
    EXPECT_EQ(follower.keyPressed(60).kind, Verdict::Kind::Hit);
    run(0.2);
    EXPECT_FALSE(follower.waiting());
    EXPECT_NEAR(follower.position(), 0.6, 1e-9);
    run(0.5);
    EXPECT_TRUE(follower.waiting());
    EXPECT_DOUBLE_EQ(follower.position(), 1.0);
}

TEST_F(FollowerTest, PlayJudgesEachNoteAndTheOutputLeavesThePlayersPartOut)
{
    follower.setMode(PlayMode::Play);
    follower.start();
    std::vector<Verdict> pressed;
    auto pressAt = [&](double at, int key) {
        run(at - follower.position());
        pressed.push_back(follower.keyPressed(key));
    };
    pressAt(0.53, 60);  // 30 ms late
    pressAt(0.98, 64);  // 20 ms early
    pressAt(1.0, 67);   // on time
    pressAt(1.6, 72);   // 100 ms late
    pressAt(2.0, 50);   // a key of no note
    // D4 at 2.5 is not played; E4 at 3.0 is.
    pressAt(3.0, 64);
    const auto heard = run(2.0);
    EXPECT_FALSE(playerNoteIn(heard));
    ASSERT_EQ(pressed.size(), 6u);
    const double offsets[] = {30, -20, 0, 100};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pressed[static_cast<std::size_t>(i)].kind, Verdict::Kind::Hit) << i;
        EXPECT_NEAR(pressed[static_cast<std::size_t>(i)].offsetMs, offsets[i], 1e-6) << i;
    }
    EXPECT_EQ(pressed[4].kind, Verdict::Kind::Wrong);
    EXPECT_EQ(pressed[5].kind, Verdict::Kind::Hit);
    ASSERT_EQ(verdicts.size(), 1u); // from the steps: the miss, once its window closed
    EXPECT_EQ(verdicts[0].kind, Verdict::Kind::Missed);
    EXPECT_EQ(verdicts[0].key, 62);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].hits, 5);
    EXPECT_EQ(passes[0].missed, 1);
    EXPECT_EQ(passes[0].wrong, 1);
    EXPECT_NEAR(*passes[0].medianMs, 0.0, 1e-6); // of 30, -20, 0, 100, 0
}

TEST_F(FollowerTest, ALoopGoesRoundSilencingWhatSoundsAtItsEnd)
{
    follower.setMode(PlayMode::Listen);
    follower.setLoop(1, 1); // the second bar, from 2 s to where the piece ends, 3.75 s
    follower.start();
    auto heard = run(0.05);
    // The program from before the loop comes first; nothing sounding before the loop starts.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], (Heard{0.0, 0xC1, 5}));
    EXPECT_EQ(heard[1], (Heard{2.0, 0x91, 45}));

    heard = run(1.65); // to 3.7: the A2 of 3.5 still sounds
    heard = run(0.1);  // past 3.75
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(follower.running());
    EXPECT_NEAR(follower.position(), 2.05, 1e-6);
    // The A2 of 3.5 ends with the piece; the pass starts again at 2.0.
    EXPECT_EQ(heard.back(), (Heard{2.0, 0x91, 45}));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), (Heard{3.75, 0x81, 45})), 1);

    run(4.0);
    EXPECT_EQ(passes.size(), 3u);
}

TEST_F(FollowerTest, ALoopEndsOnANoteStillSounding)
{
    follower.setMode(PlayMode::Listen);
    follower.setLoop(0, 0); // the first bar: the chord at 1.0 ends at 1.5, C6 at 1.5 ends at 2.0
    follower.start();
    run(1.98);
    auto heard = run(0.04);
    ASSERT_EQ(passes.size(), 1u);
    // C6 and the A2 of 1.5 are silenced where the loop turns; each off once.
    const auto offsOf = [&](int status, int key) {
        return std::count_if(heard.begin(), heard.end(),
                             [&](const Heard& h) { return h.status == status && h.key == key; });
    };
    EXPECT_EQ(offsOf(0x80, 84), 1);
    run(1.0);
    heard = run(1.0);
    EXPECT_EQ(passes.size(), 2u);
    EXPECT_EQ(offsOf(0x80, 84), 1);
}

TEST_F(FollowerTest, TempoChangesKeepThePositionAndScaleTheTiming)
{
    follower.setMode(PlayMode::Play);
    follower.setTempoPercent(50);
    follower.start();
    run(1.0);
    EXPECT_NEAR(follower.position(), 0.5, 1e-9);
    follower.setTempoPercent(200);
    EXPECT_NEAR(follower.position(), 0.5, 1e-9);
    run(0.25);
    EXPECT_NEAR(follower.position(), 1.0, 1e-9);
    // A press 0.1 s of the piece late at double speed is 50 ms late for the player.
    run(0.05);
    EXPECT_NEAR(follower.keyPressed(64).offsetMs, 50.0, 1e-6);
    follower.setTempoPercent(10);
    EXPECT_EQ(follower.tempoPercent(), Follower::minTempoPercent);
    follower.setTempoPercent(1000);
    EXPECT_EQ(follower.tempoPercent(), Follower::maxTempoPercent);
}

TEST_F(FollowerTest, RestartSilencesWhatSoundsAndBeginsAFreshPass)
{
    follower.setMode(PlayMode::Play);
    follower.start();
    run(0.6);
    follower.keyPressed(60);
    follower.restart();
    EXPECT_DOUBLE_EQ(follower.position(), 0.0);
    const auto heard = run(0.01);
    // The A2 of 0.5 is silenced, then the piece from its start.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0].status, 0x81);
    EXPECT_EQ(heard[0].key, 45);
    EXPECT_EQ(heard[1], (Heard{0.0, 0xC1, 5}));
    EXPECT_EQ(follower.judge().summary().hits, 0);
    EXPECT_TRUE(passes.empty()); // a restart is no pass to sum up
}

TEST_F(FollowerTest, StopSilencesAndStepsNoMore)
{
    follower.setMode(PlayMode::Listen);
    follower.start();
    run(0.55);
    const auto offs = follower.stop();
    EXPECT_EQ(offs.size(), 2u); // C4 of the player's part and the A2 of 0.5
    EXPECT_TRUE(run(1.0).empty());
}
