// The program's one ALSA sequencer client for MIDI input: one port that
// every source is subscribed to, and one thread that reads it.
#pragma once

#include "midi/alsasourcetable.h"
#include "midi/midiinputrouter.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

typedef struct _snd_seq snd_seq_t;
typedef struct snd_seq_event snd_seq_event_t;

namespace zembrak {

// The source an event came from, by its sender's address: the slot's entry,
// or null for a sender the program did not connect (connected from
// elsewhere, to the shared port).
AlsaSource* alsaSourceOf(const AlsaSourceSlots& slots, const snd_seq_event_t& event);

// The MIDI bytes of an event, written to `out`; 0 for an event that carries
// none (the sequencer's own notices, one too long for `out`). Every message
// is written with its status byte.
std::size_t alsaEventBytes(snd_midi_event_t* decoder, const snd_seq_event_t& event, std::uint8_t* out,
                           std::size_t capacity);

// Methods are called from one thread at a time (the owner's lock); the
// input thread takes no lock that they hold.
class AlsaInputClient {
public:
    explicit AlsaInputClient(MidiInputRouter& router);
    // Stops the thread and closes the client.
    ~AlsaInputClient();
    AlsaInputClient(const AlsaInputClient&) = delete;
    AlsaInputClient& operator=(const AlsaInputClient&) = delete;

    // Opens the client and its port, whose messages from senders not added
    // go to `shared`, and starts the thread. False when it cannot.
    bool open(const std::string& clientName, const std::string& portName, MidiInputRouter::Source& shared);
    int clientNumber() const { return m_client; }
    // The client itself, for listing the sequencer's ports and subscribing
    // senders (plain requests to the kernel, which the reading thread's
    // use of it does not disturb): the program has one ALSA input client.
    snd_seq_t* sequencer() const { return m_seq; }
    int portNumber() const { return m_port; }

    // Messages from this sender go to `state` from now on. False when the
    // table is full.
    bool add(int client, int port, MidiInputRouter::Source& state);
    // Call once the sender is unsubscribed: what it sent before is read and
    // passed on, then it is taken out of the table. False when the thread
    // did not get there in time (its entry is then kept).
    bool remove(int client, int port);

private:
    void run();
    bool drain();

    MidiInputRouter& m_router;
    snd_seq_t* m_seq = nullptr;
    int m_client = -1;
    int m_port = -1;
    int m_queue = -1;  // stamps what arrives at the port with its real time
    int m_wake = -1;  // an eventfd: a request to drain, or to stop
    AlsaSource m_shared;
    AlsaSourceTable m_sources;  // read by the input thread, freed after it stopped
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_ended{false};  // the input thread ended: the sequencer broke
    std::atomic<unsigned long long> m_drainRequests{0};
    std::atomic<unsigned long long> m_drained{0};
    std::thread m_thread;
};

} // namespace zembrak
