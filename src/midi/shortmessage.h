// A packed 32-bit short message checked and unpacked into the bytes that go
// on the wire, and a message stamped with the time it went out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zembrak {

// A short message as it goes on the wire: the status byte, then as many data
// bytes as its kind carries (0, 1 or 2).
struct ShortMessageBytes {
    std::array<std::uint8_t, 3> bytes{};
    std::size_t size = 0;

    std::uint8_t status() const { return bytes[0]; }
    std::uint8_t data1() const { return bytes[1]; }
    std::uint8_t data2() const { return bytes[2]; }
    bool operator==(const ShortMessageBytes&) const = default;
};

// Unpacks a 32-bit short message: status in bits 0-7, first data byte in 8-15,
// second in 16-23; bits 24-31 and data bytes the kind does not carry are
// ignored. Answers nothing for a value that is not a well-formed message: no
// status byte (running status is not supported), a data byte with its top bit
// set (a receiver would take it for a status byte, so a note of -1 packed as
// 0xFF must not go out), system exclusive or an undefined system status.
std::optional<ShortMessageBytes> unpackShortMessage(std::uint32_t message);

// A short message as the output seam takes it (status in the low byte, then
// the data bytes) and when it went out, in milliseconds from the start of
// the performance.
struct TimedMessage {
    std::int64_t ms;
    std::uint32_t message;
    bool operator==(const TimedMessage&) const = default;
};

} // namespace zembrak
