// A small reader of Standard MIDI Files for checking what was written.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zembrak::test {

// Every event of every track with its delta and absolute tick, status and
// data. Meta events keep their type as data[0]. Running status is understood.
struct SmfEvent {
    // Counts track chunks from 0 in file order; track 0 is the first MTrk after the header.
    int track;
    std::uint32_t delta;
    // Sum of the deltas so far within this event's own track, restarting at 0 for each track
    // chunk.
    std::uint32_t tick;
    // An event without its own status byte gets the track's last channel status here, so the
    // status is never 0 in a returned file.
    std::uint8_t status;
    std::vector<std::uint8_t> data;
};

struct SmfFile {
    int format = -1;
    int trackCount = 0;
    int division = 0;
    std::vector<SmfEvent> events;  // track by track, in file order
    // Each track must end with an end-of-track meta event, so a returned file has exactly one
    // entry here per track.
    std::vector<std::uint32_t> trackEnds;  // tick of each end-of-track
};

// Reads the header, then trackCount track chunks in order, and throws std::runtime_error instead
// of returning part of a file. Only channel and meta (0xFF) events pass: any other status byte,
// such as 0xF0, throws "unexpected status".
inline SmfFile readSmf(const std::vector<std::uint8_t>& bytes)
{
    std::size_t at = 0;
    auto need = [&](std::size_t n) {
        // Written as size minus position so the test cannot overflow; every read is checked first,
        // so at never passes bytes.size().
        if (bytes.size() - at < n)
            throw std::runtime_error("file ends early");
    };
    auto big = [&](int n) {
        need(static_cast<std::size_t>(n));
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | bytes[at++];
        return v;
    };
    auto tag = [&](const char* t) {
        need(4);
        for (int i = 0; i < 4; ++i)
            if (bytes[at++] != static_cast<std::uint8_t>(t[i]))
                throw std::runtime_error("chunk tag");
    };
    SmfFile file;
    tag("MThd");
    if (big(4) != 6)
        throw std::runtime_error("header length");
    file.format = static_cast<int>(big(2));
    file.trackCount = static_cast<int>(big(2));
    file.division = static_cast<int>(big(2));
    for (int t = 0; t < file.trackCount; ++t) {
        tag("MTrk");
        const std::size_t length = big(4);
        const std::size_t end = at + length;
        if (end > bytes.size())
            throw std::runtime_error("track length");
        std::uint32_t tick = 0;
        std::uint8_t running = 0;
        bool ended = false;
        while (at < end && !ended) {
            std::uint32_t delta = 0;
            // A delta is at most four bytes of seven bits each, most significant first: 0x81 0x00
            // gives 128, and a fourth byte with its top bit set throws.
            for (int i = 0;; ++i) {
                need(1);
                const std::uint8_t b = bytes[at++];
                delta = delta << 7 | (b & 0x7F);
                if (!(b & 0x80))
                    break;
                if (i == 3)
                    throw std::runtime_error("variable-length quantity");
            }
            tick += delta;
            SmfEvent e{t, delta, tick, 0, {}};
            need(1);
            // A data byte where a status is expected reuses running; if no channel event has come
            // yet in this track, running is 0 and the event throws below.
            if (bytes[at] & 0x80)
                e.status = bytes[at++];
            else
                e.status = running;
            if (e.status == 0xFF) {
                need(2);
                e.data.push_back(bytes[at++]);
                const std::uint8_t length = bytes[at++];
                need(length);
                e.data.insert(e.data.end(), bytes.begin() + static_cast<long>(at),
                              bytes.begin() + static_cast<long>(at + length));
                at += length;
                if (e.data[0] == 0x2F) {
                    ended = true;
                    file.trackEnds.push_back(tick);
                }
            } else if (e.status >= 0x80 && e.status < 0xF0) {
                running = e.status;
                const int kind = e.status & 0xF0;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte; every
                // other channel message carries two.
                const int n = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                need(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i)
                    e.data.push_back(bytes[at++]);
            } else {
                throw std::runtime_error("unexpected status");
            }
            file.events.push_back(e);
        }
        // The end-of-track event must be the last event in its chunk: a chunk without one, or with
        // bytes after it, throws.
        if (!ended || at != end)
            throw std::runtime_error("track not closed by its end");
    }
    if (at != bytes.size())
        throw std::runtime_error("bytes after the last track");
    return file;
}

// Milliseconds of a tick at 960 ticks a quarter note, 120 a minute.
// The note-ons of velocity above 0 in a file's bytes, every track.
inline int noteOnCount(const std::vector<std::uint8_t>& bytes)
{
    int count = 0;
    for (const SmfEvent& e : readSmf(bytes).events)
        count += (e.status & 0xF0) == 0x90 && e.data.size() > 1 && e.data[1] > 0;
    return count;
}

inline double msOfTick(std::uint32_t tick)
{
    // At 120 a minute a quarter note lasts 500 ms, so 960 ticks are 500 ms and 1920 ticks are 1000
    // ms.
    return tick * 500.0 / 960.0;
}

} // namespace zembrak::test
