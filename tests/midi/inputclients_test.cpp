// The pieces of the input clients that need no MIDI system: port names on
// JACK, the slot table shared with an input thread, and how an ALSA event
// becomes bytes from one source.
#include "midi/alsainputclient.h"
#include "midi/inputslots.h"
#include "midi/jackinputclient.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zembrak {
namespace {

using namespace std::chrono_literals;

struct PortNameCase {
    const char* what;
    std::string source;
    std::set<std::string> taken;
    std::size_t maxBytes;
    std::string name;
};

class JackPortName : public ::testing::TestWithParam<PortNameCase> {};

TEST_P(JackPortName, IsTheSourcesNameMadeFitAndUnique)
{
    const PortNameCase& c = GetParam();
    EXPECT_EQ(jackInputPortName(c.source, c.taken, c.maxBytes), c.name) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    InputClients, JackPortName,
    ::testing::Values(
        PortNameCase{"as it is", "keyboard:out", {}, 64, "keyboard:out"},
        PortNameCase{"a bridged name keeps its colons",
                     "Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1", {"Zembrak"}, 200,
                     "Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1"},
        PortNameCase{"control characters become spaces", "a\tb\nc\x7f", {}, 64, "a b c "},
        PortNameCase{"cut to fit", "abcdefghij", {}, 4, "abcd"},
        PortNameCase{"never inside a character", "ab\xC3\xA9\xC3\xA9", {}, 3, "ab"},
        PortNameCase{"a second of the same name", "synth:out", {"synth:out"}, 64, "synth:out #2"},
        PortNameCase{"a third", "synth:out", {"synth:out", "synth:out #2"}, 64, "synth:out #3"},
        PortNameCase{"the number fits too", "abcdefghij", {"abcdefgh"}, 8, "abcde #2"},
        PortNameCase{"an empty name", "", {}, 64, "source"}));

// The writer takes an entry back while the reader passes over the table
// without a break: once clear() answers, the reader never touches it again,
// so it can be freed (ThreadSanitizer and a use-after-free would both tell).
TEST(InputClients, ClearedSlotIsNoLongerReadOnceClearAnswers)
{
    struct Entry {
        std::atomic<int> reads{0};
    };
    InputSlots<Entry, 8> slots;
    std::atomic<bool> stop{false};
    std::atomic<long> passes{0};
    std::thread reader([&] {
        while (!stop) {
            slots.enter();
            for (std::size_t i = 0; i < 8; ++i)
                if (Entry* e = slots.at(i))
                    e->reads.fetch_add(1, std::memory_order_relaxed);
            slots.leave();
            ++passes;
        }
    });
    for (int round = 0; round < 200; ++round) {
        auto entry = std::make_unique<Entry>();
        const std::size_t slot = slots.put(entry.get());
        ASSERT_LT(slot, 8u);
        const long before = passes.load();
        while (passes.load() < before + 2)
            std::this_thread::yield();
        ASSERT_TRUE(slots.clear(slot));
        const int reads = entry->reads.load();
        entry.reset();  // freed while the reader keeps passing
        EXPECT_GT(reads, 0);
    }
    stop = true;
    reader.join();
}

TEST(InputClients, SlotTableSaysWhenFullAndWhenItsReaderIsStuck)
{
    int entries[3];
    InputSlots<int, 2> slots;
    EXPECT_EQ(slots.put(&entries[0]), 0u);
    EXPECT_EQ(slots.put(&entries[1]), 1u);
    EXPECT_EQ(slots.put(&entries[2]), 2u) << "full";
    EXPECT_TRUE(slots.clear(0)) << "no reader inside a pass";
    EXPECT_EQ(slots.put(&entries[2]), 0u) << "a freed slot is used again";
    slots.enter();  // a reader that never leaves
    EXPECT_FALSE(slots.clear(1, 20ms));
    EXPECT_EQ(slots.at(1), nullptr) << "emptied all the same";
}

snd_seq_event_t event(int client, int port)
{
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    ev.source.client = static_cast<unsigned char>(client);
    ev.source.port = static_cast<unsigned char>(port);
    return ev;
}

// A source unplugged while the input thread does not answer (its drain timed
// out) leaves no slot behind: the keyboard plugged in again at the same
// address is routed to its new source, not the old one, and taking that one
// out frees only its own entry, never the old one under the reader (run
// under AddressSanitizer, which tells a use after free).
TEST(InputClients, TimedOutDrainLeavesNoSlotAndTheSameAddressAddedAgainIsItsOwn)
{
    MidiInputRouter router([](std::uint32_t) {});
    MidiInputRouter::Source unplugged(router);
    MidiInputRouter::Source pluggedAgain(router);
    std::atomic<bool> drainAnswers{false};
    AlsaSourceTable table([&] { return drainAnswers.load(); });

    // The input thread: every pass looks the keyboard's events up, as its
    // reading loop does, and reads the entry it finds.
    const snd_seq_event_t fromKeyboard = event(24, 0);
    std::atomic<MidiInputRouter::Source*> routedTo{nullptr};
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop) {
            table.slots().enter();
            const AlsaSource* source = alsaSourceOf(table.slots(), fromKeyboard);
            routedTo = source ? source->state : nullptr;
            table.slots().leave();
        }
    });
    const auto routedWithin = [&](MidiInputRouter::Source* expected) {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (routedTo.load() != expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return routedTo.load() == expected;
    };

    ASSERT_TRUE(table.add(24, 0, unplugged));
    EXPECT_TRUE(routedWithin(&unplugged));

    EXPECT_FALSE(table.remove(24, 0)) << "the drain did not answer: the entry is kept";
    EXPECT_EQ(alsaSourceOf(table.slots(), fromKeyboard), nullptr) << "and its slot emptied";
    EXPECT_TRUE(routedWithin(nullptr));

    ASSERT_TRUE(table.add(24, 0, pluggedAgain));
    EXPECT_TRUE(routedWithin(&pluggedAgain));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(routedTo.load(), &pluggedAgain) << "never the old source";

    drainAnswers = true;
    EXPECT_TRUE(table.remove(24, 0));
    EXPECT_EQ(alsaSourceOf(table.slots(), fromKeyboard), nullptr);
    EXPECT_TRUE(routedWithin(nullptr));
    EXPECT_TRUE(table.remove(24, 0)) << "nothing left at that address";

    stop = true;
    reader.join();
}

