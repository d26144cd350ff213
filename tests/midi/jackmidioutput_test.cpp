// The JACK output: nothing sent in the first cycles after it opens is lost,
// whatever the machine's load, and what is sent just before closing still
// goes out.
#include "doubles/jackpeer.h"
#include "midi/jackmidioutput.h"
#include "midi/rtmidioutputs.h"

#include <gtest/gtest.h>
#include <jack/jack.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace zembrak {
namespace {

using test::JackPeer;
using Message = JackPeer::Message;

TEST(CarryingGate, OpensAfterWholeCyclesConnectedInARowAndStaysOpen)
{
    struct Case {
        const char* name;
        std::vector<bool> connected;  // one a cycle
        std::vector<bool> sends;
    };
    const std::vector<Case> cases{
        {"never connected", {false, false, false, false}, {false, false, false, false}},
        {"connected from the first cycle", {true, true, true, true}, {false, false, true, true}},
        {"a break starts the count again", {true, true, false, true, true, true}, {false, false, false, false, false, true}},
        {"a port gone once carrying swallows, not holds", {true, true, true, false, false}, {false, false, true, true, true}},
    };
    for (const auto& c : cases) {
        CarryingGate gate;
        std::vector<bool> sends;
        for (const bool connected : c.connected)
            sends.push_back(gate.cycle(connected));
        EXPECT_EQ(sends, c.sends) << c.name;
    }
}

// Control changes with values 0, 1, 2...: each arrival's place is its value.
std::vector<Message> volumes(int count)
{
    std::vector<Message> out;
    char text[16];
    for (int value = 0; value < count; ++value) {
        std::snprintf(text, sizeof text, "b0 07 %02x", value);
        out.emplace_back(text);
    }
    return out;
}

// A burst sent the moment the port opens, and closed as soon as it is sent:
// all of it arrives, in order. RtMidi's own JACK output wrote it into the
// cycles before its new connection carried, and lost the first of it (seen
// with both cores busy); and it was cut off when the port closed at once.
TEST(JackMidiOutput, ABurstSentAtOpeningAndClosedAtOnceArrivesWholeInOrder)
{
    // 21 ms cycles: the dump client, not real-time, is late less often.
    JackPeer peer(1024);  // outlives every JACK client below
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;

    RtMidiOutputs ports({RtMidiOutputs::Api::Jack});
    const auto names = ports.list();
    const auto entry = std::find(names.begin(), names.end(), JackPeer::kDumpPort);
    ASSERT_NE(entry, names.end());

    // jack_midi_dump takes fewer than a hundred messages a cycle.
    constexpr int kBurst = 64;
    {
        std::string error;
        auto output = ports.open(static_cast<std::size_t>(entry - names.begin()), error);
        ASSERT_TRUE(output) << error;
        for (const auto& message : volumes(kBurst)) {
            unsigned a = 0, b = 0, c = 0;
            std::sscanf(message.c_str(), "%x %x %x", &a, &b, &c);
            const std::uint8_t bytes[]{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                       static_cast<std::uint8_t>(c)};
            output->send(bytes, 3);
        }
    }
    EXPECT_EQ(peer.received(kBurst), volumes(kBurst)) << peer.rawOutput() << "\nCycles the dump client was late: " << peer.dumpLateCycles();
}

// A port whose connection was cut before it ever carried: what is played
// into it is not held for whoever connects later, and closing it does not
// wait for a cycle that would never carry.
TEST(JackMidiOutput, WhatIsPlayedIntoAPortConnectedToNothingIsNotHeldForLater)
{
    JackPeer peer(1024);  // outlives every JACK client below
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;

    jack_client_t* patchbay = jack_client_open("patchbay", JackNoStartServer, nullptr);
    ASSERT_TRUE(patchbay);
    std::string error;
    auto output = JackMidiOutput::open("held", "out", JackPeer::kDumpPort, error);
    ASSERT_TRUE(output) << error;
    ASSERT_EQ(jack_disconnect(patchbay, "held:out", JackPeer::kDumpPort), 0);

    const std::uint8_t noteOn[]{0x90, 0x3c, 0x64};
    output->send(noteOn, 3);
    std::this_thread::sleep_for(std::chrono::microseconds(JackMidiOutput::kStaleMicroseconds) * 2);
    ASSERT_EQ(jack_connect(patchbay, "held:out", JackPeer::kDumpPort), 0);
    const std::uint8_t marker[]{0xb0, 0x07, 0x11};
    output->send(marker, 3);
    EXPECT_EQ(peer.received(1), std::vector<Message>{"b0 07 11"}) << peer.rawOutput();

    output.reset();

    // Cut before it ever carried, with something waiting: nothing can carry
    // it, so closing returns without the wait meant for a live connection
    // (half a second, the most a device change may stall the window).
    output = JackMidiOutput::open("held", "out", JackPeer::kDumpPort, error);
    ASSERT_TRUE(output) << error;
    ASSERT_EQ(jack_disconnect(patchbay, "held:out", JackPeer::kDumpPort), 0);
    output->send(noteOn, 3);
    const auto closing = std::chrono::steady_clock::now();
    output.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::milliseconds(400));
    jack_client_close(patchbay);
}

} // namespace
} // namespace zembrak
