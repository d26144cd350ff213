// Track bodies for the practice tests, written as events with delta times.
#pragma once

#include "song/smfbytes.h"

#include <cstdint>
#include <initializer_list>

namespace zembrak::test {

inline void appendVariableLength(Bytes& out, std::uint32_t value)
{
    Bytes reversed{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) {
        reversed.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    }
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

// A track body built event by event; ends with an end of track.
class TrackBuilder {
public:
    TrackBuilder& event(std::uint32_t delta, std::initializer_list<std::uint8_t> bytes)
    {
        appendVariableLength(m_body, delta);
        m_body.insert(m_body.end(), bytes);
        return *this;
    }
    TrackBuilder& tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarter)
    {
        return event(delta, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
                             static_cast<std::uint8_t>(microsecondsPerQuarter >> 8),
                             static_cast<std::uint8_t>(microsecondsPerQuarter)});
    }
    TrackBuilder& meter(std::uint32_t delta, std::uint8_t numerator, std::uint8_t denominatorPower)
    {
        return event(delta, {0xFF, 0x58, 0x04, numerator, denominatorPower, 24, 8});
    }
    // A note of `length` ticks, `delta` after the previous event.
    TrackBuilder& note(std::uint32_t delta, int channel, int key, std::uint32_t length, int velocity = 100)
    {
        const auto status = static_cast<std::uint8_t>(channel);
        event(delta, {static_cast<std::uint8_t>(0x90 | status), static_cast<std::uint8_t>(key),
                      static_cast<std::uint8_t>(velocity)});
        return event(length, {static_cast<std::uint8_t>(0x80 | status), static_cast<std::uint8_t>(key), 0x40});
    }
    Bytes body() const
    {
        Bytes out = m_body;
        out.insert(out.end(), {0x00, 0xFF, 0x2F, 0x00});
        return out;
    }

private:
    Bytes m_body;
};

} // namespace zembrak::test
