// A JACK source plays while the GUI thread opens an output device that takes
// its time: the server's real-time thread must not wait for the output's
// lock (an xrun for every device change while someone plays), and playing
// goes on into the new device.
#include "audio/fluidsynthengine.h"
#include "doubles/jackmidisender.h"
#include "doubles/jackpeer.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/externalmidiports.h"
#include "midi/midiinputrouter.h"
#include "midi/systemmidiinputs.h"
#include "midi/systemmidioutput.h"
#include "midi/vbmidi.h"

#include <gtest/gtest.h>
#include <jack/jack.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zembrak {
namespace {

using namespace std::chrono_literals;

// One external port whose opening takes 200 ms, as a slow device's can; the
// output holds its device lock all that time.
class SlowPort : public ExternalMidiPorts {
public:
    std::atomic<int> received{0};

    std::vector<std::string> list() override { return {"slow synthesiser"}; }
    std::unique_ptr<ExternalMidiConnection> open(std::size_t, std::string&) override
    {
        std::this_thread::sleep_for(200ms);
        return std::make_unique<Connection>(*this);
    }

private:
    class Connection : public ExternalMidiConnection {
    public:
        explicit Connection(SlowPort& port) : m_port(port) {}
        void send(const std::uint8_t*, std::size_t) override { ++m_port.received; }

    private:
        SlowPort& m_port;
    };
};

// Counts the server's xruns from a client of its own.
class XrunCounter {
public:
    XrunCounter()
    {
        jack_status_t status{};
        m_client = jack_client_open("xrun-counter", JackNoStartServer, &status);
        if (!m_client)
            return;
        jack_set_xrun_callback(m_client, &XrunCounter::onXrun, this);
        jack_activate(m_client);
    }
    ~XrunCounter()
    {
        if (m_client)
            jack_client_close(m_client);
    }
    bool ok() const { return m_client != nullptr; }
    int count() const { return m_xruns.load(); }

private:
    static int onXrun(void* self)
    {
        ++static_cast<XrunCounter*>(self)->m_xruns;
        return 0;
    }
    jack_client_t* m_client = nullptr;
    std::atomic<int> m_xruns{0};
};

TEST(InputDeviceLock, JackSourcePlaysWhileTheOutputOpensWithNoXrun)
{
    // 1024-frame periods (21 ms): a busy test machine is not late by that
    // much, while a callback held up for 200 ms surely is.
    test::JackPeer peer(1024);
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;

    FluidSynthEngine::Config config;
    config.renderOnly = true;
    FluidSynthEngine synthesiser(config);
    SlowPort slowPort;
    SystemMidiOutput output(synthesiser, slowPort);
    test::ScriptedMessageBoxes boxes;
    VBMIDI port(output, boxes);
    port.midiDeviceId = 0;
    port.OpenMidiOut();
    ASSERT_EQ(port.lastMidiResult, 0);

    std::atomic<int> passedOn{0};
    MidiInputRouter router([&](std::uint32_t m) {
        ++passedOn;
        port.passOn(m);
    });
    SystemMidiInputs inputs({SystemMidiInputs::Api::Jack}, "Zembrak", 50ms);
    inputs.start(router);
    std::string error;
    test::JackMidiSender keyboard("keyboard", "out", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(inputs.connect("jack:keyboard:out", error)) << error;
    ASSERT_TRUE(keyboard.waitUntilHeard([&] { return passedOn.load() > 0; }));

    XrunCounter xruns;
    ASSERT_TRUE(xruns.ok());
    std::this_thread::sleep_for(100ms);  // the counter's own start may count one
    const int xrunsBefore = xruns.count();

    // A note a millisecond, on and off, until the device is open.
    std::atomic<bool> playing{true};
    std::atomic<int> sent{0};
    std::thread player([&] {
        while (playing) {
            keyboard.send({static_cast<std::uint8_t>(sent % 2 ? 0x80 : 0x90), 60, 100});
            ++sent;
            std::this_thread::sleep_for(1ms);
        }
    });
    std::this_thread::sleep_for(50ms);

    // The GUI thread changes the device: closing, then opening the slow port
    // under the output's lock for 200 ms.
    port.CloseMidiOut();
    port.midiDeviceId = 1;
    const auto opening = std::chrono::steady_clock::now();
    port.OpenMidiOut();
    const auto took = std::chrono::steady_clock::now() - opening;
    std::this_thread::sleep_for(100ms);
    playing = false;
    player.join();

    EXPECT_EQ(port.lastMidiResult, 0);
    EXPECT_GE(took, 200ms);
    EXPECT_EQ(xruns.count() - xrunsBefore, 0) << "the server's thread waited for the output";
    // Played on into the new device once it was open (what came while it
    // opened went nowhere, as a key pressed then would).
    EXPECT_GT(slowPort.received.load(), 20);
    inputs.stop();
}

} // namespace
} // namespace zembrak
