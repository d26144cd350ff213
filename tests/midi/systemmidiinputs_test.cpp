// MIDI input through RtMidi: no MIDI system, and on a JACK server of the
// test's own the program's port, sources from the menu and notes released.
#include "doubles/jackbridge.h"
#include "doubles/jackmidisender.h"
#include "doubles/jackpeer.h"
#include "midi/midiinputrouter.h"
#include "midi/systemmidiinputs.h"

#include "bridgenames.h"
#include "midi/rtmidioutputs.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace zembrak {
namespace {

using namespace std::chrono_literals;
using test::JackBridge;
using test::JackMidiSender;
using test::JackPeer;

// What came but the volume a test sends until its sender is heard: on a busy
// machine the last of those can come after the test has cleared the output.
std::vector<std::uint32_t> withoutWarmUp(std::vector<std::uint32_t> messages)
{
    std::erase(messages, 0x6407BFu);
    return messages;
}

// The router's output, kept from whichever thread calls it.
struct Output {
    std::mutex mutex;
    std::vector<std::uint32_t> messages;
    std::chrono::steady_clock::time_point last;  // when the last message came
    MidiInputRouter router{[this](std::uint32_t m) {
        const std::lock_guard lock(mutex);
        messages.push_back(m);
        last = std::chrono::steady_clock::now();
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

// A JACK program's port as the source menu knows it.
const std::string kKeyboard = "jack:keyboard:out";

// Waits (up to the timeout) until `done`; answers whether it came.
template <typename Done>
bool within(std::chrono::milliseconds timeout, Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool listed(const std::vector<MidiInputPorts::Source>& sources, const std::string& name, bool connected)
{
    return std::any_of(sources.begin(), sources.end(),
                       [&](const auto& s) { return s.name == name && s.connected == connected; });
}

// Without a JACK server and without an ALSA sequencer there is no input, at
// once and without a word; nothing is listed and connecting says why.
TEST(SystemMidiInputs, NoMidiSystemMeansNoInputAndNoWait)
{
    test::ScopedEnvironmentVariable server("JACK_DEFAULT_SERVER", "zembrak-no-such-server-" + std::to_string(::getpid()));
    Output output;
    SystemMidiInputs inputs;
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
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    ASSERT_EQ(inputs.openApis(), std::vector<SystemMidiInputs::Api>{SystemMidiInputs::Api::Jack});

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
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    std::string error;
    auto keyboard = std::make_unique<JackMidiSender>("keyboard", "out", error);
    ASSERT_TRUE(error.empty()) << error;

    // It is not physical, so it is listed but not connected by itself.
    ASSERT_TRUE(listed(inputs.sources(), "keyboard:out", false));
    ASSERT_TRUE(inputs.connect(kKeyboard, error)) << error;
    EXPECT_TRUE(listed(inputs.sources(), "keyboard:out", true));
    EXPECT_TRUE(inputs.connect(kKeyboard, error)) << "connecting twice is connected once";
    ASSERT_TRUE(output.connected(*keyboard));

    keyboard->send({0x90, 48, 100});
    keyboard->send({0x90, 52, 100});
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x643090, 0x643490}));

    // Disconnected from the menu: its notes end, and nothing more arrives.
    output.clear();
    inputs.disconnect(kKeyboard);
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x3080, 0x3480}));
    EXPECT_TRUE(listed(inputs.sources(), "keyboard:out", false));
    keyboard->send({0x90, 55, 100});
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(output.waitFor(3, 100ms).size(), 2u);

    // Connected again, a chord under the pedal; then the program goes away.
    ASSERT_TRUE(inputs.connect(kKeyboard, error)) << error;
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
    EXPECT_FALSE(inputs.connect(kKeyboard, error));
    EXPECT_NE(error.find("keyboard:out"), std::string::npos) << error;
}

