// Routing of MIDI input: what sources send passed on to the output at once,
// and what the window shows of it kept for the GUI thread.
#pragma once

#include "midi/midiinputparser.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace zembrak {

// What the window shows of the MIDI input, read by the GUI thread.
struct MidiInputDisplay {
    static constexpr int kFirstKeyNote = 48;  // the on-screen keys, channel 0
    static constexpr int kLastKeyNote = 83;
    static constexpr int kFirstPadNote = 27;  // the drum pads, channel 9
    static constexpr int kLastPadNote = 87;

    // Channel-0 notes 48 to 83 held by any source, index note - 48.
    std::bitset<36> keysHeld;
    // Channel-9 note-ons counted per note since the start; a count that
    // changed since the last look is a hit to flash.
    std::array<std::uint32_t, 128> padHits{};
    // The last program change on channel 0 (-1: none yet), and how many
    // have come, so that the same program chosen twice is seen twice.
    int program = -1;
    std::uint32_t programChanges = 0;
};

// Passes what MIDI sources send on to the output and keeps what the window
// shows of it. Every source has its own Source (its running status and the
// notes it holds); sources call receive() from their own input threads,
// several at once. Nothing here waits for the GUI thread: the output is
// called on the input thread as each message completes, and the display is
// kept in atomics that the window reads when it repaints; displayChanged is
// called (on an input thread) only when the display goes from read to
// changed, so a flood of messages costs the window one wake-up per repaint.
//
// Passed on: every channel message as it came (note-ons with velocity 0
// included, at the velocity sent: the window's slider is not applied).
// Dropped: system exclusive, system common and real-time messages.
class MidiInputRouter {
public:
    // Where messages go: the same output the window's keys play through. It
    // is called from input threads and must be safe for that.
    using Output = std::function<void(std::uint32_t message)>;

    class Source {
    public:
        // Notes this source has started and not ended, and whether it holds
        // the sustain pedal down, per channel.
        bool holds(int channel, int note) const { return m_held[channel & 15].test(static_cast<std::size_t>(note & 127)); }
        bool sustaining(int channel) const { return m_sustain.test(static_cast<std::size_t>(channel & 15)); }

    private:
        friend class MidiInputRouter;
        MidiInputParser m_parser;
        std::array<std::bitset<128>, 16> m_held{};
        std::bitset<16> m_sustain;
    };

    explicit MidiInputRouter(Output output);

    // Parses and passes on bytes from one source. Call from one thread per
    // source at a time.
    void receive(Source& source, const std::uint8_t* bytes, std::size_t size);

    // The source is gone or disconnected: each note it holds is ended with a
    // note-off, and a sustain pedal it holds down is let up, so that nothing
    // it started keeps sounding. Call once its input thread has stopped.
    void release(Source& source);

    // Called when the display changes after the last snapshot(); may run on
    // any input thread.
    void setDisplayChanged(std::function<void()> displayChanged);
    // The display as it is now; reading it re-arms displayChanged.
    MidiInputDisplay snapshot();

private:
    void route(Source& source, std::uint32_t message);
    void noteHeld(int channel, int note, bool held);
    void changed();

    Output m_output;
    std::function<void()> m_displayChanged;
    // Holders of each channel-0 key note, over all sources.
    std::array<std::atomic<std::uint16_t>, 36> m_keyHolders{};
    std::array<std::atomic<std::uint32_t>, 128> m_padHits{};
    std::atomic<int> m_program{-1};
    std::atomic<std::uint32_t> m_programChanges{0};
    std::atomic<bool> m_changed{false};
};

} // namespace zembrak
