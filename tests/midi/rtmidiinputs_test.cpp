// MIDI input through RtMidi: no MIDI system, and on a JACK server of the
// test's own the program's port, sources from the menu and notes released.
#include "doubles/jackmidisender.h"
#include "doubles/jackpeer.h"
#include "midi/midiinputrouter.h"
#include "midi/rtmidiinputs.h"
#include "midi/rtmidioutputs.h"

#include <gtest/gtest.h>
#include <jack/jack.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace zembrak {
namespace {

using namespace std::chrono_literals;
using test::JackMidiSender;
using test::JackPeer;

// The router's output, kept from whichever thread calls it.
struct Output {
    std::mutex mutex;
    std::vector<std::uint32_t> messages;
    MidiInputRouter router{[this](std::uint32_t m) {
        const std::lock_guard lock(mutex);
        messages.push_back(m);
    }};

    std::vector<std::uint32_t> waitFor(std::size_t count, std::chrono::milliseconds timeout = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            {
                const std::lock_guard lock(mutex);
                if (messages.size() >= count || std::chrono::steady_clock::now() > deadline)
                    return messages;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    std::size_t count()
    {
        const std::lock_guard lock(mutex);
        return messages.size();
    }
    // Waits until the sender's new connection carries messages, then
    // forgets what came.
    bool connected(JackMidiSender& sender)
    {
        const bool heard = sender.waitUntilHeard([this] { return count() > 0; });
        std::this_thread::sleep_for(50ms);
        clear();
        return heard;
    }
    void clear()
    {
        const std::lock_guard lock(mutex);
        messages.clear();
    }
};

// Undoes every connection of a port from a client of its own, as a patchbay
// or jack_disconnect would; both ports stay.
bool disconnectAsAPatchbay(const std::string& portName)
{
    jack_status_t status{};
    jack_client_t* patchbay = jack_client_open("patchbay", JackNoStartServer, &status);
    if (!patchbay)
        return false;
    int undone = 0;
    if (const jack_port_t* port = jack_port_by_name(patchbay, portName.c_str()))
        if (const char** others = jack_port_get_all_connections(patchbay, port)) {
            for (const char** other = others; *other; ++other)
                undone += jack_disconnect(patchbay, portName.c_str(), *other) == 0;
            jack_free(others);
        }
    jack_client_close(patchbay);
    return undone > 0;
}

bool listed(const std::vector<MidiInputPorts::Source>& sources, const std::string& name, bool connected)
{
    return std::any_of(sources.begin(), sources.end(),
                       [&](const auto& s) { return s.name == name && s.connected == connected; });
}

// Without a JACK server and without an ALSA sequencer there is no input, at
// once and without a word; nothing is listed and connecting says why.
TEST(RtMidiInputs, NoMidiSystemMeansNoInputAndNoWait)
{
    test::ScopedEnvironmentVariable server("JACK_DEFAULT_SERVER", "zembrak-no-such-server-" + std::to_string(::getpid()));
    Output output;
    RtMidiInputs inputs;
    const auto before = std::chrono::steady_clock::now();
    inputs.start(output.router);
    const auto took = std::chrono::steady_clock::now() - before;
    if (::access("/dev/snd/seq", R_OK | W_OK) == 0)
        GTEST_SKIP() << "this machine has an ALSA sequencer; the input opens there";
    EXPECT_TRUE(inputs.openApis().empty());
    EXPECT_LT(took, 3s) << "a missing server must not be waited for";
    EXPECT_TRUE(inputs.sources().empty());
    std::string error;
    EXPECT_FALSE(inputs.connect("anything:out", error));
    EXPECT_FALSE(error.empty());
    inputs.stop();
}

class JackInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string whyNot = peer.start(); !whyNot.empty())
            GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;
    }

    JackPeer peer;  // outlives every client below
};

TEST_F(JackInput, OwnPortIsOpenAndOthersCanPlayIntoIt)
{
    Output output;
    RtMidiInputs inputs({RtMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    ASSERT_EQ(inputs.openApis(), std::vector<RtMidiInputs::Api>{RtMidiInputs::Api::Jack});

    // Other programs see "Zembrak:Zembrak" among the MIDI inputs; Zembrak
    // lists none of its own ports as a source.
    std::string error;
    JackMidiSender sender("patched", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(sender.connectTo("Zembrak:Zembrak"));
    ASSERT_TRUE(output.connected(sender));
    for (const auto& source : inputs.sources())
        EXPECT_EQ(source.name.rfind("Zembrak", 0), std::string::npos) << source.name;

    sender.send({0x90, 60, 100});
    sender.send({0x90, 64, 100});
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x643C90, 0x644090}));
    EXPECT_EQ(output.router.snapshot().keysHeld.count(), 2u);

    // The sender goes away holding both: the shared port's notes are released.
    output.clear();
    { JackMidiSender gone = std::move(sender); }
    auto released = output.waitFor(2);
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<std::uint32_t>{0x3C80, 0x4080}));
    EXPECT_TRUE(output.router.snapshot().keysHeld.none());
}