TEST_F(JackInput, ConnectionUndoneByAPatchbayReleasesItsNotes)
{
    Output output;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    std::string error;
    JackMidiSender keyboard("keyboard", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(inputs.connect(kKeyboard, error)) << error;
    ASSERT_TRUE(output.connected(keyboard));
    keyboard.send({0x90, 48, 100});
    keyboard.send({0x90, 52, 100});
    ASSERT_EQ(output.waitFor(2).size(), 2u);

    // Connected from the menu, undone elsewhere: released, and no longer
    // ticked, while the keyboard stays listed.
    output.clear();
    ASSERT_TRUE(disconnectAsAPatchbay("keyboard:out"));
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x3080, 0x3480}));
    EXPECT_TRUE(within(1s, [&] { return listed(inputs.sources(), "keyboard:out", false); })) << "the tick goes";

    // A program that connected itself to the shared port, undone elsewhere.
    JackMidiSender patched("patched", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(patched.connectTo("Zembrak:Zembrak"));
    ASSERT_TRUE(output.connected(patched));
    // Connected elsewhere, it shows as connected.
    EXPECT_TRUE(within(1s, [&] { return listed(inputs.sources(), "patched:out", true); }));
    std::this_thread::sleep_for(200ms);  // the watcher has seen it connected
    patched.send({0x90, 60, 100});
    ASSERT_EQ(output.waitFor(1).size(), 1u);
    output.clear();
    ASSERT_TRUE(disconnectAsAPatchbay("patched:out"));
    EXPECT_EQ(output.waitFor(1), (std::vector<std::uint32_t>{0x3C80}));
    EXPECT_TRUE(output.router.snapshot().keysHeld.none());
    EXPECT_TRUE(within(1s, [&] { return listed(inputs.sources(), "patched:out", false); }));
}

// PipeWire's JACK bridge and a2jmidid show one keyboard twice, both ports
// physical, beside the bridged Midi Through and the program's own ALSA
// port: the keyboard is one source, connected once; the rest is neither
// listed nor connected.
TEST_F(JackInput, BridgedKeyboardIsOneSourceAndMidiThroughIsLeftAlone)
{
    std::string error;
    JackBridge pipewire("Midi-Bridge", error);
    ASSERT_TRUE(error.empty()) << error;
    JackBridge a2j("a2j", error);
    ASSERT_TRUE(error.empty()) << error;
    const std::string keystation = "Keystation 49:(capture_0) Keystation 49 MIDI 1";
    const std::string through = "Midi Through:(capture_0) Midi Through Port-0";
    const std::string own = "Zembrak:(capture_0) Zembrak";
    for (const auto& port : {keystation, through, own})
        ASSERT_FALSE(pipewire.add(port).empty()) << port;
    const std::string keystationA2j = "Keystation 49 [20] (capture): Keystation 49 MIDI 1";
    const std::string throughA2j = "Midi Through [14] (capture): Midi Through Port-0";
    ASSERT_FALSE(a2j.add(keystationA2j).empty());
    ASSERT_FALSE(a2j.add(throughA2j).empty());

    Output output;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    const auto sources = inputs.sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].name, "Keystation 49:Keystation 49 MIDI 1");
    EXPECT_TRUE(sources[0].connected);
    EXPECT_EQ(pipewire.connections(keystation) + a2j.connections(keystationA2j), 1) << "connected once";
    EXPECT_EQ(pipewire.connections(through) + a2j.connections(throughA2j) + pipewire.connections(own), 0);

    // It plays, once.
    ASSERT_TRUE(within(2s, [&] {
        pipewire.send(keystation, {0xBF, 7, 100});
        a2j.send(keystationA2j, {0xBF, 7, 100});
        return output.count() > 0;
    }));
    std::this_thread::sleep_for(50ms);
    output.clear();
    pipewire.send(keystation, {0x90, 60, 100});
    a2j.send(keystationA2j, {0x90, 60, 100});
    EXPECT_EQ(withoutWarmUp(output.waitFor(2, 300ms)), (std::vector<std::uint32_t>{0x643C90}));

    // Unplugged and plugged in again: connected again by itself within 2 s.
    pipewire.remove(keystation);
    a2j.remove(keystationA2j);
    ASSERT_TRUE(within(1s, [&] { return inputs.sources().empty(); }));
    std::this_thread::sleep_for(200ms);  // unplugged for longer than the watcher's look
    pipewire.add(keystation);
    a2j.add(keystationA2j);
    EXPECT_TRUE(within(2s, [&] { return listed(inputs.sources(), "Keystation 49:Keystation 49 MIDI 1", true); }));
    EXPECT_EQ(pipewire.connections(keystation) + a2j.connections(keystationA2j), 1);

    // Disconnected in the menu, it stays so when plugged in again; connected
    // in the menu, it is connected again when plugged in.
    const std::string id = inputs.sources().at(0).id;
    inputs.disconnect(id);
    EXPECT_TRUE(listed(inputs.sources(), "Keystation 49:Keystation 49 MIDI 1", false));
    pipewire.remove(keystation);
    a2j.remove(keystationA2j);
    ASSERT_TRUE(within(1s, [&] { return inputs.sources().empty(); }));
    std::this_thread::sleep_for(200ms);
    pipewire.add(keystation);
    ASSERT_TRUE(within(1s, [&] { return !inputs.sources().empty(); }));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(listed(inputs.sources(), "Keystation 49:Keystation 49 MIDI 1", false));
    ASSERT_TRUE(inputs.connect(id, error)) << error;
    EXPECT_TRUE(listed(inputs.sources(), "Keystation 49:Keystation 49 MIDI 1", true));
}

