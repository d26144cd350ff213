// MIDI input on the ALSA sequencer and JACK, one client per system
// (SystemMidiInputs).
#pragma once

#include "midi/inputsources.h"
#include "midi/midiinputports.h"
#include "platform/texts.h"

#include <atomic>
#include <functional>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <string>
#include <thread>
#include <vector>

typedef struct _jack_client jack_client_t;
typedef struct _snd_seq snd_seq_t;

namespace zembrak {

class AlsaInputClient;
class JackInputClient;

// Each system is asked for explicitly and only where it is there (no JACK
// server is ever started).
//
// On each system the program has one input client. Its port named after
// the client ("Zembrak") is there for anybody to connect to (aconnect, a
// patchbay, another program); on ALSA the client is "<client> MIDI In",
// apart from the output's. The sources the program connects itself are told
// apart, so that when one is disconnected or goes away exactly its notes
// are released: on ALSA they are subscribed to the same port, and each
// event's sender says which sent it; on JACK each gets a port of its own on
// the client, named after it. Senders connected from elsewhere share one
// state: when one of them goes, what they hold is released.
//
// Which sources there are, and which are connected without asking, is
// planSources' decision over one listing of both systems. A watcher thread
// lists a few times a second: a source that went is released, one whose
// connection was undone elsewhere (aconnect -d, a patchbay) too, and a
// hardware source plugged in is connected unless the user disconnected it in
// the menu. A JACK server that goes away releases what its sources held at
// once; when one is there again its sources are connected again.
class SystemMidiInputs : public MidiInputPorts {
public:
    enum class Api { Alsa, Jack };

    // notice: a line for the user (the JACK server went away), called on the
    // watcher's thread; by default written to standard error.
    explicit SystemMidiInputs(std::vector<Api> apis = {Api::Alsa, Api::Jack}, std::string clientName = "Zembrak",
                          std::chrono::milliseconds watchPeriod = std::chrono::milliseconds(250),
                          std::function<void(const std::string&)> notice = {});
    ~SystemMidiInputs() override;
    SystemMidiInputs(const SystemMidiInputs&) = delete;
    SystemMidiInputs& operator=(const SystemMidiInputs&) = delete;

    void start(MidiInputRouter& router) override;
    std::vector<Source> sources() override;
    bool connect(const std::string& id, std::string& error) override;
    void disconnect(const std::string& id) override;
    void stop() override;

    // The systems on which the program's own input port is open.
    std::vector<Api> openApis() const;
    void setPreferredSystem(MidiSystem system) override;
    void setNotice(std::function<void(const std::string& line)> notice) override;

    // The notices of a JACK server that went away, and of one there again.
    static constexpr const char* kJackGone = ZEMBRAK_NOOP(
        "MidiInput", "the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on");
    static constexpr const char* kJackBack
        = ZEMBRAK_NOOP("MidiInput", "the JACK server is back: its MIDI sources are connected again");

private:
    struct Input;
    // Both systems' sources at one moment, and who is connected to the
    // program's input ports ("alsa:C:P", "jack:client:port").
    struct Listing {
        std::vector<PortEntry> entries;
        std::vector<SourcePlan> plans;
        std::set<std::string> senders;
        std::map<std::string, std::set<std::string>> jackConnections;  // to each of the program's JACK ports
        const SourcePlan* find(const std::string& key) const;
    };

    using InputList = std::vector<std::unique_ptr<Input>>;

    // The name of the program's input client on a system.
    std::string inputClient(Api api) const;
    bool openLocked(Api api);
    // Subscribes a sender to the ALSA input port, or undoes it.
    bool subscribeAlsa(int client, int port, bool subscribe);
    jack_client_t* jackClient() const;
    Listing listLocked();
    bool connectLocked(const Listing& listing, const SourcePlan& plan, std::string& error);
    // Closes one input, releases its notes, and answers the next.
    InputList::iterator closeLocked(InputList::iterator it);
    // One look: sources gone, connections undone, sources to connect.
    void lookLocked(bool first);
    void watch();
    void watchJackConnections(const Listing& listing);
    void jackGoneLocked();

    std::vector<Api> m_apis;
    std::string m_clientName;
    std::chrono::milliseconds m_watchPeriod;
    MidiInputRouter* m_router = nullptr;

    std::function<void(const std::string&)> m_notice;

    mutable std::mutex m_mutex;  // everything below
    InputList m_inputs;  // shared ports and connections
    // The input clients; on ALSA the one client lists and subscribes too.
    std::unique_ptr<AlsaInputClient> m_alsa;
    std::unique_ptr<JackInputClient> m_jack;
    MidiSystem m_preferred = MidiSystem::Alsa;
    std::set<std::string> m_lastSeen;      // identities of the ports at the last look
    std::set<std::string> m_userOff;       // sources disconnected in the menu, by key
    std::set<std::string> m_reconnect;     // connected when their JACK server went, by key
    bool m_jackDown = false;  // the JACK server went away: watch for one
    std::chrono::steady_clock::time_point m_jackWentAt;
    std::atomic<bool> m_jackGone{false};   // set by JACK's shutdown callback
    bool m_stopping = false;
    // Wakes the watcher before its period is up. A semaphore, not a
    // condition variable: JACK's shutdown callback may not take the lock,
    // and a notification without it could come between the watcher's look
    // at the flag and its wait, and be lost for a whole period.
    std::counting_semaphore<> m_wake{0};
    std::thread m_watcher;
};

} // namespace zembrak
