// The MIDI input router: what is passed on and shown, what a released source
// ends, and one display signal per look.
#include "midi/midiinputrouter.h"

#include <gtest/gtest.h>

#include <string>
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
    MidiInputRouter::Source source;
    for (const Bytes& chunk : c.chunks)
        r.router.receive(source, chunk.data(), chunk.size());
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
    MidiInputRouter::Source keyboard;
    MidiInputRouter::Source sequencer;
    const Bytes chord{0x90, 60, 100, 64, 100, 67, 100, 0xB0, 64, 127, 0x99, 36, 127};
    r.router.receive(keyboard, chord.data(), chord.size());
    const Bytes other{0x90, 60, 80, 0x91, 50, 80};
    r.router.receive(sequencer, other.data(), other.size());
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
    EXPECT_TRUE(r.out.empty());

    r.router.release(sequencer);
    EXPECT_EQ(r.out, (std::vector<std::uint32_t>{0x3C80, 0x3281}));
    EXPECT_TRUE(keysShown(r.router.snapshot()).empty());
}

TEST(MidiInputRouter, PedalLetUpByItsSourceIsNotLetUpAgain)
{
    Routed r;
    MidiInputRouter::Source keyboard;
    const Bytes pedal{0xB0, 64, 127, 0xB0, 64, 0};
    r.router.receive(keyboard, pedal.data(), pedal.size());
    r.out.clear();
    r.router.release(keyboard);
    EXPECT_TRUE(r.out.empty());
}

// A flood wakes the window once; it is woken again only after it looked.
TEST(MidiInputRouter, DisplayChangeIsSignalledOncePerLook)
{
    Routed r;
    int wakes = 0;
    r.router.setDisplayChanged([&] { ++wakes; });
    MidiInputRouter::Source source;
    for (int i = 0; i < 1000; ++i) {
        const Bytes on{0x90, static_cast<std::uint8_t>(48 + i % 36), 100, 0x99, 38, 127, 0xC0, 5};
        const Bytes off{0x80, static_cast<std::uint8_t>(48 + i % 36), 0};
        r.router.receive(source, on.data(), on.size());
        r.router.receive(source, off.data(), off.size());
    }
    EXPECT_EQ(wakes, 1);
    const MidiInputDisplay shown = r.router.snapshot();
    EXPECT_EQ(shown.padHits[38], 1000u);
    EXPECT_EQ(shown.programChanges, 1000u);
    EXPECT_TRUE(shown.keysHeld.none());

    // Channel messages that show nothing (a bend, a controller) wake nobody.
    const Bytes quiet{0xE0, 0, 64, 0xB0, 7, 100, 0x91, 60, 100};
    r.router.receive(source, quiet.data(), quiet.size());
    EXPECT_EQ(wakes, 1);
    const Bytes key{0x90, 60, 100};
    r.router.receive(source, key.data(), key.size());
    EXPECT_EQ(wakes, 2);
}

} // namespace
} // namespace zembrak