// From outside, for every bridge and version of the table: a JACK client
// registers the ports as that bridge names, aliases and flags them. The
// keyboards are connected once each, the other program is listed only, and
// Midi Through and the program's own output are never connected.
TEST_F(JackInput, EveryBridgeOfTheTableConnectsEachKeyboardOnceAndNeverMidiThrough)
{
    for (const auto& row : test::bridgeRows()) {
        SCOPED_TRACE(row.what);
        std::string error;
        // jackd's driver writes "system:"; that client is the server's own
        // here, and only the aliases tell anyway.
        const std::string client = row.ports[0].client == "system" ? "seqmidi" : row.ports[0].client;
        JackBridge bridge(client, error);
        ASSERT_TRUE(error.empty()) << error;
        std::vector<std::string> names;
        for (const auto& port : row.ports) {
            names.push_back(port.port);
            ASSERT_FALSE(bridge.add(port.port, port.aliases, port.hardware).empty()) << port.port;
        }
        Output output;
        SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
        inputs.start(output.router);
        const auto sources = inputs.sources();
        ASSERT_EQ(sources.size(), 4u);
        // Desktop order: keyboard, Midi Through, own output, program, the
        // two whose names the bridge rewrote.
        const std::vector<int> expected{1, 0, 0, 0, 1, 1};
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(bridge.connections(names[i]), expected[i]) << names[i];
        int connected = 0;
        for (const auto& source : sources)
            connected += source.connected ? 1 : 0;
        EXPECT_EQ(connected, 3);
        // The keyboard plays, once.
        ASSERT_TRUE(within(2s, [&] {
            bridge.send(names[0], {0xBF, 7, 100});
            return output.count() > 0;
        }));
        std::this_thread::sleep_for(50ms);
        output.clear();
        bridge.send(names[0], {0x90, 60, 100});
        EXPECT_EQ(withoutWarmUp(output.waitFor(2, 300ms)), (std::vector<std::uint32_t>{0x643C90}));
        inputs.stop();
    }
}

