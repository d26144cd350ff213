// MidiInputParser: running status, and what it drops (system exclusive,
// system common and real-time bytes).
#include "midi/midiinputparser.h"

namespace zembrak {

int channelMessageDataBytes(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0x80:
    case 0x90:
    case 0xA0:
    case 0xB0:
    case 0xE0:
        return 2;
    case 0xC0:
    case 0xD0:
        return 1;
    default:
        return 0;
    }
}

void MidiInputParser::reset()
{
    m_status = 0;
    m_have = 0;
    m_inSysex = false;
    m_skipCommon = false;
}

void MidiInputParser::feed(const std::uint8_t* bytes, std::size_t size, const Sink& sink)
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
        if (m_have < static_cast<std::size_t>(channelMessageDataBytes(m_status)))
            continue;
        m_have = 0;
        std::uint32_t message = m_status | (static_cast<std::uint32_t>(m_data[0]) << 8);
        if (channelMessageDataBytes(m_status) == 2)
            message |= static_cast<std::uint32_t>(m_data[1]) << 16;
        sink(message);
    }
}

} // namespace zembrak
