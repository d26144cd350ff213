// MIDI input through RtMidi on the ALSA sequencer and JACK (RtMidiInputs).
#pragma once

#include "midi/midiinputports.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class RtMidiIn;
typedef struct _jack_client jack_client_t;

namespace zembrak {

// Each system is asked for explicitly and only where it is there (no JACK
// server is ever started).
//
// On each system the program opens one input port of its own, named after
// the client, that anybody may connect to (aconnect, a patchbay, another
// program). A source connected from the program's menu gets an input of its
// own instead (one RtMidi client each): the program then knows which source
// sent which note, so that when that source is disconnected or goes away,
// exactly its notes are released. Merged into one port, the senders could
// not be told apart. A watcher thread looks at the sources a few times a
// second; when one has gone, or on JACK when someone else undid its
// connection, the notes it held are released (for the shared port, which
// cannot tell its senders apart, the notes that came through it).
class RtMidiInputs : public MidiInputPorts {
public:
    enum class Api { Alsa, Jack };

    explicit RtMidiInputs(std::vector<Api> apis = {Api::Alsa, Api::Jack}, std::string clientName = "Zembrak",
                          std::chrono::milliseconds watchPeriod = std::chrono::milliseconds(250));
    ~RtMidiInputs() override;
    RtMidiInputs(const RtMidiInputs&) = delete;
    RtMidiInputs& operator=(const RtMidiInputs&) = delete;

    void start(MidiInputRouter& router) override;
    std::vector<Source> sources() override;
    bool connect(const std::string& name, std::string& error) override;
    void disconnect(const std::string& name) override;
    void stop() override;

    // The systems on which the program's own input port is open.
    std::vector<Api> openApis() const;

private:
    struct Input;
    struct Listing {
        Api api;
        std::string name;
    };

    using InputList = std::vector<std::unique_ptr<Input>>;

    std::vector<Listing> listLocked();
    bool connectLocked(const Listing& source, std::string& error);
    // Closes one input, releases its notes, and answers the next.
    InputList::iterator closeLocked(InputList::iterator it);
    void watch();
    void watchJackConnections();
    bool isHardware(const Listing& source);

    std::vector<Api> m_apis;
    std::string m_clientName;
    std::chrono::milliseconds m_watchPeriod;
    MidiInputRouter* m_router = nullptr;

    mutable std::mutex m_mutex;  // everything below
    InputList m_inputs;  // shared ports and connections
    // For listing sources: an RtMidi client on ALSA (which costs nothing
    // until a port opens), a JACK client of our own on JACK (never activated,
    // so the server does not wake it every period as it would RtMidi's).
    std::unique_ptr<RtMidiIn> m_alsaProbe;
    jack_client_t* m_jackProbe = nullptr;
    std::set<std::string> m_lastSeen;  // source names at the last look
    bool m_stopping = false;
    std::condition_variable m_wake;
    std::thread m_watcher;
};

} // namespace zembrak