// Sixty-four hardware sources at once: each gets a port of its own on the
// program's one client and plays from it; disconnecting one, or unplugging
// another, ends exactly its note.
TEST_F(JackInput, SixtyFourSourcesEachReleasedOnItsOwn)
{
    std::string error;
    JackBridge rack("rack", error);
    ASSERT_TRUE(error.empty()) << error;
    constexpr int kSources = 64;
    std::vector<std::string> ports;
    for (int i = 0; i < kSources; ++i) {
        ports.push_back("out " + std::to_string(100 + i));
        ASSERT_FALSE(rack.add(ports.back()).empty());
    }
    Output output;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    const auto sources = inputs.sources();
    ASSERT_EQ(sources.size(), std::size_t{kSources});
    for (int i = 0; i < kSources; ++i) {
        EXPECT_TRUE(listed(sources, "rack:" + ports[i], true)) << ports[i];
        EXPECT_EQ(rack.connections(ports[i]), 1) << ports[i];
    }
    // One client holds them all, beside its shared port.
    jack_status_t status{};
    jack_client_t* lister = jack_client_open("lister", JackNoStartServer, &status);
    ASSERT_TRUE(lister);
    std::vector<std::string> own;
    if (const char** names = jack_get_ports(lister, "^Zembrak", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput)) {
        for (const char** name = names; *name; ++name)
            own.push_back(*name);
        jack_free(names);
    }
    jack_client_close(lister);
    EXPECT_EQ(own.size(), std::size_t{kSources + 1});
    for (const auto& name : own)
        EXPECT_EQ(name.rfind("Zembrak:", 0), 0u) << name;

    // Note 20 + i from source i.
    const auto noteOn = [](int i) { return 0x640090u | static_cast<std::uint32_t>(20 + i) << 8; };
    for (int i = 0; i < kSources; ++i)
        rack.send(ports[i], {0x90, static_cast<std::uint8_t>(20 + i), 100});
    auto played = output.waitFor(kSources);
    std::sort(played.begin(), played.end());
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < kSources; ++i)
        expected.push_back(noteOn(i));
    ASSERT_EQ(played, expected);

    const auto idOf = [&](int i) {
        for (const auto& source : sources)
            if (source.name == "rack:" + ports[i])
                return source.id;
        return std::string();
    };
    output.clear();
    inputs.disconnect(idOf(30));
    EXPECT_EQ(output.waitFor(1), std::vector<std::uint32_t>{0x3280});
    rack.remove(ports[40]);
    EXPECT_EQ(output.waitFor(2), (std::vector<std::uint32_t>{0x3280, 0x3C80}));
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(output.count(), 2u) << "no other source let go";
    EXPECT_EQ(output.router.snapshot().keysHeld.count(), 36u - 2u) << "notes 48 to 83 of the others still held";

    // The rest play on, each still its own: stopping ends all 62.
    output.clear();
    inputs.stop();
    EXPECT_EQ(output.waitFor(kSources - 2).size(), std::size_t{kSources - 2});
    EXPECT_TRUE(output.router.snapshot().keysHeld.none());
}

