// The MIDI input router: what is passed on and shown, what each way of
// holding a note leaves to undo when a source ends, one display signal per
// look, and input threads that never wait for the output.
#include "doubles/midireceivermodel.h"
#include "midi/midiinputrouter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zembrak {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct RouteCase {
    std::string what;
    std::vector<Bytes> chunks;             // as they arrive, one callback each
    std::vector<std::uint32_t> passedOn;   // at the output, in order
    std::vector<int> keysShown{};          // channel-0 notes shown held
    std::vector<int> padsHit{};            // channel-9 notes counted as hits
    int program = -1;                      // channel-0 program shown
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.what; }

// A router whose output is a list.
struct Routed {
    std::vector<std::uint32_t> out;
    MidiInputRouter router{[this](std::uint32_t m) { out.push_back(m); }};
};

std::vector<int> keysShown(const MidiInputDisplay& d)
{
    std::vector<int> notes;
    for (int i = 0; i < 36; ++i)
        if (d.keysHeld.test(static_cast<std::size_t>(i)))
            notes.push_back(MidiInputDisplay::kFirstKeyNote + i);
    return notes;
}

std::vector<int> padsHit(const MidiInputDisplay& d)
{
    std::vector<int> notes;
    for (int n = 0; n < 128; ++n)
        if (d.padHits[static_cast<std::size_t>(n)] > 0)
            notes.push_back(n);
    return notes;
}

class Route : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Route, PassedOnAndShown)
{
    const RouteCase& c = GetParam();
    Routed r;
    MidiInputRouter::Source source(r.router);
    for (const Bytes& chunk : c.chunks)
        r.router.receive(source, chunk.data(), chunk.size());
    r.router.deliver();
    EXPECT_EQ(r.out, c.passedOn);
    const MidiInputDisplay shown = r.router.snapshot();
    EXPECT_EQ(keysShown(shown), c.keysShown);
    EXPECT_EQ(padsHit(shown), c.padsHit);
    EXPECT_EQ(shown.program, c.program);
}

