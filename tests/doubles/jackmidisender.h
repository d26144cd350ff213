// Another program's MIDI output on the test's JACK server (JackPeer): a
// client with one output port that the test sends bytes from, as a keyboard
// would. Destroying it is the program going away: its port vanishes.
#pragma once

#include <RtMidi.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <chrono>
#include <vector>

namespace zembrak::test {

class JackMidiSender {
public:
    // The port is "<client>:<port>". Empty error text when it opened.
    JackMidiSender(const std::string& client, const std::string& port, std::string& error)
        : m_name(client + ":" + port)
    {
        try {
            m_out = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, client);
            m_out->openVirtualPort(port);
        } catch (const std::exception& e) {
            error = e.what();
            m_out.reset();
        }
    }

    const std::string& name() const { return m_name; }

    // Connects to another client's input port (as a patchbay would).
    bool connectTo(const std::string& inputPort)
    {
        if (!m_out)
            return false;
        const unsigned count = m_out->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            if (m_out->getPortName(i) == inputPort) {
                m_out->closePort();
                m_out->openPort(i, m_name.substr(m_name.find(':') + 1));
                return true;
            }
        }
        return false;
    }

    void send(std::vector<std::uint8_t> bytes) { m_out->sendMessage(&bytes); }

    // A new connection carries messages only from the server's next cycle
    // on: sends a harmless controller (channel 16, volume) every 20 ms until
    // `arrived` says one came through, for at most two seconds.
    template <typename Arrived>
    bool waitUntilHeard(Arrived arrived)
    {
        for (int i = 0; i < 100; ++i) {
            send({0xBF, 7, 100});
            for (int j = 0; j < 4; ++j) {
                if (arrived())
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return false;
    }

private:
    std::string m_name;
    std::unique_ptr<RtMidiOut> m_out;
};

} // namespace zembrak::test