// The JACK server goes away while a chord is held: the chord ends at once,
// the user is told once; a server there again, with the source back, is
// connected again by itself and plays.
TEST_F(JackInput, ServerThatGoesAwayIsReleasedAndComesBackConnected)
{
    Output output;
    std::mutex noticeMutex;
    std::vector<std::string> notices;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms, [&](const std::string& line) {
        const std::lock_guard lock(noticeMutex);
        notices.push_back(line);
    });
    inputs.start(output.router);
    std::string error;
    auto keyboard = std::make_unique<JackMidiSender>("keyboard", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(inputs.connect(kKeyboard, error)) << error;
    ASSERT_TRUE(output.connected(*keyboard));
    for (std::uint8_t note : {48, 52, 55})
        keyboard->send({0x90, note, 100});
    ASSERT_EQ(output.waitFor(3).size(), 3u);
    output.clear();

    // A client of the test's own hears when the server goes, as every
    // client does: the release is timed from then.
    static std::atomic<std::chrono::steady_clock::rep> told{0};
    jack_status_t status{};
    // Static: never closed (see below), and still reachable for a leak checker.
    static jack_client_t* witness = nullptr;
    witness = jack_client_open("witness", JackNoStartServer, &status);
    ASSERT_TRUE(witness);
    jack_on_shutdown(
        witness, [](void*) { told = std::chrono::steady_clock::now().time_since_epoch().count(); }, nullptr);
    ASSERT_EQ(jack_activate(witness), 0);
    peer.stopDump();
    peer.stopServer();
    auto released = output.waitFor(3, 2s);
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<std::uint32_t>{0x3080, 0x3480, 0x3780}));
    ASSERT_TRUE(within(1s, [] { return told != 0; }));
    // Never closed: closing a client whose server is gone crashes in libjack.
    const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(
        output.last - std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(told.load())));
    std::printf("released %lld ms after the clients were told the server went\n", static_cast<long long>(late.count()));
    EXPECT_LT(late, 100ms);
    EXPECT_TRUE(output.router.snapshot().keysHeld.none());
    // Its client's server is gone: RtMidi would unregister its port through
    // it, which crashes in libjack. Kept, where a leak checker still sees it.
    static auto* const abandoned = new std::vector<std::unique_ptr<JackMidiSender>>;
    abandoned->push_back(std::move(keyboard));
    std::this_thread::sleep_for(300ms);
    {
        const std::lock_guard lock(noticeMutex);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("JACK server went away"), std::string::npos) << notices[0];
    }

    ASSERT_EQ(peer.start(), "");
    keyboard = std::make_unique<JackMidiSender>("keyboard", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_TRUE(within(2s, [&] { return listed(inputs.sources(), "keyboard:out", true); }));
    ASSERT_TRUE(output.connected(*keyboard));
    keyboard->send({0x90, 60, 90});
    EXPECT_EQ(output.waitFor(1), (std::vector<std::uint32_t>{0x5A3C90}));
    EXPECT_EQ(inputs.openApis(), std::vector<SystemMidiInputs::Api>{SystemMidiInputs::Api::Jack});
}

// A program playing into the shared port while a bridged keyboard is
// connected: both are heard.
// At 21 ms cycles: at 5 ms on a busy machine, the test's clients (not
// real-time) finished late in many cycles, and what the sender wrote in
// one was lost before it reached the input (the server telling of a
// hundred xruns or more in each such run).
TEST(JackInputBeside, ProgramIntoTheSharedPortIsHeardBesideABridgedKeyboard)
{
    JackPeer peer(1024);  // outlives every client below
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;
    std::string error;
    JackBridge bridge("Midi-Bridge", error);
    ASSERT_TRUE(error.empty()) << error;
    const auto& row = test::bridgeRows().front();
    for (const auto& port : row.ports)
        ASSERT_FALSE(bridge.add(port.port, port.aliases, port.hardware).empty());
    Output output;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    ASSERT_TRUE(within(2s, [&] { return bridge.connections(row.ports[0].port) == 1; }));
    JackMidiSender program("program", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(program.connectTo("Zembrak:Zembrak"));
    ASSERT_TRUE(output.connected(program));
    program.send({0xC0, 19});
    program.send({0x90, 60, 100});
    program.send({0x90, 64, 100});
    program.send({0x90, 67, 100});
    EXPECT_EQ(output.waitFor(4, 1s), (std::vector<std::uint32_t>{0x13C0, 0x643C90, 0x644090, 0x644390}))
        << "xruns the server told of: " << peer.xruns();
    // Still heard after the watcher's looks.
    std::this_thread::sleep_for(300ms);
    output.clear();
    program.send({0x80, 60, 0});
    EXPECT_EQ(output.waitFor(1, 1s), (std::vector<std::uint32_t>{0x3C80})) << "xruns the server told of: " << peer.xruns();
    inputs.stop();
}

// Quitting while the JACK server dies: whenever the server goes in the
// middle of stop(), the program neither crashes nor hangs (no client of a
// dead server is ever closed). Twenty times, the server killed at another
// moment each time; TSan and ASan run it too.
TEST_F(JackInput, QuittingWhileTheServerDiesNeverCrashes)
{
    // The test's own bridge must not close its client on a dead server
    // either: kept to the end.
    static auto* const bridges = new std::vector<std::unique_ptr<JackBridge>>;
    for (int round = 0; round < 20; ++round) {
        if (round > 0) {
            ASSERT_EQ(peer.start(), "") << "round " << round;
        }
        std::string error;
        bridges->push_back(std::make_unique<JackBridge>("keyboard", error));
        ASSERT_TRUE(error.empty()) << error;
        JackBridge& keyboard = *bridges->back();
        ASSERT_FALSE(keyboard.add("out").empty());
        Output output;
        SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms, [](const std::string&) {});
        inputs.start(output.router);
        ASSERT_TRUE(within(2s, [&] { return keyboard.connections("out") == 1; })) << "round " << round;
        keyboard.send("out", {0x90, 60, 100});
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
            peer.killServer();
        });
        inputs.stop();
        killer.join();
    }
    // A server killed keeps its entry in JACK's table of servers, shared by
    // the whole machine, until one by its name starts again: one started
    // here and ended cleanly takes it out (eight left in and no JACK server
    // starts on the machine).
    ASSERT_EQ(peer.start(), "");
}

