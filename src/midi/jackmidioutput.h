// A connection to another program's JACK MIDI input, on a client of our own,
// that holds what is sent until the connection carries.
#pragma once

#include "midi/externalmidiports.h"
#include "midi/spscring.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

namespace zembrak {

// Whether a new connection carries yet, told once a cycle. A connection
// made between two cycles is not yet in the graph of the next one, and a
// message written into a cycle that does not carry it is lost: so nothing
// goes out until the port has been connected for a few whole cycles in a
// row. Once it carries it stays open; a port that vanishes later swallows
// what is sent, as a pulled cable would.
class CarryingGate {
public:
    static constexpr int kConnectedCycles = 2;

    // Called at the start of each cycle; true when this cycle may send.
    bool cycle(bool connected)
    {
        if (m_open)
            return true;
        m_connectedCycles = connected ? m_connectedCycles + 1 : 0;
        m_open = m_connectedCycles > kConnectedCycles;
        return m_open;
    }

private:
    int m_connectedCycles = 0;
    bool m_open = false;
};

// send() may be called from one thread at a time (the caller's lock); the
// process callback takes no lock and allocates nothing. What was sent is
// carried in order, several in a cycle, at the cycle's start; what a
// cycle's buffer has no room for waits for the next.
class JackMidiOutput : public ExternalMidiConnection {
public:
    // Opens a client (never starting a server), registers `portName`,
    // activates it and connects it to `target` (a whole port name). Null
    // with a reason in plain words when any of that fails.
    static std::unique_ptr<JackMidiOutput> open(const std::string& clientName, const std::string& portName,
                                                const std::string& target, std::string& error);
    // Lets what is held go out first (a few cycles at most), then closes the
    // client, unless its server went.
    ~JackMidiOutput() override;
    JackMidiOutput(const JackMidiOutput&) = delete;
    JackMidiOutput& operator=(const JackMidiOutput&) = delete;

    // Held until the connection carries; when more than kHeld wait, what
    // does not fit is lost. What a connection that never carries has held
    // for kStaleMicroseconds is dropped: a note played into a port nobody
    // listens to must not sound when someone connects to it minutes later.
    void send(const std::uint8_t* bytes, std::size_t size) override;

    static constexpr std::size_t kHeld = 1024;
    static constexpr std::uint64_t kStaleMicroseconds = 500'000;

private:
    struct Message {
        std::array<std::uint8_t, 3> bytes{};
        std::uint8_t size = 0;
        std::uint64_t sentAt = 0;  // jack_get_time()
    };
    // What JACK's thread reaches: kept to the end when the server goes, as
    // the client is then never closed and its callbacks' argument must stay.
    struct Shared {
        jack_port_t* port = nullptr;
        SpscRing<Message, kHeld> queue;
        CarryingGate gate;            // the process callback's
        Message pending;              // taken from the queue, not yet in a buffer
        bool hasPending = false;      // the process callback's
        std::atomic<std::uint64_t> written{0};  // or dropped as stale
        std::atomic<std::uint64_t> cycles{0};
        std::atomic<std::uint64_t> lastConnectedCycle{0};
        std::atomic<bool> carrying{false};
        std::atomic<bool> gone{false};
    };

    JackMidiOutput() = default;
    static int process(unsigned frames, void* shared);
    static void shutdown(void* shared);

    jack_client_t* m_client = nullptr;
    std::unique_ptr<Shared> m_shared = std::make_unique<Shared>();
    std::uint64_t m_accepted = 0;  // the sender's
    std::uint64_t m_openedAtCycle = 0;
    // Cycles without the connection, once it was made, after which it is
    // taken as cut: well beyond the few a new one takes to show.
    static constexpr std::uint64_t kCutAfterCycles = 8;
};

} // namespace zembrak