// Senders are told apart by client and port; one not in the table is
// somebody connected from elsewhere.
TEST(InputClients, AlsaEventGoesToTheSourceOfItsSender)
{
    AlsaSourceSlots slots;
    AlsaSource keyboard{20, 0, nullptr, nullptr};
    AlsaSource secondPort{20, 1, nullptr, nullptr};
    AlsaSource program{129, 0, nullptr, nullptr};
    for (AlsaSource* s : {&keyboard, &secondPort, &program})
        slots.put(s);
    struct Case {
        int client, port;
        AlsaSource* source;
    };
    for (const Case c : {Case{20, 0, &keyboard}, Case{20, 1, &secondPort}, Case{129, 0, &program},
                         Case{129, 1, nullptr}, Case{0, 1, nullptr}, Case{21, 0, nullptr}})
        EXPECT_EQ(alsaSourceOf(slots, event(c.client, c.port)), c.source) << c.client << ":" << c.port;
    slots.clear(slots.find(&secondPort));
    EXPECT_EQ(alsaSourceOf(slots, event(20, 1)), nullptr) << "disconnected: no longer its own";
}

struct EventCase {
    const char* what;
    snd_seq_event_t ev;
    std::vector<std::uint8_t> bytes;
};

EventCase noteOn(const char* what, int channel, int note, int velocity, std::vector<std::uint8_t> bytes)
{
    EventCase c{what, event(20, 0), std::move(bytes)};
    snd_seq_ev_set_noteon(&c.ev, channel, note, velocity);
    return c;
}

EventCase withEvent(const char* what, std::vector<std::uint8_t> bytes, void (*set)(snd_seq_event_t&))
{
    EventCase c{what, event(20, 0), std::move(bytes)};
    set(c.ev);
    return c;
}

TEST(InputClients, AlsaEventsBecomeWholeMessages)
{
    snd_midi_event_t* decoder = nullptr;
    ASSERT_GE(snd_midi_event_new(16, &decoder), 0);
    snd_midi_event_no_status(decoder, 1);
    static std::uint8_t sysex[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    const std::vector<EventCase> cases{
        noteOn("note on", 0, 60, 100, {0x90, 60, 100}),
        noteOn("the same again keeps its status byte", 0, 60, 100, {0x90, 60, 100}),
        noteOn("velocity 0 as it came", 3, 60, 0, {0x93, 60, 0}),
        withEvent("note off", {0x81, 64, 0}, [](snd_seq_event_t& e) { snd_seq_ev_set_noteoff(&e, 1, 64, 0); }),
        withEvent("sustain", {0xB0, 64, 127},
                  [](snd_seq_event_t& e) { snd_seq_ev_set_controller(&e, 0, 64, 127); }),
        withEvent("program", {0xC9, 5}, [](snd_seq_event_t& e) { snd_seq_ev_set_pgmchange(&e, 9, 5); }),
        withEvent("pitch bend up", {0xE0, 0x7F, 0x7F},
                  [](snd_seq_event_t& e) { snd_seq_ev_set_pitchbend(&e, 0, 8191); }),
        withEvent("pitch bend centre", {0xE0, 0x00, 0x40},
                  [](snd_seq_event_t& e) { snd_seq_ev_set_pitchbend(&e, 0, 0); }),
        withEvent("channel pressure", {0xD2, 80}, [](snd_seq_event_t& e) { snd_seq_ev_set_chanpress(&e, 2, 80); }),
        withEvent("key pressure", {0xA0, 60, 80},
                  [](snd_seq_event_t& e) { snd_seq_ev_set_keypress(&e, 0, 60, 80); }),
        withEvent("system exclusive: dropped", {},
                  [](snd_seq_event_t& e) { snd_seq_ev_set_sysex(&e, sizeof sysex, sysex); }),
        withEvent("a subscription notice: nothing", {},
                  [](snd_seq_event_t& e) { e.type = SND_SEQ_EVENT_PORT_SUBSCRIBED; }),
        withEvent("a client gone: nothing", {}, [](snd_seq_event_t& e) { e.type = SND_SEQ_EVENT_CLIENT_EXIT; }),
    };
    for (const EventCase& c : cases) {
        std::uint8_t out[16];
        const std::size_t size = alsaEventBytes(decoder, c.ev, out, sizeof out);
        EXPECT_EQ(std::vector<std::uint8_t>(out, out + size), c.bytes) << c.what;
    }
    // A message longer than the room given is dropped whole, never cut.
    snd_seq_event_t ev = event(20, 0);
    snd_seq_ev_set_noteon(&ev, 0, 60, 100);
    std::uint8_t small[2];
    EXPECT_EQ(alsaEventBytes(decoder, ev, small, sizeof small), 0u);
    EXPECT_EQ(alsaEventBytes(nullptr, ev, small, sizeof small), 0u);
    snd_midi_event_free(decoder);
}

} // namespace
} // namespace zembrak
