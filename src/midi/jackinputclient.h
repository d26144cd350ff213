// The program's one JACK client for MIDI input: a shared port anybody may
// connect to, and a port of its own for each source the program connects.
#pragma once

#include "midi/inputslots.h"
#include "midi/midiinputrouter.h"
#include "midi/playedtime.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

namespace zembrak {

// A port name for a source on the program's client: the source's own name,
// without control characters, cut (at a character's boundary) to fit
// maxBytes, and made unique among `taken` with " #2", " #3"...
std::string jackInputPortName(const std::string& source, const std::set<std::string>& taken, std::size_t maxBytes);

// One activated client; its process callback passes what each port receives
// to the router, as coming from that port's source. Methods are called from
// one thread at a time (the owner's lock); the process callback takes no
// lock and makes no allocation.
//
// When the server goes away, `gone` is called on JACK's thread, and from
// then on the client is never called again: libjack crashes when a client
// whose server went is closed. Such a client is kept (keepUntilExit()).
class JackInputClient {
public:
    static constexpr std::size_t kPorts = 128;

    JackInputClient(MidiInputRouter& router, std::function<void()> gone);
    // Closes the client, if its server is still there.
    ~JackInputClient();
    JackInputClient(const JackInputClient&) = delete;
    JackInputClient& operator=(const JackInputClient&) = delete;

    // Opens the client (never starting a server), registers the shared port
    // for `shared`, and activates it. False when there is no server, or it
    // refused.
    bool open(const std::string& clientName, const std::string& sharedPort, MidiInputRouter::Source& shared);

    jack_client_t* client() const { return m_client; }
    // The shared port's whole name ("Zembrak:Zembrak").
    const std::string& sharedPort() const { return m_sharedPort; }
    // The whole names of all the client's ports.
    std::set<std::string> ports() const;
    // Who is connected to each of them, by whole names; asked through the
    // ports themselves, not looked up by name.
    std::map<std::string, std::set<std::string>> connections() const;
    bool gone() const { return m_gone.load(); }
    // Takes the client out of use for good without a word to its server,
    // which may be going away at this very moment (libjack crashes closing a
    // client whose server went, and a look at gone() first cannot rule out
    // its going just after): no port is read any more and the owner is told
    // nothing more. The client is then kept, open, to the end
    // (keepUntilExit()); the server drops it when the program ends. False
    // when a cycle did not end in time: what its ports read must be kept.
    bool retire();

    // A port named after `source`, connected from it, whose messages go to
    // `state`; answers the port's whole name, or empty with a reason.
    std::string add(const std::string& source, MidiInputRouter::Source& state, std::string& error);
    // Takes a port away: once no process cycle can still be reading it, it
    // is unregistered (which undoes its connections). False when a cycle
    // did not end in time: what it reads must then be kept.
    bool remove(const std::string& port);

private:
    struct Port {
        jack_port_t* port = nullptr;
        MidiInputRouter::Source* source = nullptr;
        std::string name;
    };
    static int process(unsigned frames, void* self);
    static void shutdown(void* self);
    static int rateChanged(unsigned rate, void* self);
    bool removeSlot(std::size_t slot);

    MidiInputRouter& m_router;
    std::function<void()> m_goneCallback;
    jack_client_t* m_client = nullptr;
    std::string m_sharedPort;
    std::atomic<bool> m_gone{false};
    std::atomic<bool> m_tellOwner{true};     // retire() clears it
    std::atomic<int> m_inShutdown{0};       // the shutdown callback is telling the owner
    std::atomic<std::uint32_t> m_rate{0};
    JackFrameClock m_clock;  // the process callback's
    InputSlots<Port, kPorts> m_slots;
    std::array<std::unique_ptr<Port>, kPorts> m_owned;  // the writer's, by slot
};

} // namespace zembrak
