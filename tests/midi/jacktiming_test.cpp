// A piece played into the JACK input at its exact times (a sequencer on
// the JACK graph, events at their frame offsets) is kept by the take at
// those times: every note on its channel, each within a millisecond of its
// time once the first is aligned, however many share a cycle and whenever
// the router passes them on. ZEMBRAK_PIECE_SECONDS sets its length (8 s
// by default; 60 for the minute-long run), and the figures are printed.
#include "doubles/jackbridge.h"
#include "doubles/jackpeer.h"
#include "midi/midiinputrouter.h"
#include "midi/playedtime.h"
#include "midi/systemmidiinputs.h"
#include "midifile/take.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace zembrak {
namespace {

using namespace std::chrono_literals;
using test::JackBridge;
using test::JackPeer;

struct Note {
    std::int64_t us;  // from the piece's start
    std::uint8_t channel, note, velocity;
    std::int64_t lengthUs;
};

// A multi-channel piece with drums at 112 a minute: a melody, a bass, chords
// struck together on two channels, and a drum kit; onsets off the grid by
// up to 7 ms, as a player's are.
std::vector<Note> piece(int seconds)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> humanise(-7000, 7000);
    std::uniform_int_distribution<int> pick(0, 6);
    const std::int64_t sixteenth = 60'000'000 / 112 / 4;
    std::vector<Note> notes;
    static const int scale[7]{0, 2, 4, 5, 7, 9, 11};
    for (std::int64_t step = 0; step * sixteenth < std::int64_t{seconds} * 1'000'000 - 1'000'000; ++step) {
        const std::int64_t at = step * sixteenth + 10'000;
        if (step % 2 == 0)
            notes.push_back({at + humanise(random), 0, static_cast<std::uint8_t>(72 + scale[pick(random)]), 90,
                             sixteenth * 3 / 2});
        if (step % 4 == 0)
            notes.push_back({at, 1, static_cast<std::uint8_t>(36 + scale[pick(random)]), 100, sixteenth * 3});
        if (step % 8 == 0)
            for (const int n : {60, 64, 67})
                notes.push_back({at, static_cast<std::uint8_t>(2 + (n & 1)), static_cast<std::uint8_t>(n), 70,
                                 sixteenth * 7});
        notes.push_back({at + humanise(random) / 4, 9, static_cast<std::uint8_t>(step % 4 == 0 ? 36 : 42), 100, 20'000});
        if (step % 8 == 4)
            notes.push_back({at, 9, 38, 110, 20'000});
    }
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.us < b.us; });
    return notes;
}

// A run 10 ms apart inside one 21 ms cycle reaches the router 10 ms apart.
TEST(JackInputTiming, ARunInsideOneCycleKeepsItsSpacing)
{
    JackPeer peer(1024);
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;
    std::string error;
    JackBridge sequencer("sequencer", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(sequencer.add("out", {}, false).empty());
    std::mutex mutex;
    std::vector<std::int64_t> times;  // of the note-ons
    std::atomic<int> arrived{0};
    MidiInputRouter router([&](std::uint32_t message, std::int64_t playedUs) {
        arrived.fetch_add(1);
        if ((message & 0xF0) != 0x90)
            return;
        const std::lock_guard lock(mutex);
        times.push_back(playedUs);
    });
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(router);
    const auto sources = inputs.sources();
    ASSERT_EQ(sources.size(), 1u);
    ASSERT_TRUE(inputs.connect(sources[0].id, error)) << error;
    // The connection carries messages from a later cycle on: heard first.
    for (int i = 0; i < 100 && arrived == 0; ++i) {
        sequencer.play("out", {{0, {0xBF, 7, 100}}});
        std::this_thread::sleep_for(30ms);
    }
    ASSERT_GT(arrived.load(), 0);
    const std::uint64_t tenMs = sequencer.sampleRate() / 100;
    // The first cycle of a piece begins with it: the run at 0, 10 and 20 ms
    // of one cycle.
    sequencer.play("out", {{0, {0x90, 60, 100}}, {tenMs, {0x90, 64, 100}}, {2 * tenMs, {0x90, 67, 100}}});
    while (sequencer.playing())
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(100ms);
    inputs.stop();
    const std::lock_guard lock(mutex);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(static_cast<double>(times[1] - times[0]), 10'000.0, 50.0);
    EXPECT_NEAR(static_cast<double>(times[2] - times[1]), 10'000.0, 50.0);
}

// The piece played once into the input, the take kept anew: the notes
// kept, and how many xruns the server told of meanwhile.
struct Played {
    std::vector<TimedMessage> noteOns;
    int messages = 0;
    int xruns = 0;
};

Played playPiece(JackBridge& sequencer, const std::string& port, const std::vector<Note>& notes, int seconds,
                 std::atomic<Take*>& takeNow, const std::atomic<int>& passedOn)
{
    Played played;
    Take take;
    takeNow.store(&take);
    const int before = passedOn.load();
    const double rate = sequencer.sampleRate();
    std::vector<JackBridge::Timed> timed;
    std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> events;
    for (const Note& n : notes) {
        events.push_back({n.us, {static_cast<std::uint8_t>(0x90 | n.channel), n.note, n.velocity}});
        events.push_back({n.us + n.lengthUs, {static_cast<std::uint8_t>(0x80 | n.channel), n.note, 0}});
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [us, bytes] : events)
        timed.push_back({static_cast<std::uint64_t>(std::llround(static_cast<double>(us) * rate / 1e6)), bytes});
    const int xruns = sequencer.xruns();
    sequencer.play(port, timed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 10);
    while (sequencer.playing() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(sequencer.playing());
    std::this_thread::sleep_for(300ms);
    takeNow.store(nullptr);
    played.xruns = sequencer.xruns() - xruns;
    played.messages = passedOn.load() - before;

    std::int64_t endMs = 0;
    for (const auto& m : take.messages(endMs))
        if ((m.message & 0xF0) == 0x90 && ((m.message >> 16) & 0x7F) > 0)
            played.noteOns.push_back(m);
    return played;
}

// Empty when every note of the piece was kept once, on its channel, in
// order and within a millisecond of its time once the first is aligned
// (and the frame the sequencer rounds it to);
// else what was wrong. Prints the figures.
std::string judge(const Played& played, const std::vector<Note>& notes, int seconds, double rate)
{
    const std::vector<TimedMessage>& kept = played.noteOns;
    const auto noteOn = [](const Note& n) {
        return (0x90u | n.channel) | (static_cast<std::uint32_t>(n.note) << 8)
            | (static_cast<std::uint32_t>(n.velocity) << 16);
    };
    for (std::size_t i = 0; i < std::min(kept.size(), notes.size()); ++i)
        if (kept[i].message != noteOn(notes[i]))
            return "note " + std::to_string(i) + " kept as " + std::to_string(kept[i].message) + " at "
                + std::to_string(kept[i].ms - kept[0].ms) + " ms; the piece has " + std::to_string(noteOn(notes[i]))
                + " at " + std::to_string(notes[i].us / 1000);
    if (kept.size() != notes.size())
        return std::to_string(kept.size()) + " notes kept of " + std::to_string(notes.size());
    // Aligned on the first note, each against its time in the piece.
    std::vector<double> errors;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double want = static_cast<double>(notes[i].us - notes[0].us) / 1000.0;
        const double got = static_cast<double>(kept[i].ms - kept[0].ms);
        errors.push_back(std::abs(got - want));
    }
    std::sort(errors.begin(), errors.end());
    char figures[200];
    std::snprintf(figures, sizeof figures,
                  "piece of %d s, %zu notes, %d messages: error after aligning the first note: median %.2f ms, "
                  "99th percentile %.2f ms, worst %.2f ms",
                  seconds, notes.size(), played.messages, errors[errors.size() / 2],
                  errors[errors.size() * 99 / 100], errors.back());
    std::printf("%s\n", figures);
    // JACK's times are exact (the cycle's first frame and the event's offset,
    // counted on from one anchor, to the microsecond): what is left is the
    // take's millisecond, each end rounded by up to half of one, and the
    // sequencer's frame, each end placed to the nearest one.
    const double boundMs = 1.0 + 1000.0 / rate + 0.002;
    return errors.back() <= boundMs ? std::string() : std::string(figures);
}

TEST(JackInputTiming, APiecePlayedIntoTheInputIsKeptAtItsTimes)
{
    JackPeer peer(1024);  // 21 ms cycles at 48 kHz: many notes share one
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;
    const char* length = std::getenv("ZEMBRAK_PIECE_SECONDS");
    const int seconds = length ? std::max(2, std::atoi(length)) : 8;
    const std::vector<Note> notes = piece(seconds);

    std::string error;
    JackBridge sequencer("sequencer", error);
    ASSERT_TRUE(error.empty()) << error;
    const std::string port = "out";
    ASSERT_FALSE(sequencer.add(port, {}, false).empty());

    // A cycle the server ran late or skipped (an xrun, which a busy machine
    // brings) moves the events in it, or has the input read the
    // sequencer's buffer of the cycle before again, every event in it
    // twice: no program keeps those times. A run that misses while the
    // server tells of xruns is played again; a miss with none fails.
    std::atomic<Take*> take{nullptr};
    std::atomic<int> passedOn{0};
    MidiInputRouter router([&](std::uint32_t message, std::int64_t playedUs) {
        // What TakeOutput does with a message a source played.
        if (Take* now = take.load())
            now->recordPlayedAt(message, playedUs);
        passedOn.fetch_add(1);
        // The router's thread held up now and then (an output opening).
        if (passedOn % 97 == 0)
            std::this_thread::sleep_for(15ms);
    });
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(router);
    const auto sources = inputs.sources();
    ASSERT_EQ(sources.size(), 1u);
    ASSERT_TRUE(inputs.connect(sources[0].id, error)) << error;
    // The connection carries messages from a later cycle on: heard first.
    for (int i = 0; i < 100 && passedOn == 0; ++i) {
        sequencer.play(port, {{0, {0xBF, 7, 100}}});
        std::this_thread::sleep_for(30ms);
    }
    ASSERT_GT(passedOn.load(), 0);

    std::string miss;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Played played = playPiece(sequencer, port, notes, seconds, take, passedOn);
        ASSERT_FALSE(::testing::Test::HasFailure());
        miss = judge(played, notes, seconds, sequencer.sampleRate());
        if (miss.empty()) {
            inputs.stop();
            return;
        }
        if (played.xruns == 0)
            FAIL() << miss;
        std::printf("%s, while the server told of %d xruns: played again\n", miss.c_str(), played.xruns);
    }
    inputs.stop();
    GTEST_SKIP() << "the server ran late in every run of the piece: " << miss;
}

} // namespace
} // namespace zembrak