INSTANTIATE_TEST_SUITE_P(
    MidiInputRouter, Route,
    ::testing::Values(
        RouteCase{"note on, shown", {{0x90, 60, 100}}, {0x643C90}, {60}},
        RouteCase{"note on and off", {{0x90, 60, 100}, {0x80, 60, 64}}, {0x643C90, 0x403C80}, {}},
        RouteCase{"velocity kept as sent", {{0x90, 60, 1}}, {0x013C90}, {60}},
        RouteCase{"note on at velocity 0 is a note-off, passed as it came",
                  {{0x90, 60, 100}, {0x90, 60, 0}}, {0x643C90, 0x003C90}, {}},
        RouteCase{"running status in one chunk", {{0x90, 60, 100, 62, 100, 60, 0}},
                  {0x643C90, 0x643E90, 0x003C90}, {62}},
        RouteCase{"running status across chunks", {{0x90, 60, 100}, {64, 90}}, {0x643C90, 0x5A4090}, {60, 64}},
        RouteCase{"a message split over chunks", {{0x90}, {60}, {100}}, {0x643C90}, {60}},
        RouteCase{"lowest and highest key shown", {{0x90, 48, 1, 83, 1}}, {0x013090, 0x015390}, {48, 83}},
        RouteCase{"out of the keys' range: sounds, shows nothing", {{0x90, 47, 100, 84, 100, 0, 100, 127, 100}},
                  {0x642F90, 0x645490, 0x640090, 0x647F90}, {}},
        RouteCase{"other channels are not shown on the keys", {{0x91, 60, 100}}, {0x643C91}, {}},
        RouteCase{"drums flash their pads", {{0x99, 38, 127}, {0x99, 27, 90}, {0x99, 87, 90}},
                  {0x7F2699, 0x5A1B99, 0x5A5799}, {}, {27, 38, 87}},
        RouteCase{"drums outside the pads", {{0x99, 26, 127, 88, 127}}, {0x7F1A99, 0x7F5899}, {}, {}},
        RouteCase{"a drum note-off is no hit", {{0x89, 38, 0}, {0x99, 38, 0}}, {0x002689, 0x002699}, {}, {}},
        RouteCase{"program change on channel 0", {{0xC0, 40}}, {0x28C0}, {}, {}, 40},
        RouteCase{"program change on channel 1 passes, not shown", {{0xC1, 40}}, {0x28C1}, {}, {}, -1},
        RouteCase{"controllers: sustain, volume, modulation, all sound off, all notes off",
                  {{0xB0, 64, 127}, {0xB0, 7, 100}, {0xB0, 1, 64}, {0xB0, 120, 0}, {0xB0, 123, 0}},
                  {0x7F40B0, 0x6407B0, 0x4001B0, 0x0078B0, 0x007BB0}},
        RouteCase{"all notes off ends what the keys show", {{0x90, 60, 100, 64, 100}, {0xB0, 123, 0}},
                  {0x643C90, 0x644090, 0x007BB0}, {}},
        RouteCase{"pitch bend", {{0xE0, 0x00, 0x40}, {0xE3, 0x7F, 0x7F}}, {0x4000E0, 0x7F7FE3}},
        RouteCase{"pressure passes too", {{0xD0, 0x50}, {0xA0, 60, 0x50}}, {0x50D0, 0x503CA0}},
        RouteCase{"system exclusive is dropped, also data inside it that running status would play",
                  {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, {0x90, 60, 100, 0xF0, 62, 100}, {64, 100, 0xF7}},
                  {0x643C90}, {60}},
        RouteCase{"a status byte ends an unfinished system exclusive", {{0xF0, 0x01, 0x02, 0x90, 60, 100}},
                  {0x643C90}, {60}},
        RouteCase{"clock and start between a message's bytes change nothing",
                  {{0x90, 0xF8, 60, 0xFA, 100, 0xF8}, {62, 0xFE, 100}}, {0x643C90, 0x643E90}, {60, 62}},
        RouteCase{"system common ends the running status", {{0x90, 60, 100, 0xF2, 0x00, 0x10, 62, 100}},
                  {0x643C90}, {60}},
        RouteCase{"data bytes with no status before them are dropped", {{60, 100}, {0x90, 60, 100}},
                  {0x643C90}, {60}},
        RouteCase{"a second note-on of a held note, then one note-off", {{0x90, 60, 100, 60, 90}, {0x80, 60, 0}},
                  {0x643C90, 0x5A3C90, 0x003C80}, {}}));

TEST(MidiInputRouter, ReleasingASourceEndsExactlyItsNotesAndLiftsItsPedal)
{
    Routed r;
    MidiInputRouter::Source keyboard(r.router);
    MidiInputRouter::Source sequencer(r.router);
    const Bytes chord{0x90, 60, 100, 64, 100, 67, 100, 0xB0, 64, 127, 0x99, 36, 127};
    r.router.receive(keyboard, chord.data(), chord.size());
    const Bytes other{0x90, 60, 80, 0x91, 50, 80};
    r.router.receive(sequencer, other.data(), other.size());
    r.router.deliver();
    r.out.clear();

    r.router.release(keyboard);
    EXPECT_EQ(r.out, (std::vector<std::uint32_t>{0x3C80, 0x4080, 0x4380, 0x40B0, 0x2489}));
    // Note 60 is still held by the other source, and shows so.
    EXPECT_EQ(keysShown(r.router.snapshot()), std::vector<int>{60});

    // Released once: nothing is sent twice; running status is forgotten.
    r.out.clear();
    r.router.release(keyboard);
    const Bytes stray{62, 100};
    r.router.receive(keyboard, stray.data(), stray.size());
    r.router.deliver();
    EXPECT_TRUE(r.out.empty());

    r.router.release(sequencer);
    EXPECT_EQ(r.out, (std::vector<std::uint32_t>{0x3C80, 0x3281}));
    EXPECT_TRUE(keysShown(r.router.snapshot()).empty());
}

