// AlsaSourceTable: adding a source, and taking it out without freeing it
// under the input thread.
#include "midi/alsasourcetable.h"

#include "midi/keptuntilexit.h"

#include <alsa/asoundlib.h>

namespace zembrak {

namespace {

// Long enough for any channel message, and for the four controllers of a
// (N)RPN event.
constexpr std::size_t kMessageBytes = 16;

} // namespace

snd_midi_event_t* newAlsaDecoder()
{
    snd_midi_event_t* decoder = nullptr;
    if (snd_midi_event_new(kMessageBytes, &decoder) < 0)
        return nullptr;
    // The router keeps a running status of its own: each message whole.
    snd_midi_event_no_status(decoder, 1);
    return decoder;
}

AlsaSourceTable::AlsaSourceTable(Drain drain) : m_drain(std::move(drain)) {}

AlsaSourceTable::~AlsaSourceTable()
{
    for (auto& source : m_owned)
        if (source)
            snd_midi_event_free(source->decoder);
}

bool AlsaSourceTable::add(int client, int port, MidiInputRouter::Source& state)
{
    auto source = std::make_unique<AlsaSource>();
    source->client = client;
    source->port = port;
    source->decoder = newAlsaDecoder();
    source->state = &state;
    if (!source->decoder)
        return false;
    const std::size_t slot = m_slots.put(source.get());
    if (slot == AlsaSourceSlots::kSize) {
        snd_midi_event_free(source->decoder);
        return false;
    }
    m_owned[slot] = std::move(source);
    return true;
}

bool AlsaSourceTable::remove(int client, int port)
{
    for (std::size_t slot = 0; slot < AlsaSourceSlots::kSize; ++slot) {
        AlsaSource* source = m_owned[slot].get();
        if (!source || source->client != client || source->port != port)
            continue;
        // Whatever it sent before it was unsubscribed is its own, not the
        // shared port's: read it all while it still has its slot.
        const bool drained = m_drain();
        if (!m_slots.clear(slot, drained ? std::chrono::milliseconds(2000) : std::chrono::milliseconds(0))
            || !drained) {
            keepUntilExit(std::move(m_owned[slot]));
            return false;
        }
        snd_midi_event_free(source->decoder);
        m_owned[slot].reset();
        return true;
    }
    return true;
}

} // namespace zembrak
