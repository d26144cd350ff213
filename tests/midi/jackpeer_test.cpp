// The whole way out to another JACK client (the test's JACK peer): an
// instrument pick and a key arrive as exact bytes, through the chosen port.
#include "audio/fluidsynthengine.h"
#include "doubles/jackpeer.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/devicemenu.h"
#include "midi/rtmidioutputs.h"
#include "midi/systemmidioutput.h"
#include "midi/vbmidi.h"

#include <gtest/gtest.h>

namespace zembrak {
namespace {

using test::JackPeer;
using Message = JackPeer::Message;

FluidSynthEngine::Config silentSynthesiser()
{
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    return config;
}

// The device menu's entry for the peer's input, or -1.
int entryNamed(const DeviceMenu& menu, const std::string& name)
{
    const auto& entries = menu.entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].caption == name)
            return static_cast<int>(i);
    return -1;
}

// The whole way out of the program to another JACK client: the device list
// names the peer, the port opens it by its menu number, and an instrument
// pick and a key press arrive there as exactly these bytes.
TEST(JackPeer, PickAndKeyArriveExactlyThroughTheChosenPort)
{
    // 21 ms cycles: the dump client, not real-time, is late less often.
    JackPeer peer(1024);  // outlives every JACK client below
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;

    FluidSynthEngine synthesiser(silentSynthesiser());
    RtMidiOutputs ports({RtMidiOutputs::Api::Jack});
    SystemMidiOutput output(synthesiser, ports);
    test::ScriptedMessageBoxes boxes;
    VBMIDI port(output, boxes);

    DeviceMenu menu;
    port.midiDeviceId = menu.fill(output, port.midiDeviceId);
    const int entry = entryNamed(menu, JackPeer::kDumpPort);
    ASSERT_GE(entry, 2) << "entries 0 and 1 are the built-in synthesiser";

    port.midiDeviceId = menu.choose(entry);
    port.OpenMidiOut();
    ASSERT_EQ(port.lastMidiResult, 0) << (boxes.shown.empty() ? "" : boxes.shown[0].informative);

    port.SetInstrument(0, 40);  // Violin
    port.NoteOn(0, 48, 127);
    port.NoteOff(0, 48);
    const std::vector<Message> expected{"b0 00 00", "b0 20 00", "c0 28", "90 30 7f", "80 30 00"};
    EXPECT_EQ(peer.received(expected.size()), expected) << peer.rawOutput() << "\nCycles the dump client was late: " << peer.dumpLateCycles();

    // Nothing goes out once the port is closed.
    port.CloseMidiOut();
    port.NoteOn(0, 50, 127);
    EXPECT_EQ(peer.received(expected.size() + 1, std::chrono::milliseconds(300)), expected);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace zembrak
