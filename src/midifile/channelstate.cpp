// The channel state followed message by message, and the messages that set
// a receiver to it again.
#include "midifile/channelstate.h"

namespace zembrak {

namespace {

constexpr int kDataEntry = 6;
constexpr int kDataEntryFine = 38;
constexpr int kDataIncrement = 96;
constexpr int kDataDecrement = 97;
constexpr int kNrpnLsb = 98;
constexpr int kNrpnMsb = 99;
constexpr int kRpnLsb = 100;
constexpr int kRpnMsb = 101;
constexpr int kResetAllControllers = 121;

std::uint32_t pack(int status, int data1, int data2 = 0)
{
    return static_cast<std::uint32_t>(status) | static_cast<std::uint32_t>(data1) << 8 |
           static_cast<std::uint32_t>(data2) << 16;
}

// Controllers that are not plain values: the parameter machinery, which is
// replayed parameter by parameter.
bool isParameterController(int number)
{
    return number == kDataEntry || number == kDataEntryFine || (number >= kDataIncrement && number <= kRpnMsb);
}

} // namespace

void ChannelState::apply(std::uint32_t message)
{
    const int status = static_cast<int>(message & 0xFF);
    const int data1 = static_cast<int>((message >> 8) & 0xFF);
    const int data2 = static_cast<int>((message >> 16) & 0xFF);
    if (status < 0x80 || status > 0xEF || data1 > 127)
        return;
    const int kind = status & 0xF0;
    if (kind != 0xC0 && kind != 0xD0 && data2 > 127)
        return;
    Channel& channel = m_channels[static_cast<std::size_t>(status & 0x0F)];
    switch (kind) {
    case 0xB0:
        controller(channel, data1, data2);
        break;
    case 0xC0:
        channel.program = static_cast<std::int16_t>(data1);
        break;
    case 0xE0:
        channel.pitchBend = data1 | data2 << 7;
        break;
    default:
        break;
    }
}

void ChannelState::controller(Channel& channel, int number, int value)
{
    const auto v = static_cast<std::int16_t>(value);
    switch (number) {
    case kRpnMsb:
        channel.rpnMsb = v;
        channel.lastKind = Channel::Kind::Registered;
        return;
    case kRpnLsb:
        channel.rpnLsb = v;
        channel.lastKind = Channel::Kind::Registered;
        return;
    case kNrpnMsb:
        channel.nrpnMsb = v;
        channel.lastKind = Channel::Kind::NonRegistered;
        return;
    case kNrpnLsb:
        channel.nrpnLsb = v;
        channel.lastKind = Channel::Kind::NonRegistered;
        return;
    case kDataEntry:
    case kDataEntryFine: {
        const bool registered = channel.lastKind == Channel::Kind::Registered;
        const std::int16_t msb = registered ? channel.rpnMsb : channel.nrpnMsb;
        const std::int16_t lsb = registered ? channel.rpnLsb : channel.nrpnLsb;
        // Data entry with no parameter selected, or the null one, goes nowhere.
        if (channel.lastKind == Channel::Kind::None || msb < 0 || lsb < 0 || (msb == 127 && lsb == 127))
            return;
        DataEntry& entry = channel.parameters[{registered, static_cast<std::uint8_t>(msb), static_cast<std::uint8_t>(lsb)}];
        (number == kDataEntry ? entry.msb : entry.lsb) = v;
        return;
    }
    case kDataIncrement:
    case kDataDecrement:
        return;  // steps of a value this state does not know: not carried
    case kResetAllControllers:
        // What a receiver resets (MIDI's recommended practice RP-015):
        // modulation, expression, the four pedals, the parameter selects,
        // pitch bend. Volume, pan, bank and program stay, and so do the
        // parameters' values (a pitch-bend range survives).
        for (const int reset : {1, 11, 64, 65, 66, 67})
            channel.controllers[static_cast<std::size_t>(reset)] = -1;
        channel.rpnMsb = channel.rpnLsb = channel.nrpnMsb = channel.nrpnLsb = -1;
        channel.lastKind = Channel::Kind::None;
        channel.pitchBend = -1;
        return;
    default:
        if (number < 120)
            channel.controllers[static_cast<std::size_t>(number)] = v;
        return;  // the other mode messages (120, 122-127) leave no value behind
    }
}

std::vector<std::uint32_t> ChannelState::replay() const
{
    std::vector<std::uint32_t> out;
    for (int c = 0; c < 16; ++c) {
        const Channel& channel = m_channels[static_cast<std::size_t>(c)];
        const int status = 0xB0 | c;
        for (int number = 0; number < 120; ++number) {
            const int value = channel.controllers[static_cast<std::size_t>(number)];
            if (value >= 0 && !isParameterController(number))
                out.push_back(pack(status, number, value));
        }
        for (const auto& [parameter, entry] : channel.parameters) {
            out.push_back(pack(status, parameter.registered ? kRpnMsb : kNrpnMsb, parameter.msb));
            out.push_back(pack(status, parameter.registered ? kRpnLsb : kNrpnLsb, parameter.lsb));
            if (entry.msb >= 0)
                out.push_back(pack(status, kDataEntry, entry.msb));
            if (entry.lsb >= 0)
                out.push_back(pack(status, kDataEntryFine, entry.lsb));
        }
        // Leave the selects as they were, so that data entry later in the
        // take reaches the parameter it reached when it was played.
        const bool registered = channel.lastKind == Channel::Kind::Registered;
        const std::int16_t msb = registered ? channel.rpnMsb : channel.nrpnMsb;
        const std::int16_t lsb = registered ? channel.rpnLsb : channel.nrpnLsb;
        if (channel.lastKind != Channel::Kind::None && (msb >= 0 || lsb >= 0)) {
            if (msb >= 0)
                out.push_back(pack(status, registered ? kRpnMsb : kNrpnMsb, msb));
            if (lsb >= 0)
                out.push_back(pack(status, registered ? kRpnLsb : kNrpnLsb, lsb));
        } else if (!channel.parameters.empty()) {
            out.push_back(pack(status, kRpnMsb, 127));
            out.push_back(pack(status, kRpnLsb, 127));
        }
        if (channel.program >= 0)
            out.push_back(pack(0xC0 | c, channel.program));
        if (channel.pitchBend >= 0 && channel.pitchBend != 0x2000)
            out.push_back(pack(0xE0 | c, channel.pitchBend & 0x7F, channel.pitchBend >> 7));
    }
    return out;
}

std::vector<std::uint32_t> ChannelState::resetMessages() const
{
    // General MIDI's power-on values; every other controller is 0.
    auto defaultOf = [](int number) {
        switch (number) {
        case 7: return 100;   // volume
        case 8: return 64;    // balance
        case 10: return 64;   // pan
        case 11: return 127;  // expression
        default: return 0;
        }
    };
    std::vector<std::uint32_t> out;
    for (int c = 0; c < 16; ++c) {
        const Channel& channel = m_channels[static_cast<std::size_t>(c)];
        const int status = 0xB0 | c;
        for (int number = 0; number < 120; ++number) {
            if (channel.controllers[static_cast<std::size_t>(number)] >= 0 && !isParameterController(number))
                out.push_back(pack(status, number, defaultOf(number)));
        }
        // Bend range 2 semitones, fine and coarse tuning centred.
        bool anyRegistered = false;
        for (const auto& [parameter, entry] : channel.parameters) {
            if (!parameter.registered || parameter.msb != 0 || parameter.lsb > 2)
                continue;
            anyRegistered = true;
            out.push_back(pack(status, kRpnMsb, 0));
            out.push_back(pack(status, kRpnLsb, parameter.lsb));
            out.push_back(pack(status, kDataEntry, parameter.lsb == 0 ? 2 : 64));
            if (parameter.lsb != 2)
                out.push_back(pack(status, kDataEntryFine, 0));
        }
        if (anyRegistered || channel.rpnMsb >= 0 || channel.rpnLsb >= 0 || channel.nrpnMsb >= 0 || channel.nrpnLsb >= 0) {
            out.push_back(pack(status, kRpnMsb, 127));
            out.push_back(pack(status, kRpnLsb, 127));
        }
        if (channel.program >= 0)
            out.push_back(pack(0xC0 | c, 0));
        if (channel.pitchBend >= 0)
            out.push_back(pack(0xE0 | c, 0, 0x40));
    }
    return out;
}

} // namespace zembrak
