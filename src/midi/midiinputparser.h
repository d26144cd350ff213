// MIDI input parsing: a source's bytes into complete channel messages.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zembrak {

// How many data bytes a channel message of this status carries (1 or 2);
// 0 for anything that is not a channel status.
int channelMessageDataBytes(std::uint8_t status);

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
    // sink(std::uint32_t message) is called for each complete message. It is
    // a template parameter, not a std::function: the parser runs on JACK's
    // real-time thread, where wrapping a capturing lambda could allocate.
    template <typename Sink>
    void feed(const std::uint8_t* bytes, std::size_t size, Sink&& sink);
    // Forgets a half-received message and the running status.
    void reset();

private:
    std::uint8_t m_status = 0;  // running status, 0 when none
    std::uint8_t m_data[2]{};
    std::size_t m_have = 0;
    bool m_inSysex = false;
    bool m_skipCommon = false;  // data bytes of a system common message
};

template <typename Sink>
void MidiInputParser::feed(const std::uint8_t* bytes, std::size_t size, Sink&& sink)
{
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = bytes[i];
        if (b >= 0xF8)
            continue;  // real-time: may sit anywhere, changes nothing
        if (b & 0x80) {
            m_have = 0;
            m_inSysex = b == 0xF0;
            m_skipCommon = false;
            if (b >= 0xF0) {
                // System exclusive, its end, or system common: none is
                // played, and each cancels the running status.
                m_status = 0;
                m_skipCommon = b != 0xF0 && b != 0xF7;
            } else {
                m_status = b;
            }
            continue;
        }
        if (m_inSysex || m_skipCommon || m_status == 0)
            continue;
        m_data[m_have++] = b;
        const int needed = channelMessageDataBytes(m_status);
        if (m_have < static_cast<std::size_t>(needed))
            continue;
        m_have = 0;
        std::uint32_t message = m_status | (static_cast<std::uint32_t>(m_data[0]) << 8);
        if (needed == 2)
            message |= static_cast<std::uint32_t>(m_data[1]) << 16;
        sink(message);
    }
}

} // namespace zembrak
