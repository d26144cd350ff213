// MIDI input parsing: a source's bytes into complete channel messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zembrak {

// Turns the bytes that arrive from one MIDI source into complete channel
// messages (note-off, note-on, poly pressure, controller, program change,
// channel pressure, pitch bend), packed as short messages: status in bits
// 0-7, first data byte in 8-15, second in 16-23.
//
// Running status is followed: data bytes without a status byte repeat the
// last channel status. System exclusive (and the data inside it), system
// common and real-time messages (clock, start, stop, active sensing, reset)
// are dropped; real-time bytes may come between the bytes of a message
// without breaking it, and a system common message ends the running status,
// as the MIDI wire protocol says. Stray data bytes with no status to repeat
// are dropped.
//
// One parser per source: the running status belongs to the source. Not
// thread-safe; a source's bytes arrive on one thread.
class MidiInputParser {
public:
    using Sink = std::function<void(std::uint32_t message)>;

    void feed(const std::uint8_t* bytes, std::size_t size, const Sink& sink);
    // Forgets a half-received message and the running status.
    void reset();

private:
    std::uint8_t m_status = 0;  // running status, 0 when none
    std::uint8_t m_data[2]{};
    std::size_t m_have = 0;
    bool m_inSysex = false;
    bool m_skipCommon = false;  // data bytes of a system common message
};

// How many data bytes a channel message of this status carries (1 or 2);
// 0 for anything that is not a channel status.
int channelMessageDataBytes(std::uint8_t status);

} // namespace zembrak
