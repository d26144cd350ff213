// unpackShortMessage: the length each status byte starts, and what is not a
// well-formed short message.
#include "midi/shortmessage.h"

namespace zembrak {

namespace {

// Length in bytes of the message that a status byte starts; 0 where the
// status cannot start a short message.
std::size_t messageLength(std::uint8_t status)
{
    if (status < 0x80)
        return 0;
    if (status < 0xF0) {
        const std::uint8_t kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
    }
    switch (status) {
    case 0xF1: // time code quarter frame
    case 0xF3: // song select
        return 2;
    case 0xF2: // song position
        return 3;
    case 0xF6: // tune request
        return 1;
    case 0xF0: // system exclusive: not a short message
    case 0xF4:
    case 0xF5:
    case 0xF7:
        return 0;
    default: // real-time messages
        return 1;
    }
}

} // namespace

std::optional<ShortMessageBytes> unpackShortMessage(std::uint32_t message)
{
    ShortMessageBytes out;
    out.bytes = {static_cast<std::uint8_t>(message & 0xFF),
                 static_cast<std::uint8_t>((message >> 8) & 0xFF),
                 static_cast<std::uint8_t>((message >> 16) & 0xFF)};
    out.size = messageLength(out.bytes[0]);
    if (out.size == 0)
        return std::nullopt;
    for (std::size_t i = 1; i < out.bytes.size(); ++i) {
        if (i >= out.size)
            out.bytes[i] = 0;
        else if (out.bytes[i] & 0x80)
            return std::nullopt;
    }
    return out;
}

} // namespace zembrak
