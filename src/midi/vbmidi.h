// The program's one MIDI output port (VBMIDI): 16-bit message packing as
// recordings expect, and the notes it has sounding.
#pragma once

#include "midi/midioutput.h"
#include "platform/messageboxes.h"

#include <array>
#include <atomic>
#include <mutex>
#include <cstdint>
#include <stdexcept>

namespace zembrak {

// Raised when a note or program does not fit the 16-bit packing steps.
class MidiOverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// The program's one MIDI output port. Messages are packed with 16-bit signed
// arithmetic step by step, exactly as stored recordings and callers expect:
// nothing is masked, so notes from -128 to -1 spread ones into the upper bits,
// and a value that overflows a step raises before that step's message is sent.
class VBMIDI {
public:
    VBMIDI(MidiOutput& output, MessageBoxes& messages) : m_output(output), m_messages(messages) {}

    MidiHandle hMidiOut = 0;        // not cleared by a close
    std::int32_t midiDeviceId = 0;  // -1 is the default output
    std::int32_t lastMidiResult = 0;

    // Opens midiDeviceId; a failure is shown once as "Open MIDI Out failed"
    // with the backend's reason, and the program goes on silently.
    void OpenMidiOut();
    // Every note still sounding through the port (a key or mouse button held,
    // a playback's note, a MIDI source's) is let go first, after a sustain
    // pedal still down: an external
    // synthesiser closed with a note on keeps playing it, and its key-up
    // would go to whatever device opens next.
    void CloseMidiOut();

    void NoteOn(std::int16_t channel, std::int16_t note, std::int16_t velocity);
    void NoteOff(std::int16_t channel, std::int16_t note);
    // Bank select 0, bank select fine 0, then the program change.
    void SetInstrument(std::int16_t channel, std::int16_t program);

    // MIDI input's way out: a complete short message, sent as it is to the
    // port's handle at the moment of the call. Safe to call from any thread
    // (the output seam serialises its own calls); while the port is closed
    // (a device change, the demo song) the message goes nowhere, as a key's
    // would. playedUs: when its source played it (monotonicUs()), or -1
    // for now.
    void passOn(std::uint32_t message, std::int64_t playedUs = -1);
    // The handle as the last open left it, for another thread that sends
    // straight to the output (past whatever listens to the port).
    MidiHandle handleForOtherThreads() const { return m_handleForInput.load(); }
    // As passOn(), for what the program plays along with the player: it
    // sounds, and is let go at a close, but is not kept as played.
    void accompany(std::uint32_t message);

private:
    void send(std::int32_t message);
    // Keeps which notes sound through the open port, from what is sent.
    void track(std::uint32_t message);
    void releaseSoundingNotes(MidiHandle handle);
    // Taken by passOn() and around a close: a message passed on while the
    // port closes goes either before its notes are let go (and is let go with
    // them) or after the close (to nowhere), never between.
    std::mutex m_passing;
    // hMidiOut as the last open left it, for other threads.
    std::atomic<MidiHandle> m_handleForInput{0};
    std::atomic<bool> m_open{false};
    // Per channel, two words of one bit per note; the GUI thread and MIDI
    // input both send, so each bit is set and cleared atomically.
    std::array<std::atomic<std::uint64_t>, 32> m_sounding{};
    // One bit per channel whose sustain pedal is down (Space, a MIDI source).
    std::atomic<std::uint32_t> m_sustained{0};

    MidiOutput& m_output;
    MessageBoxes& m_messages;
};

} // namespace zembrak