TEST_F(JackInput, SourceConnectedFromTheMenuPlaysAndIsReleasedWhenItGoes)
{
    Output output;
    RtMidiInputs inputs({RtMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    std::string error;
    auto keyboard = std::make_unique<JackMidiSender>("keyboard", "out", error);
    ASSERT_TRUE(error.empty()) << error;

    // It is not physical, so it is listed but not connected by itself.
    ASSERT_TRUE(listed(inputs.sources(), "keyboard:out", false));
    ASSERT_TRUE(inputs.connect("keyboard:out", error)) << error;
    EXPECT_TRUE(listed(inputs.sources(), "keyboard:out", true));
    EXPECT_TRUE(inputs.connect("keyboard:out", error)) << "connecting twice is connected once";
    ASSERT_TRUE(output.connected(*keyboard));

    keyboard->send({0x90, 48, 100});
    keyboard->send({0x90, 52, 100});
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x643090, 0x643490}));

    // Disconnected from the menu: its notes end, and nothing more arrives.
    output.clear();
    inputs.disconnect("keyboard:out");
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x3080, 0x3480}));
    EXPECT_TRUE(listed(inputs.sources(), "keyboard:out", false));
    keyboard->send({0x90, 55, 100});
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(output.waitFor(3, 100ms).size(), 2u);

    // Connected again, a chord under the pedal; then the program goes away.
    ASSERT_TRUE(inputs.connect("keyboard:out", error)) << error;
    ASSERT_TRUE(output.connected(*keyboard));
    keyboard->send({0xB0, 64, 127});
    keyboard->send({0x90, 60, 90});
    keyboard->send({0x90, 67, 90});
    ASSERT_EQ(output.waitFor(3).size(), 3u);
    output.clear();
    keyboard.reset();
    EXPECT_EQ(output.waitFor(3), (std::vector<std::uint32_t>{0x3C80, 0x4380, 0x40B0}));
    EXPECT_FALSE(listed(inputs.sources(), "keyboard:out", true));
    EXPECT_FALSE(listed(inputs.sources(), "keyboard:out", false));
    EXPECT_FALSE(inputs.connect("keyboard:out", error));
    EXPECT_NE(error.find("keyboard:out"), std::string::npos) << error;
}

TEST_F(JackInput, ConnectionUndoneByAPatchbayReleasesItsNotes)
{
    Output output;
    RtMidiInputs inputs({RtMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    std::string error;
    JackMidiSender keyboard("keyboard", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(inputs.connect("keyboard:out", error)) << error;
    ASSERT_TRUE(output.connected(keyboard));
    keyboard.send({0x90, 48, 100});
    keyboard.send({0x90, 52, 100});
    ASSERT_EQ(output.waitFor(2).size(), 2u);

    // Connected from the menu, undone elsewhere: released, and no longer
    // ticked, while the keyboard stays listed.
    output.clear();
    ASSERT_TRUE(disconnectAsAPatchbay("keyboard:out"));
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x3080, 0x3480}));
    EXPECT_TRUE(listed(inputs.sources(), "keyboard:out", false));

    // A program that connected itself to the shared port, undone elsewhere.
    JackMidiSender patched("patched", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(patched.connectTo("Zembrak:Zembrak"));
    ASSERT_TRUE(output.connected(patched));
    std::this_thread::sleep_for(200ms);  // the watcher has seen it connected
    patched.send({0x90, 60, 100});
    ASSERT_EQ(output.waitFor(1).size(), 1u);
    output.clear();
    ASSERT_TRUE(disconnectAsAPatchbay("patched:out"));
    EXPECT_EQ(output.waitFor(1), (std::vector<std::uint32_t>{0x3C80}));
    EXPECT_TRUE(output.router.snapshot().keysHeld.none());
}

TEST_F(JackInput, StoppingReleasesWhatIsHeld)
{
    Output output;
    RtMidiInputs inputs({RtMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    std::string error;
    JackMidiSender keyboard("keyboard", "out", error);
    ASSERT_TRUE(inputs.connect("keyboard:out", error)) << error;
    ASSERT_TRUE(output.connected(keyboard));
    keyboard.send({0x91, 70, 100});
    ASSERT_EQ(output.waitFor(1).size(), 1u);
    inputs.stop();
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x644691, 0x4681}));
    EXPECT_TRUE(inputs.sources().empty());
}

// The outputs' list leaves out the program's own input ports: sending there
// would play every note back into the program.
TEST_F(JackInput, OwnInputIsNotOfferedAsAnOutput)
{
    Output output;
    RtMidiInputs inputs({RtMidiInputs::Api::Jack});
    inputs.start(output.router);
    ASSERT_FALSE(inputs.openApis().empty());
    RtMidiOutputs outputs({RtMidiOutputs::Api::Jack});
    const auto names = outputs.list();
    EXPECT_NE(std::find(names.begin(), names.end(), JackPeer::kDumpPort), names.end());
    for (const auto& name : names)
        EXPECT_EQ(name.rfind("Zembrak", 0), std::string::npos) << name;
}

} // namespace
} // namespace zembrak