TEST_F(JackInput, StoppingReleasesWhatIsHeld)
{
    Output output;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(output.router);
    std::string error;
    JackMidiSender keyboard("keyboard", "out", error);
    ASSERT_TRUE(inputs.connect(kKeyboard, error)) << error;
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
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack});
    inputs.start(output.router);
    ASSERT_FALSE(inputs.openApis().empty());
    RtMidiOutputs outputs({RtMidiOutputs::Api::Jack});
    const auto names = outputs.list();
    EXPECT_NE(std::find(names.begin(), names.end(), JackPeer::kDumpPort), names.end());
    for (const auto& name : names)
        EXPECT_EQ(name.rfind("Zembrak", 0), std::string::npos) << name;
}

// The ALSA sequencer, where the machine has one: a program's port is listed
// and not connected by itself; connected from the menu it plays and shows
// ticked; undone as aconnect -d would, its note ends and the tick goes.
TEST(AlsaInput, ProgramSourceConnectedTickedAndUndoneElsewhere)
{
    if (::access("/dev/snd/seq", R_OK | W_OK) != 0)
        GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq is missing; modprobe snd-seq, or "
                        "snd-virmidi for ports like a keyboard's): the ALSA cases run only where there is one";
    snd_seq_t* program = nullptr;
    ASSERT_GE(snd_seq_open(&program, "default", SND_SEQ_OPEN_DUPLEX, 0), 0);
    snd_seq_set_client_name(program, "zembrak-test-source");
    const int port = snd_seq_create_simple_port(program, "out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    ASSERT_GE(port, 0);
    const std::string label
        = "zembrak-test-source:out " + std::to_string(snd_seq_client_id(program)) + ":" + std::to_string(port);
    auto play = [&](std::uint8_t note, std::uint8_t velocity) {
        snd_seq_event_t ev;
        snd_seq_ev_clear(&ev);
        snd_seq_ev_set_source(&ev, port);
        snd_seq_ev_set_subs(&ev);
        snd_seq_ev_set_direct(&ev);
        snd_seq_ev_set_noteon(&ev, 0, note, velocity);
        snd_seq_event_output_direct(program, &ev);
    };

    Output output;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Alsa}, "Zembrak", 50ms);
    inputs.start(output.router);
    ASSERT_EQ(inputs.openApis(), std::vector<SystemMidiInputs::Api>{SystemMidiInputs::Api::Alsa});
    std::string id;
    for (const auto& source : inputs.sources()) {
        EXPECT_NE(source.name.rfind("Zembrak", 0), 0u) << source.name;
        EXPECT_NE(source.name.rfind("Midi Through", 0), 0u) << source.name;
        if (source.name == label) {
            EXPECT_FALSE(source.connected);
            id = source.id;
        }
    }
    ASSERT_FALSE(id.empty()) << label << " is not listed";
    std::string error;
    ASSERT_TRUE(inputs.connect(id, error)) << error;
    EXPECT_TRUE(listed(inputs.sources(), label, true));
    play(60, 100);
    EXPECT_EQ(output.waitFor(1), (std::vector<std::uint32_t>{0x643C90}));

    // Undone from outside, as aconnect -d does it.
    snd_seq_query_subscribe_t* subs = nullptr;
    snd_seq_query_subscribe_alloca(&subs);
    snd_seq_addr_t root{static_cast<unsigned char>(snd_seq_client_id(program)), static_cast<unsigned char>(port)};
    snd_seq_query_subscribe_set_root(subs, &root);
    snd_seq_query_subscribe_set_type(subs, SND_SEQ_QUERY_SUBS_READ);
    snd_seq_query_subscribe_set_index(subs, 0);
    std::vector<snd_seq_addr_t> dests;
    while (snd_seq_query_port_subscribers(program, subs) >= 0) {
        dests.push_back(*snd_seq_query_subscribe_get_addr(subs));
        snd_seq_query_subscribe_set_index(subs, snd_seq_query_subscribe_get_index(subs) + 1);
    }
    ASSERT_EQ(dests.size(), 1u) << "connected once";
    snd_seq_port_subscribe_t* undo = nullptr;
    snd_seq_port_subscribe_alloca(&undo);
    snd_seq_port_subscribe_set_sender(undo, &root);
    snd_seq_port_subscribe_set_dest(undo, &dests[0]);
    ASSERT_GE(snd_seq_unsubscribe_port(program, undo), 0);
    EXPECT_EQ(output.waitFor(2, 1s), (std::vector<std::uint32_t>{0x643C90, 0x3C80}));
    EXPECT_TRUE(within(1s, [&] { return listed(inputs.sources(), label, false); }));

    // The program's input is a client of its own name, apart from the output's.
    snd_seq_client_info_t* info = nullptr;
    snd_seq_client_info_alloca(&info);
    ASSERT_GE(snd_seq_get_any_client_info(program, dests[0].client, info), 0);
    EXPECT_STREQ(snd_seq_client_info_get_name(info), "Zembrak MIDI In");
    inputs.stop();
    snd_seq_close(program);
}

