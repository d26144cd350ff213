// Standard MIDI Files built byte by byte for the tests: chunks, headers and
// track bodies.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zembrak::test {

using Bytes = std::vector<std::uint8_t>;

inline void appendBigEndian(Bytes& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A chunk: four-letter tag, big-endian length, body.
inline Bytes chunk(const char* tag, const Bytes& body)
{
    Bytes out(tag, tag + 4);
    appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A Standard MIDI File from raw track bodies (events as bytes).
inline Bytes smfFile(int format, int division, const std::vector<Bytes>& tracks)
{
    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(format), 2);
    appendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
    appendBigEndian(header, static_cast<std::uint32_t>(division), 2);
    Bytes out = chunk("MThd", header);
    for (const Bytes& track : tracks) {
        Bytes c = chunk("MTrk", track);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// One note of middle C on channel 0 with the given program, lasting
// `quarters` quarter notes at 120 beats a minute, 96 ticks a quarter note.
inline Bytes heldNoteSong(int quarters, int program = 0)
{
    std::uint32_t ticks = static_cast<std::uint32_t>(quarters) * 96;
    Bytes track = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // tempo 500,000 us a quarter
        0x00, 0xC0, static_cast<std::uint8_t>(program),
        0x00, 0x90, 60, 100,
    };
    // Delta time as a variable-length quantity (up to three bytes here).
    Bytes delta;
    if (ticks >= 1u << 14) {
        delta.push_back(static_cast<std::uint8_t>(0x80 | (ticks >> 14 & 0x7F)));
    }
    if (ticks >= 1u << 7) {
        delta.push_back(static_cast<std::uint8_t>(0x80 | (ticks >> 7 & 0x7F)));
    }
    delta.push_back(static_cast<std::uint8_t>(ticks & 0x7F));
    track.insert(track.end(), delta.begin(), delta.end());
    track.insert(track.end(), {0x80, 60, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    return smfFile(0, 96, {track});
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace zembrak::test
