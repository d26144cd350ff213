// Which MIDI sources the program offers and connects by itself, decided from
// a listing of the systems' ports alone: no MIDI system is touched here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zembrak {

enum class MidiSystem { Alsa, Jack };

// One readable MIDI port as a system lists it.
struct PortEntry {
    MidiSystem system = MidiSystem::Alsa;
    // ALSA: the client's and the port's names and numbers. JACK: the client
    // name and the port's short name (after the first colon), and its uuid.
    std::string client;
    std::string port;
    int clientNumber = -1;
    int portNumber = -1;
    unsigned long long uuid = 0;
    // JACK: the port's aliases, where bridges say which ALSA port it is.
    std::vector<std::string> aliases;
    // ALSA: a kernel client (a sound card). JACK: flagged physical, which
    // bridges of the ALSA sequencer set for every port they show.
    bool hardware = false;

    // What the system connects by: "client:port" on JACK; RtMidi's
    // "client:port C:P" on ALSA.
    std::string systemName() const;
    // The port itself, not only its name: a port re-created under the same
    // name is another one.
    std::string identity() const;
};

// One instrument, however many paths lead to it.
struct SourcePlan {
    std::string key;    // the same on every path: what "this keyboard" is
    std::string label;  // as the menu shows it
    std::size_t path;   // the entry to connect through
    std::vector<std::size_t> entries;  // every entry that reaches it
    bool autoConnect;   // hardware: connected without being asked
};

// The sources to list, in listing order: one per instrument, reached
// through the preferred system where it can be and through ALSA otherwise.
// Bridged ports (PipeWire's "Midi-Bridge", a2jmidid's "a2j", jackd's own
// ALSA MIDI driver) are the ALSA ports they show again, known by what their
// aliases and names say (bridgedPort()). Midi Through and the program's own
// clients (named in ownClients, or one of them with JACK's "-NN"), on any
// path, are never sources.
std::vector<SourcePlan> planSources(const std::vector<PortEntry>& entries, MidiSystem preferred,
                                    const std::vector<std::string>& ownClients);

} // namespace zembrak
