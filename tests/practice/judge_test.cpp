#include "practice/judge.h"

#include <gtest/gtest.h>

using namespace zembrak::practice;

namespace {

// Notes a second apart: C4 at 1 s, D4 at 2 s, E4 at 3 s, C4 again at 3.3 s.
std::vector<PlayerNote> fourNotes()
{
    return {{1.0, 1.5, 60, 60, false}, {2.0, 2.5, 62, 62, false}, {3.0, 3.2, 64, 64, false}, {3.3, 3.5, 60, 60, false}};
}

} // namespace

TEST(Judge, EachKeyIsHitEarlyOrLateWrongOrMissed)
{
    struct Case {
        const char* name;
        int key;
        double at;
        double tempo;
        Verdict::Kind kind;
        std::optional<std::size_t> note;
        double offsetMs;
    };
    const Case cases[] = {
        {"on time", 60, 1.0, 1.0, Verdict::Kind::Hit, 0, 0.0},
        {"early", 62, 1.93, 1.0, Verdict::Kind::Hit, 1, -70.0},
        {"late", 64, 3.12, 1.0, Verdict::Kind::Hit, 2, 120.0},
        {"nearest of two on one key", 60, 3.2, 1.0, Verdict::Kind::Hit, 3, -100.0},
        {"right key, too early", 62, 1.75, 1.0, Verdict::Kind::Wrong, std::nullopt, 0.0},
        {"another key", 61, 1.0, 1.0, Verdict::Kind::Wrong, std::nullopt, 0.0},
        // At half tempo a 0.05 s lateness of the piece is 100 ms for the player,
        // and the window is as wide for them: 0.15 s of the piece is 300 ms, too late.
        {"half tempo late", 60, 1.05, 0.5, Verdict::Kind::Hit, 0, 100.0},
        {"half tempo out of the window", 60, 1.15, 0.5, Verdict::Kind::Wrong, std::nullopt, 0.0},
        {"double tempo late", 62, 2.3, 2.0, Verdict::Kind::Hit, 1, 150.0},
    };
    for (const Case& c : cases) {
        Judge judge(fourNotes());
        judge.beginPass(0.0, 10.0);
        const Verdict verdict = judge.played(c.key, c.at, c.tempo);
        EXPECT_EQ(verdict.kind, c.kind) << c.name;
        EXPECT_EQ(verdict.note, c.note) << c.name;
        EXPECT_NEAR(verdict.offsetMs, c.offsetMs, 1e-6) << c.name;
    }
}

TEST(Judge, ANoteIsHitOnceAndMissedWhenItsWindowCloses)
{
    Judge judge(fourNotes());
    judge.beginPass(0.0, 10.0);
    EXPECT_EQ(judge.played(60, 1.0, 1.0).kind, Verdict::Kind::Hit);
    EXPECT_EQ(judge.played(60, 1.05, 1.0).kind, Verdict::Kind::Wrong); // a second press of a hit note
    EXPECT_TRUE(judge.passTo(2.1, 1.0).empty());                       // D4's window is still open
    const auto missed = judge.passTo(2.25, 1.0);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].kind, Verdict::Kind::Missed);
    EXPECT_EQ(missed[0].key, 62);
    EXPECT_EQ(judge.played(62, 2.25, 1.0).kind, Verdict::Kind::Wrong);
}

TEST(Judge, SummaryGivesMedianAndSpreadAndKeepsTheBestPass)
{
    Judge judge(fourNotes());
    judge.beginPass(0.0, 10.0);
    judge.played(60, 1.02, 1.0);  // +20
    judge.played(62, 2.06, 1.0);  // +60
    judge.played(64, 2.96, 1.0);  // -40
    judge.played(65, 3.0, 1.0);   // wrong
    const PassSummary first = judge.endPass(); // C4 at 3.3 missed
    EXPECT_EQ(first.notes, 4);
    EXPECT_EQ(first.hits, 3);
    EXPECT_EQ(first.missed, 1);
    EXPECT_EQ(first.wrong, 1);
    ASSERT_TRUE(first.medianMs && first.spreadMs);
    EXPECT_NEAR(*first.medianMs, 20.0, 1e-6);
    EXPECT_NEAR(*first.spreadMs, 40.0, 1e-6); // distances 0, 40, 60
    ASSERT_TRUE(judge.best());
    EXPECT_EQ(judge.best()->hits, 3);

    // A worse pass over a loop of the first two notes leaves the best as it was.
    judge.beginPass(0.5, 2.5);
    judge.played(60, 1.0, 1.0);
    const PassSummary second = judge.endPass();
    EXPECT_EQ(second.notes, 2);
    EXPECT_EQ(second.hits, 1);
    EXPECT_EQ(second.missed, 1);
    EXPECT_EQ(second.wrong, 0);
    EXPECT_EQ(judge.best()->hits, 3);

    // Nothing played at all: no timing to give.
    judge.beginPass(0.0, 10.0);
    const PassSummary silent = judge.endPass();
    EXPECT_EQ(silent.missed, 4);
    EXPECT_FALSE(silent.medianMs);
}

TEST(Judge, BetterPass)
{
    PassSummary a{10, 8, 2, 0, 5.0, 10.0};
    PassSummary moreHits = a;
    moreHits.hits = 9;
    PassSummary moreWrong = a;
    moreWrong.wrong = 1;
    PassSummary tighter = a;
    tighter.spreadMs = 4.0;
    PassSummary untimed = a;
    untimed.spreadMs.reset();
    EXPECT_TRUE(betterPass(moreHits, a));
    EXPECT_TRUE(betterPass(a, moreWrong));
    EXPECT_TRUE(betterPass(tighter, a));
    EXPECT_TRUE(betterPass(a, untimed));
    EXPECT_FALSE(betterPass(a, a));
}