// A program with one readable port on the ALSA sequencer, playing into
// whoever is subscribed to it.
class AlsaProgram {
public:
    explicit AlsaProgram(const std::string& name)
    {
        if (snd_seq_open(&m_seq, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) {
            m_seq = nullptr;
            return;
        }
        snd_seq_set_client_name(m_seq, name.c_str());
        m_port = snd_seq_create_simple_port(m_seq, "out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        m_label = name + ":out " + std::to_string(snd_seq_client_id(m_seq)) + ":" + std::to_string(m_port);
    }
    ~AlsaProgram()
    {
        if (m_seq)
            snd_seq_close(m_seq);
    }
    AlsaProgram(const AlsaProgram&) = delete;
    AlsaProgram& operator=(const AlsaProgram&) = delete;

    bool ok() const { return m_seq && m_port >= 0; }
    // As the source menu shows it.
    const std::string& label() const { return m_label; }
    snd_seq_addr_t address() const
    {
        return {static_cast<unsigned char>(snd_seq_client_id(m_seq)), static_cast<unsigned char>(m_port)};
    }
    void play(std::uint8_t note, std::uint8_t velocity)
    {
        snd_seq_event_t ev;
        snd_seq_ev_clear(&ev);
        snd_seq_ev_set_source(&ev, m_port);
        snd_seq_ev_set_subs(&ev);
        snd_seq_ev_set_direct(&ev);
        snd_seq_ev_set_noteon(&ev, 0, note, velocity);
        snd_seq_event_output_direct(m_seq, &ev);
    }
    // Who its port is subscribed to.
    std::vector<snd_seq_addr_t> subscribers()
    {
        snd_seq_query_subscribe_t* subs = nullptr;
        snd_seq_query_subscribe_alloca(&subs);
        const snd_seq_addr_t root = address();
        snd_seq_query_subscribe_set_root(subs, &root);
        snd_seq_query_subscribe_set_type(subs, SND_SEQ_QUERY_SUBS_READ);
        snd_seq_query_subscribe_set_index(subs, 0);
        std::vector<snd_seq_addr_t> dests;
        while (snd_seq_query_port_subscribers(m_seq, subs) >= 0) {
            dests.push_back(*snd_seq_query_subscribe_get_addr(subs));
            snd_seq_query_subscribe_set_index(subs, snd_seq_query_subscribe_get_index(subs) + 1);
        }
        return dests;
    }
    // As aconnect does it, from the program's own side.
    bool subscribe(const snd_seq_addr_t& dest, bool on)
    {
        snd_seq_port_subscribe_t* subs = nullptr;
        snd_seq_port_subscribe_alloca(&subs);
        const snd_seq_addr_t sender = address();
        snd_seq_port_subscribe_set_sender(subs, &sender);
        snd_seq_port_subscribe_set_dest(subs, &dest);
        return (on ? snd_seq_subscribe_port(m_seq, subs) : snd_seq_unsubscribe_port(m_seq, subs)) >= 0;
    }

private:
    snd_seq_t* m_seq = nullptr;
    int m_port = -1;
    std::string m_label;
};

// Two programs connected from the menu and a third connected from
// elsewhere all play into the one port of the one input client; each is
// told apart by its address, so disconnecting one ends exactly its notes.
TEST(AlsaInput, SourcesOnOnePortAreToldApartBySender)
{
    if (::access("/dev/snd/seq", R_OK | W_OK) != 0)
        GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq is missing; modprobe snd-seq): the ALSA "
                        "cases run only where there is one";
    AlsaProgram first("zembrak-test-first");
    AlsaProgram second("zembrak-test-second");
    AlsaProgram patched("zembrak-test-patched");
    ASSERT_TRUE(first.ok() && second.ok() && patched.ok());

    Output output;
    SystemMidiInputs inputs({SystemMidiInputs::Api::Alsa}, "Zembrak", 50ms);
    inputs.start(output.router);
    std::string error;
    for (AlsaProgram* program : {&first, &second}) {
        std::string id;
        for (const auto& source : inputs.sources())
            if (source.name == program->label())
                id = source.id;
        ASSERT_FALSE(id.empty()) << program->label();
        ASSERT_TRUE(inputs.connect(id, error)) << error;
    }
    const auto into = first.subscribers();
    ASSERT_EQ(into.size(), 1u);
    const auto intoSecond = second.subscribers();
    ASSERT_EQ(intoSecond.size(), 1u);
    EXPECT_EQ(into[0].client, intoSecond[0].client) << "one client";
    EXPECT_EQ(into[0].port, intoSecond[0].port) << "one port";
    ASSERT_TRUE(patched.subscribe(into[0], true));
    std::this_thread::sleep_for(200ms);  // the watcher has seen it connected

    first.play(60, 100);
    second.play(64, 100);
    patched.play(67, 100);
    auto played = output.waitFor(3);
    std::sort(played.begin(), played.end());
    ASSERT_EQ(played, (std::vector<std::uint32_t>{0x643C90, 0x644090, 0x644390}));

    output.clear();
    std::string secondId;
    for (const auto& source : inputs.sources())
        if (source.name == second.label())
            secondId = source.id;
    inputs.disconnect(secondId);
    EXPECT_EQ(output.waitFor(1), std::vector<std::uint32_t>{0x4080});
    EXPECT_TRUE(second.subscribers().empty());
    // Undone from outside: what the senders from elsewhere held ends.
    ASSERT_TRUE(patched.subscribe(into[0], false));
    EXPECT_EQ(output.waitFor(2, 1s), (std::vector<std::uint32_t>{0x4080, 0x4380}));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(output.count(), 2u) << "the first still holds its note";
    inputs.stop();
    EXPECT_EQ(output.waitFor(3), (std::vector<std::uint32_t>{0x4080, 0x4380, 0x3C80}));
}

} // namespace
} // namespace zembrak