// Each way a source can hold sound, ended each way: what the end passes on,
// then what releasing the source (disconnected, gone, its system gone) still
// sends. Everything that reached the output, played into a receiver that
// keeps notes as the MIDI rules say, leaves nothing sounding, no pedal down
// and the bend centred; and nothing is undone twice.
struct ReleaseCase {
    std::string what;
    Bytes held;                          // what the source sent first
    Bytes end;                           // then this (empty: released at once)
    std::vector<std::uint32_t> release;  // what the release sends after it
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.what; }

class InputRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(InputRelease, LeavesNothingHeldAndSendsNothingTwice)
{
    const ReleaseCase& c = GetParam();
    Routed r;
    MidiInputRouter::Source source(r.router);
    test::MidiReceiverModel receiver;
    r.router.receive(source, c.held.data(), c.held.size());
    r.router.deliver();
    for (const std::uint32_t m : r.out)
        receiver.receive(m);
    r.out.clear();

    r.router.receive(source, c.end.data(), c.end.size());
    r.router.deliver();
    for (const std::uint32_t m : r.out)
        receiver.receive(m);
    r.out.clear();

    r.router.release(source);
    EXPECT_EQ(r.out, c.release);
    for (const std::uint32_t m : r.out)
        receiver.receive(m);
    EXPECT_EQ(receiver.leftOver(), "");
    EXPECT_TRUE(keysShown(r.router.snapshot()).empty());

    r.out.clear();
    r.router.release(source);
    EXPECT_TRUE(r.out.empty()) << "released twice";
}

// Held states, channel 0 unless said: a key down; a key let go under the
// sustain pedal; a key let go under sostenuto, put down while the key was;
// the soft pedal; a bend. Pedal values at the edge: 64 is down, 63 is up.
const Bytes kKey{0x90, 60, 100};
const Bytes kSustained{0xB0, 64, 64, 0x90, 60, 100, 0x80, 60, 0};
const Bytes kSostenuto{0x90, 60, 100, 0xB0, 66, 64, 0x80, 60, 0};
const Bytes kSoft{0xB0, 67, 64, 0x90, 60, 100};
const Bytes kBent{0xE0, 0x00, 0x50};

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr std::uint32_t kKeyOff = 0x3C80;
constexpr std::uint32_t kSustainUp = 0x40B0;
constexpr std::uint32_t kSostenutoUp = 0x42B0;
constexpr std::uint32_t kSoftUp = 0x43B0;
constexpr std::uint32_t kBendCentred = 0x4000E0;

