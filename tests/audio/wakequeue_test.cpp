// Messages held while the built-in synthesiser's output wakes: when the
// queue lets them go (on a scripted clock and render count), the thread
// that plays them, with its stop, and the cycles the wake counts.
#include "audio/pacedcycles.h"
#include "audio/wakedispatcher.h"
#include "audio/wakequeue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zembrak {
namespace {

using namespace std::chrono_literals;

ShortMessageBytes noteOn(int key)
{
    return {{0x90, static_cast<std::uint8_t>(key), 100}, 3};
}

struct Played {
    int key;
    int atMs;
    bool operator==(const Played&) const = default;
};

void PrintTo(const Played& played, std::ostream* out)
{
    *out << "key " << played.key << " at " << played.atMs << " ms";
}

struct Timing {
    const char* name;
    std::vector<int> heldAtMs;     // note i (key i) comes at heldAtMs[i]
    std::vector<int> rendersAtMs;  // the output writes a cycle at each
    std::vector<Played> expected;
};

// Millisecond by millisecond, as the dispatcher's thread asks it when it
// waits for the first renders; the deadline is 1 s.
std::vector<Played> run(const Timing& timing)
{
    WakeQueue queue(1.0);
    std::vector<Played> played;
    std::vector<ShortMessageBytes> due;
    for (int ms = 0; ms <= 2000; ++ms) {
        std::uint64_t cycles = 0;
        for (int at : timing.rendersAtMs)
            cycles += at <= ms ? 1 : 0;
        // As the dispatcher does: a message is held when it starts a wake
        // (the first) or comes during one; otherwise it is played at once.
        for (std::size_t i = 0; i < timing.heldAtMs.size(); ++i) {
            if (timing.heldAtMs[i] != ms)
                continue;
            if (i == 0 || queue.waking())
                queue.hold(noteOn(static_cast<int>(i)), ms / 1000.0, cycles);
            else
                played.push_back({static_cast<int>(i), ms});
        }
        due.clear();
        // A hair past the millisecond, so a message due on it exactly (in
        // decimal) is played on it.
        queue.release(ms / 1000.0 + 1e-9, cycles, due);
        for (const auto& message : due)
            played.push_back({message.data1(), ms});
    }
    EXPECT_FALSE(queue.waking()) << "the wake never ended";
    return played;
}

const Timing kTimings[] = {
    // The spacing is kept from the second render on (the first after a wake
    // may be a fill of the server's whole buffer).
    {"SpacingKeptFromTheSecondRender", {0, 25, 50}, {100, 105, 110, 115}, {{0, 105}, {1, 130}, {2, 155}}},
    // Played while the others were: after them, its delay shrunk by half of
    // its time since the output rendered (105 - 7.5 ms).
    {"LateComerJoinsAfterThem", {0, 25, 50, 120}, {100, 105}, {{0, 105}, {1, 130}, {2, 155}, {3, 218}}},
    // A player who goes on playing: the wake's 105 ms are caught up by
    // halving the gaps of the notes after the render; once nothing is held
    // the wake is over and notes are played when they come.
    {"DelayCaughtUpWhilePlayingOn",
     {0, 50, 100, 150, 200, 250, 300, 350, 400},
     {100, 105},
     {{0, 105}, {1, 155}, {2, 205}, {3, 233}, {4, 258}, {5, 283}, {6, 300}, {7, 350}, {8, 400}}},
    // One render is not the output under way: waiting goes on.
    {"SlowSecondRender", {0, 30}, {40, 300}, {{0, 300}, {1, 330}}},
    // No render at all (the server stuck): everything at the deadline.
    {"DeadlineHandsAllOver", {0, 30, 60}, {}, {{0, 1000}, {1, 1000}, {2, 1000}}},
    {"DeadlineAfterOneRender", {0, 30}, {20}, {{0, 1000}, {1, 1000}}},
};

void PrintTo(const Timing& timing, std::ostream* out)
{
    *out << timing.name;
}

class WakeQueueTiming : public ::testing::TestWithParam<Timing> {};

TEST_P(WakeQueueTiming, PlaysEachAtItsTime)
{
    EXPECT_EQ(run(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, WakeQueueTiming, ::testing::ValuesIn(kTimings),
                         [](const auto& info) { return std::string(info.param.name); });

// A clock the test moves; read by the dispatcher's thread.
class TestClock final : public MonotonicClock {
public:
    double seconds() const override { return m_seconds.load(); }
    void set(double seconds) { m_seconds.store(seconds); }

private:
    std::atomic<double> m_seconds{0};
};

bool within(std::chrono::milliseconds timeout, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The dispatcher with an output the test renders by hand.
struct Dispatching {
    TestClock clock;
    std::atomic<std::uint64_t> cycles{0};
    std::mutex mutex;
    std::vector<ShortMessageBytes> played;
    WakeDispatcher dispatcher{clock, {[this] { return cycles.load(); }, [this](const ShortMessageBytes& message) {
                                          const std::lock_guard lock(mutex);
                                          played.push_back(message);
                                      },
                                      {}}};

    void renderTwice()
    {
        cycles += 1;
        std::this_thread::sleep_for(10ms);
        cycles += 1;
    }
    std::vector<ShortMessageBytes> playedSoFar()
    {
        const std::lock_guard lock(mutex);
        return played;
    }
};

TEST(WakeDispatcher, AwakeWithNothingHeldTheCallerPlays)
{
    Dispatching output;
    EXPECT_FALSE(output.dispatcher.hold(noteOn(60), false));
    EXPECT_FALSE(output.dispatcher.holdInstead(noteOn(60), true));
    EXPECT_EQ(output.dispatcher.unplayed(), 0u);
}

// Awake again, a message still comes after those held, and is played as
// long after the first as it came; once all are played the caller plays
// again.
TEST(WakeDispatcher, HeldInOrderUntilTheOutputRenders)
{
    Dispatching output;
    ASSERT_TRUE(output.dispatcher.hold(noteOn(60), true));
    output.clock.set(0.010);
    ASSERT_TRUE(output.dispatcher.hold(noteOn(62), false)) << "overtook a held message";
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(output.playedSoFar().empty()) << "played before the output rendered";

    output.clock.set(0.100);
    output.renderTwice();
    ASSERT_TRUE(within(2s, [&] { return !output.playedSoFar().empty(); }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(output.playedSoFar(), std::vector{noteOn(60)}) << "the second came 10 ms later";
    output.clock.set(0.200);
    ASSERT_TRUE(within(2s, [&] { return output.dispatcher.unplayed() == 0; }));
    EXPECT_EQ(output.playedSoFar(), (std::vector{noteOn(60), noteOn(62)}));
    EXPECT_FALSE(output.dispatcher.hold(noteOn(64), false));
}

// All notes off drops the notes still held, not the controllers; a reset
// drops everything before it. Each then comes after what was held before.
TEST(WakeDispatcher, AllNotesOffAndResetReplaceWhatTheyMakePointless)
{
    const ShortMessageBytes sustain{{0xB0, 64, 127}, 3};
    const ShortMessageBytes allOff{{0xFD, 0, 0}, 1};
    const ShortMessageBytes reset{{0xFF, 0, 0}, 1};
    const ShortMessageBytes program{{0xC0, 5, 0}, 2};
    {
        Dispatching output;
        output.dispatcher.hold(noteOn(60), true);
        output.dispatcher.hold(sustain, false);
        output.dispatcher.hold(noteOn(62), false);
        ASSERT_TRUE(output.dispatcher.holdInstead(allOff, true));
        output.renderTwice();
        ASSERT_TRUE(within(2s, [&] { return output.dispatcher.unplayed() == 0; }));
        EXPECT_EQ(output.playedSoFar(), (std::vector{sustain, allOff}));
    }
    {
        Dispatching output;
        output.dispatcher.hold(program, true);
        output.dispatcher.hold(noteOn(60), false);
        ASSERT_TRUE(output.dispatcher.holdInstead(reset, false));
        output.dispatcher.hold(noteOn(64), false);
        output.renderTwice();
        ASSERT_TRUE(within(2s, [&] { return output.dispatcher.unplayed() == 0; }));
        EXPECT_EQ(output.playedSoFar(), (std::vector{reset, noteOn(64)}));
    }
}

// Stopped during a wake that never renders (and whose deadline never comes
// on the test's clock): returns at once, plays nothing, holds nothing more.
TEST(WakeDispatcher, StopDropsWhatIsHeldAndJoins)
{
    Dispatching output;
    for (int key = 60; key < 64; ++key)
        ASSERT_TRUE(output.dispatcher.hold(noteOn(key), true));
    const auto before = std::chrono::steady_clock::now();
    output.dispatcher.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    EXPECT_TRUE(output.playedSoFar().empty());
    EXPECT_EQ(output.dispatcher.unplayed(), 0u);
    EXPECT_FALSE(output.dispatcher.hold(noteOn(60), true));
}

// Two threads sending through wakes, each its own key in turn: every
// message played once, and each thread's in the order it sent them.
TEST(WakeDispatcher, TwoSendersKeepTheirOwnOrder)
{
    Dispatching output;
    std::atomic<bool> rendering{true};
    std::thread render([&] {
        while (rendering.load()) {
            output.cycles += 1;
            std::this_thread::sleep_for(1ms);
        }
    });
    std::atomic<bool> resting{true};
    auto send = [&](int channel) {
        for (int key = 0; key < 100; ++key) {
            const ShortMessageBytes message{
                {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key), 1}, 3};
            if (!output.dispatcher.hold(message, resting.load())) {
                const std::lock_guard lock(output.mutex);
                output.played.push_back(message);
            }
            if (key % 25 == 0)
                resting.store(!resting.load());
        }
    };
    std::thread first(send, 0);
    std::thread second(send, 1);
    first.join();
    second.join();
    EXPECT_TRUE(within(5s, [&] { return output.dispatcher.unplayed() == 0; }));
    rendering.store(false);
    render.join();

    int next[2] = {0, 0};
    for (const auto& message : output.playedSoFar()) {
        const int channel = message.status() & 0x0F;
        EXPECT_EQ(message.data1(), next[channel]) << "channel " << channel;
        next[channel] = message.data1() + 1;
    }
    EXPECT_EQ(next[0], 100);
    EXPECT_EQ(next[1], 100);
}

// The requests a server makes, as (ms answered, ms of audio answered): a
// burst, in which a sink catches up or a fresh stream is filled, is one
// cycle; a server asking at its pace, even a little early or late, or in
// pieces smaller than ours, is a cycle per request.
TEST(PacedCycles, BurstsAreOneCycle)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> requests;
        std::uint64_t cycles;
    };
    const std::vector<Case> cases{
        {"on time", {{0, 5.3}, {5.3, 5.3}, {10.7, 5.3}, {16, 5.3}}, 4},
        {"jitter of a busy machine", {{0, 5.3}, {9, 5.3}, {13, 5.3}, {18, 5.3}, {24, 5.3}}, 5},
        // Late, then asked again at once: one cycle, a cycle late.
        {"a late request", {{0, 5.3}, {12, 5.3}, {13, 5.3}, {18.3, 5.3}}, 3},
        {"small pieces at their pace", {{0, 2.7}, {2.7, 2.7}, {5.3, 2.7}, {8, 2.7}}, 4},
        // A sink held still for 300 ms asks for it all at once, then at its pace.
        {"catching up", {{0, 11}, {2, 5.5}, {3, 5.5}, {3.8, 5.5}, {5, 5.5}, {7.5, 5.5}, {8.4, 5.5}, {15, 5.5}, {20.5, 5.5}}, 3},
        {"a fill, then more before it plays", {{0, 11}, {2, 5.5}, {7.5, 5.5}}, 2},
        {"after a rest", {{0, 5.3}, {800, 5.3}}, 2},
    };
    for (const Case& c : cases) {
        PacedCycles cycles;
        for (const auto& [at, length] : c.requests)
            cycles.answered(1000 + at / 1000, length / 1000);
        EXPECT_EQ(cycles.count(), c.cycles) << c.name;
    }
}

} // namespace
} // namespace zembrak
