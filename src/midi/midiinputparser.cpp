// MidiInputParser: the sizes of channel messages, and starting afresh (the
// parsing itself is in the header, inlined into its sink).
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

} // namespace zembrak
