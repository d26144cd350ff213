// The ALSA sources the program connected, as the input thread finds them by
// their sender's address.
#pragma once

#include "midi/inputslots.h"
#include "midi/midiinputrouter.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

typedef struct snd_midi_event snd_midi_event_t;

namespace zembrak {

// One source the program connected: its address, the decoder of its events
// (each keeps a state of its own), and where its messages go.
struct AlsaSource {
    int client = -1;
    int port = -1;
    snd_midi_event_t* decoder = nullptr;
    MidiInputRouter::Source* state = nullptr;
};

using AlsaSourceSlots = InputSlots<AlsaSource, 128>;

// A decoder of sequencer events into whole messages (each with its status
// byte); null when libasound refuses one.
snd_midi_event_t* newAlsaDecoder();

// The owner (one thread at a time, under its lock) adds and removes sources;
// the input thread reads slots() between enter() and leave(). A source's
// entry is freed only once no pass of the input thread can still read it.
class AlsaSourceTable {
public:
    // Reads and passes on whatever the input has received so far; false
    // when the input thread did not get there in time.
    using Drain = std::function<bool()>;

    explicit AlsaSourceTable(Drain drain);
    // Frees every entry: call once the input thread has stopped.
    ~AlsaSourceTable();
    AlsaSourceTable(const AlsaSourceTable&) = delete;
    AlsaSourceTable& operator=(const AlsaSourceTable&) = delete;

    // Messages from this sender go to `state` from now on. False when the
    // table is full.
    bool add(int client, int port, MidiInputRouter::Source& state);
    // Call once the sender is unsubscribed: what it sent before is drained,
    // then it is taken out. Its slot is emptied whether or not the drain got
    // there: left behind, a source plugged in later at the same address
    // would be routed to it, and its removal would free the new one's entry.
    // False when the input thread may still be reading the entry: it is then
    // kept to the end, never freed under that thread.
    bool remove(int client, int port);

    const AlsaSourceSlots& slots() const { return m_slots; }
    AlsaSourceSlots& slots() { return m_slots; }

private:
    Drain m_drain;
    AlsaSourceSlots m_slots;
    std::array<std::unique_ptr<AlsaSource>, AlsaSourceSlots::kSize> m_owned;
};

} // namespace zembrak
