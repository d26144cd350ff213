// MidiInputRouter: each message to the output on its input thread, the notes
// each source holds, and the display kept in atomics.
#include "midi/midiinputrouter.h"

#include <utility>

namespace zembrak {

MidiInputRouter::MidiInputRouter(Output output) : m_output(std::move(output)) {}

void MidiInputRouter::setDisplayChanged(std::function<void()> displayChanged)
{
    m_displayChanged = std::move(displayChanged);
}

void MidiInputRouter::receive(Source& source, const std::uint8_t* bytes, std::size_t size)
{
    source.m_parser.feed(bytes, size, [this, &source](std::uint32_t message) { route(source, message); });
}

void MidiInputRouter::route(Source& source, std::uint32_t message)
{
    const int status = static_cast<int>(message & 0xF0);
    const int channel = static_cast<int>(message & 0x0F);
    const int d1 = static_cast<int>((message >> 8) & 0x7F);
    const int d2 = static_cast<int>((message >> 16) & 0x7F);

    // The output first: what is heard must not wait for what is shown.
    m_output(message);

    auto& held = source.m_held[static_cast<std::size_t>(channel)];
    const auto note = static_cast<std::size_t>(d1);
    switch (status) {
    case 0x90:
        if (d2 > 0) {
            if (!held.test(note)) {
                held.set(note);
                noteHeld(channel, d1, true);
            }
            if (channel == 9 && d1 >= MidiInputDisplay::kFirstPadNote && d1 <= MidiInputDisplay::kLastPadNote) {
                m_padHits[note].fetch_add(1, std::memory_order_relaxed);
                changed();
            }
            break;
        }
        [[fallthrough]];  // a note-on at velocity 0 ends the note
    case 0x80:
        if (held.test(note)) {
            held.reset(note);
            noteHeld(channel, d1, false);
        }
        break;
    case 0xB0:
        if (d1 == 64)
            source.m_sustain.set(static_cast<std::size_t>(channel), d2 >= 64);
        // All sound off and all notes off end the notes, also for the display.
        if (d1 == 120 || d1 == 123) {
            for (std::size_t n = 0; n < 128; ++n)
                if (held.test(n))
                    noteHeld(channel, static_cast<int>(n), false);
            held.reset();
        }
        break;
    case 0xC0:
        if (channel == 0) {
            m_program.store(d1, std::memory_order_relaxed);
            m_programChanges.fetch_add(1, std::memory_order_release);
            changed();
        }
        break;
    default:
        break;
    }
}

void MidiInputRouter::noteHeld(int channel, int note, bool held)
{
    if (channel != 0 || note < MidiInputDisplay::kFirstKeyNote || note > MidiInputDisplay::kLastKeyNote)
        return;
    auto& holders = m_keyHolders[static_cast<std::size_t>(note - MidiInputDisplay::kFirstKeyNote)];
    if (held)
        holders.fetch_add(1, std::memory_order_relaxed);
    else
        holders.fetch_sub(1, std::memory_order_relaxed);
    changed();
}

void MidiInputRouter::changed()
{
    // Only the first change after a snapshot wakes the window.
    if (!m_changed.exchange(true, std::memory_order_acq_rel) && m_displayChanged)
        m_displayChanged();
}

void MidiInputRouter::release(Source& source)
{
    for (int channel = 0; channel < 16; ++channel) {
        auto& held = source.m_held[static_cast<std::size_t>(channel)];
        for (int note = 0; note < 128; ++note) {
            if (!held.test(static_cast<std::size_t>(note)))
                continue;
            m_output(static_cast<std::uint32_t>(0x80 | channel | (note << 8)));
            noteHeld(channel, note, false);
        }
        held.reset();
        if (source.m_sustain.test(static_cast<std::size_t>(channel)))
            m_output(static_cast<std::uint32_t>(0xB0 | channel | (64 << 8)));
    }
    source.m_sustain.reset();
    source.m_parser.reset();
}

MidiInputDisplay MidiInputRouter::snapshot()
{
    m_changed.store(false, std::memory_order_release);
    MidiInputDisplay display;
    for (std::size_t i = 0; i < m_keyHolders.size(); ++i)
        display.keysHeld.set(i, m_keyHolders[i].load(std::memory_order_relaxed) > 0);
    for (std::size_t n = 0; n < 128; ++n)
        display.padHits[n] = m_padHits[n].load(std::memory_order_relaxed);
    display.programChanges = m_programChanges.load(std::memory_order_acquire);
    display.program = m_program.load(std::memory_order_relaxed);
    return display;
}

} // namespace zembrak