INSTANTIATE_TEST_SUITE_P(
    MidiInputRouter, InputRelease,
    ::testing::Values(
        ReleaseCase{"key | released", kKey, {}, {kKeyOff}},
        ReleaseCase{"key | note-off", kKey, {0x80, 60, 64}, {}},
        ReleaseCase{"key | note-on at velocity 0", kKey, {0x90, 60, 0}, {}},
        ReleaseCase{"key | all sound off", kKey, {0xB0, 120, 0}, {}},
        ReleaseCase{"key | all notes off", kKey, {0xB0, 123, 0}, {}},
        ReleaseCase{"key | mono mode, which is an all notes off too", kKey, {0xB0, 126, 1}, {}},
        ReleaseCase{"key | reset all controllers leaves keys down", kKey, {0xB0, 121, 0}, {kKeyOff}},
        ReleaseCase{"key | all notes off on another channel", kKey, {0xB1, 123, 0}, {kKeyOff}},
        ReleaseCase{"key on channel 13 | all notes off there", {0x9D, 60, 100}, {0xBD, 123, 0}, {}},

        ReleaseCase{"sustain at 64 | released", kSustained, {}, {kSustainUp}},
        ReleaseCase{"sustain | let up at 63", kSustained, {0xB0, 64, 63}, {}},
        ReleaseCase{"sustain | moved within down, 64 to 127", kSustained, {0xB0, 64, 127}, {kSustainUp}},
        ReleaseCase{"sustain | reset all controllers", kSustained, {0xB0, 121, 0}, {}},
        ReleaseCase{"sustain | all notes off keeps the pedal", kSustained, {0xB0, 123, 0}, {kSustainUp}},
        ReleaseCase{"sustain | all sound off keeps the pedal", kSustained, {0xB0, 120, 0}, {kSustainUp}},
        ReleaseCase{"sustain at 63 is up", {0xB0, 64, 63, 0x90, 60, 100, 0x80, 60, 0}, {}, {}},

        ReleaseCase{"sostenuto at 64 | released", kSostenuto, {}, {kSostenutoUp}},
        ReleaseCase{"sostenuto with the key still down | released", {0x90, 60, 100, 0xB0, 66, 64}, {},
                    {kKeyOff, kSostenutoUp}},
        ReleaseCase{"sostenuto | let up at 63", kSostenuto, {0xB0, 66, 63}, {}},
        ReleaseCase{"sostenuto | reset all controllers", kSostenuto, {0xB0, 121, 0}, {}},
        ReleaseCase{"sostenuto | all notes off keeps the pedal", kSostenuto, {0xB0, 123, 0}, {kSostenutoUp}},
        ReleaseCase{"sostenuto | all sound off", kSostenuto, {0xB0, 120, 0}, {kSostenutoUp}},
        ReleaseCase{"sostenuto at 63 is up", {0x90, 60, 100, 0xB0, 66, 63, 0x80, 60, 0}, {}, {}},

        ReleaseCase{"soft at 64 | released", kSoft, {}, {kKeyOff, kSoftUp}},
        ReleaseCase{"soft | let up at 63", kSoft, {0xB0, 67, 63}, {kKeyOff}},
        ReleaseCase{"soft | reset all controllers", kSoft, {0xB0, 121, 0}, {kKeyOff}},
        ReleaseCase{"soft | all notes off", kSoft, {0xB0, 123, 0}, {kSoftUp}},
        ReleaseCase{"soft at 63 is up", {0xB0, 67, 63}, {}, {}},

        ReleaseCase{"bend | released", kBent, {}, {kBendCentred}},
        ReleaseCase{"bend | centred by the source", kBent, {0xE0, 0x00, 0x40}, {}},
        ReleaseCase{"bend | reset all controllers", kBent, {0xB0, 121, 0}, {}},
        ReleaseCase{"bend | all notes off keeps it", kBent, {0xB0, 123, 0}, {kBendCentred}},
        ReleaseCase{"bend at the top of its range", {0xE0, 0x7F, 0x7F}, {}, {kBendCentred}},

        // Everything at once on one channel: keys first, then the pedals,
        // then the bend.
        ReleaseCase{"all of them on channel 5 | released",
                    {0x95, 60, 100, 0xB5, 66, 127, 0x95, 62, 100, 0x85, 62, 0, 0xB5, 64, 100, 0xB5, 67, 127,
                     0xE5, 0x00, 0x20},
                    {}, {0x3C85, 0x40B5, 0x42B5, 0x43B5, 0x4000E5}},
        ReleaseCase{"sustain and sostenuto | reset all controllers, then a key",
                    kSustained + Bytes{0xB0, 66, 64}, {0xB0, 121, 0, 0x90, 62, 90}, {0x3E80}}));

// The output's lock is held by another thread (a device being opened on the
// GUI thread): the input thread queues and goes on; everything arrives, in
// order, once the lock is free.
TEST(MidiInputRouter, InputNeverWaitsForABusyOutput)
{
    std::mutex deviceLock;
    std::vector<std::uint32_t> out;
    MidiInputRouter router([&](std::uint32_t m) {
        const std::lock_guard lock(deviceLock);
        out.push_back(m);
    });
    MidiInputRouter::Source source(router);

    std::unique_lock opening(deviceLock);
    const auto started = std::chrono::steady_clock::now();
    std::thread input([&] {
        for (int i = 0; i < 1000; ++i) {
            const Bytes bytes{static_cast<std::uint8_t>(i % 2 ? 0x80 : 0x90), static_cast<std::uint8_t>(i / 2 % 128), 100};
            router.receive(source, bytes.data(), bytes.size());
        }
    });
    input.join();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    opening.unlock();

    router.deliver();
    const std::lock_guard lock(deviceLock);
    ASSERT_EQ(out.size(), 1000u);
    EXPECT_EQ(out.front(), 0x640090u);
    EXPECT_EQ(out.back(), 0x647380u);  // the 1000th: note-off of note 115
    EXPECT_EQ(source.dropped(), 0u);
}

