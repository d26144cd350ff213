// What the sixteen channels of a MIDI output have been set to (instrument,
// controllers, registered and non-registered parameters, pitch bend), so a
// take that starts in the middle of playing can begin by setting them again.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace zembrak {

class ChannelState {
public:
    // Follows one short message (status in the low byte); anything that is
    // not a channel message with 7-bit data is ignored.
    void apply(std::uint32_t message);

    // The messages that set a fresh receiver to this state, in an order a
    // receiver understands: bank select before the program change, each
    // parameter's select before its data entry, the last select made last.
    std::vector<std::uint32_t> replay() const;

    // The messages that take a receiver in this state back to a fresh one's
    // (General MIDI's defaults): every controller, program, registered
    // parameter and bend that was set, set to its default. Non-registered
    // parameters have no default to go back to, and are left.
    std::vector<std::uint32_t> resetMessages() const;

private:
    // A registered (RPN) or non-registered (NRPN) parameter, by its select.
    struct Parameter {
        bool registered;
        std::uint8_t msb;
        std::uint8_t lsb;
        auto operator<=>(const Parameter&) const = default;
    };
    struct DataEntry {
        std::int16_t msb = -1;
        std::int16_t lsb = -1;
    };
    struct Channel {
        std::array<std::int16_t, 120> controllers;  // -1: never set since the start or a reset
        std::int16_t program = -1;
        std::int32_t pitchBend = -1;
        // The selects as last sent (-1: none), and which kind was sent last:
        // data entry goes to that kind's parameter.
        std::int16_t rpnMsb = -1, rpnLsb = -1, nrpnMsb = -1, nrpnLsb = -1;
        enum class Kind { None, Registered, NonRegistered } lastKind = Kind::None;
        std::map<Parameter, DataEntry> parameters;
        Channel() { controllers.fill(-1); }
    };
    void controller(Channel& channel, int number, int value);

    std::array<Channel, 16> m_channels;
};

} // namespace zembrak