// More than the queue holds while the output is stuck: the rest is dropped
// and counted, never waited for, and what did reach the output is what a
// release undoes.
TEST(MidiInputRouter, AFullQueueDropsAndReleaseUndoesWhatWasDelivered)
{
    std::mutex deviceLock;
    std::vector<std::uint32_t> out;
    MidiInputRouter router([&](std::uint32_t m) {
        const std::lock_guard lock(deviceLock);
        out.push_back(m);
    });
    MidiInputRouter::Source source(router);
    test::MidiReceiverModel receiver;
    {
        const std::lock_guard opening(deviceLock);
        for (std::size_t i = 0; i < MidiInputRouter::kQueueSize + 100; ++i) {
            const Bytes on{0x90, static_cast<std::uint8_t>(i % 128), 100};
            router.receive(source, on.data(), on.size());
        }
    }
    router.release(source);
    const std::lock_guard lock(deviceLock);
    // The router's thread may have taken one before it met the lock.
    EXPECT_GE(source.dropped(), 99u);
    for (const std::uint32_t m : out)
        receiver.receive(m);
    EXPECT_EQ(receiver.leftOver(), "");
}

// The ends a full queue dropped are made good once it has room again, while
// the source stays connected: a key let go, a pedal let up, a bend centred
// during the flood do not leave a note sounding, a pedal down or a pitch off.
TEST(MidiInputRouter, WhatAFullQueueDroppedIsEndedOnceThereIsRoom)
{
    std::mutex deviceLock;
    std::vector<std::uint32_t> out;
    MidiInputRouter router([&](std::uint32_t m) {
        const std::lock_guard lock(deviceLock);
        out.push_back(m);
    });
    MidiInputRouter::Source source(router);
    const auto send = [&](const Bytes& bytes) { router.receive(source, bytes.data(), bytes.size()); };
    // The pedals put down at exactly 64, the least that is down.
    send({0x90, 60, 100, 0x91, 62, 100, 0xB1, 64, 64, 0xB2, 66, 64, 0xE3, 0x00, 0x30});
    router.deliver();
    {
        const std::lock_guard opening(deviceLock);
        for (std::size_t i = 0; i < MidiInputRouter::kQueueSize + 10; ++i)
            send({0xB5, 7, static_cast<std::uint8_t>(i % 128)});
        // All dropped: the queue is full.
        send({0x80, 60, 0, 0x91, 62, 0, 0xB1, 64, 0, 0xB2, 66, 0, 0xE3, 0x00, 0x40});
    }
    router.deliver();
    // Room again: the next bytes from the source, even an active sensing
    // that passes nothing on, bring what was dropped up to date.
    send({0xFE});
    router.deliver();
    EXPECT_GE(source.dropped(), 5u + 9u);  // the router's thread may have taken one filler
    test::MidiReceiverModel receiver;
    const std::lock_guard lock(deviceLock);
    for (const std::uint32_t m : out)
        receiver.receive(m);
    EXPECT_EQ(receiver.leftOver(), "");
    EXPECT_FALSE(source.holds(0, 60));
    EXPECT_FALSE(source.sustaining(1));
    EXPECT_FALSE(source.sostenuto(2));
}

// A flood wakes the window once; it is woken again only after it looked.
TEST(MidiInputRouter, DisplayChangeIsSignalledOncePerLook)
{
    Routed r;
    std::atomic<int> wakes{0};
    r.router.setDisplayChanged([&] { ++wakes; });
    MidiInputRouter::Source source(r.router);
    for (int i = 0; i < 1000; ++i) {
        const Bytes on{0x90, static_cast<std::uint8_t>(48 + i % 36), 100, 0x99, 38, 127, 0xC0, 5};
        const Bytes off{0x80, static_cast<std::uint8_t>(48 + i % 36), 0};
        r.router.receive(source, on.data(), on.size());
        r.router.receive(source, off.data(), off.size());
    }
    r.router.deliver();
    EXPECT_EQ(wakes, 1);
    const MidiInputDisplay shown = r.router.snapshot();
    EXPECT_EQ(shown.padHits[38], 1000u);
    // Each key was struck and let go before the look, and is seen struck.
    EXPECT_EQ(shown.keyStrikes[0], 28u);
    EXPECT_EQ(shown.keyStrikes[35], 27u);
    EXPECT_EQ(shown.programChanges, 1000u);
    EXPECT_TRUE(shown.keysHeld.none());

    // Channel messages that show nothing (a bend, a controller) wake nobody.
    const Bytes quiet{0xE0, 0, 64, 0xB0, 7, 100, 0x91, 60, 100};
    r.router.receive(source, quiet.data(), quiet.size());
    r.router.deliver();
    EXPECT_EQ(wakes, 1);
    const Bytes key{0x90, 60, 100};
    r.router.receive(source, key.data(), key.size());
    r.router.deliver();
    EXPECT_EQ(wakes, 2);
}

} // namespace
} // namespace zembrak

namespace zembrak {
namespace {

// Each message reaches the output with the time it was played, however late
// the router passes it on: a run played 10 ms apart while the output was
// held up (an output opening) keeps its spacing; one received without a
// time is stamped when it arrives, not when it is passed on.
TEST(RouterTimes, PlayedTimesSurviveAStall)
{
    std::mutex held;
    std::mutex outMutex;
    std::vector<std::pair<std::uint32_t, std::int64_t>> out;
    MidiInputRouter router([&](std::uint32_t m, std::int64_t playedUs) {
        const std::lock_guard lock(held);
        const std::lock_guard outLock(outMutex);
        out.emplace_back(m, playedUs);
    });
    MidiInputRouter::Source source(router);
    std::unique_lock stall(held);
    const std::vector<std::uint8_t> chord{0x90, 60, 100, 64, 100, 67, 100};  // running status: three notes
    router.receive(source, chord.data(), 3, 1'000'000);
    router.receive(source, chord.data() + 3, 2, 1'010'000);
    router.receive(source, chord.data() + 5, 2, 1'020'000);
    const auto arrived = std::chrono::steady_clock::now();
    const std::vector<std::uint8_t> untimed{0x80, 60, 0};
    router.receive(source, untimed.data(), untimed.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stall.unlock();
    router.deliver();
    const std::lock_guard outLock(outMutex);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], std::make_pair(0x643C90u, std::int64_t{1'000'000}));
    EXPECT_EQ(out[1], std::make_pair(0x644090u, std::int64_t{1'010'000}));
    EXPECT_EQ(out[2], std::make_pair(0x644390u, std::int64_t{1'020'000}));
    // Stamped on arrival (the monotonic clock, as steady_clock is here),
    // 50 ms before it was passed on.
    const auto arrivedUs
        = std::chrono::duration_cast<std::chrono::microseconds>(arrived.time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(out[3].second), static_cast<double>(arrivedUs), 20'000.0);
}

} // namespace
} // namespace zembrak

namespace zembrak {
namespace {

// Events lost on the way (an ALSA input overflow) may have been a key's or a
// pedal's end: everything the source holds is ended, and it plays on.
TEST(MidiInputRouter, WhatASourceHoldsIsEndedWhenSomeOfItWasLost)
{
    Routed r;
    MidiInputRouter::Source source(r.router);
    const Bytes held{0x90, 60, 100, 0x91, 62, 100, 0xB1, 64, 64, 0xE3, 0x00, 0x30};
    r.router.receive(source, held.data(), held.size());
    r.router.lost(source);
    const Bytes after{0x90, 67, 100, 0x80, 67, 0};
    r.router.receive(source, after.data(), after.size());
    r.router.deliver();
    test::MidiReceiverModel receiver;
    for (const std::uint32_t m : r.out)
        receiver.receive(m);
    EXPECT_EQ(receiver.leftOver(), "");
    EXPECT_FALSE(source.holds(0, 60));
    EXPECT_FALSE(source.sustaining(1));
    EXPECT_FALSE(source.bent(3));
    EXPECT_EQ(r.out.back(), 0x4380u) << "it plays on";
}

} // namespace
} // namespace zembrak
