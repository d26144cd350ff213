// Writing Standard MIDI Files: tracks built event by event (SmfTrack), and
// the files of format 0 and 1 made from them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zembrak {

// Ticks of a file at 960 ticks a quarter note and 120 quarter notes a minute:
// 1.92 ticks a millisecond, so every time in whole milliseconds lies within
// a quarter of a millisecond of a tick.
inline constexpr int kPerformanceDivision = 960;
inline constexpr std::uint32_t kPerformanceTempo = 500'000;  // microseconds a quarter note

// One track of a Standard MIDI File under construction. Events may be added in
// any order; writing sorts them by tick and, at one tick, meta events first,
// then controls, then note-offs, then note-ons, so that a note ending where
// the next one of the same pitch starts never swallows it. Messages added
// with message() come last at their tick, in the order they were added: a
// performance keeps the order in which it was played. Events of equal tick
// and kind keep the order they were added in: the output is deterministic.
class SmfTrack {
public:
    void trackName(std::uint32_t tick, std::string_view name);
    void text(std::uint32_t tick, std::string_view text);
    void tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void timeSignature(std::uint32_t tick, int numerator, int denominatorPower);
    void keySignature(std::uint32_t tick, int sharps, bool minor);
    void programChange(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int number, int value);
    // A note from start to end (exclusive), as a note-on and a note-off.
    void note(std::uint32_t start, std::uint32_t end, int channel, int pitch, int velocity);
    // A channel message as sent to an output: status 0x80 to 0xEF and its one
    // or two data bytes, written as they are (a note-on of velocity 0 stays one).
    void message(std::uint32_t tick, std::uint8_t status, std::uint8_t data1, std::uint8_t data2 = 0);

    bool empty() const { return m_events.empty(); }

    // The track chunk ("MTrk", length, events), closed by an end-of-track
    // event at endTick, which must not lie before the last event.
    std::vector<std::uint8_t> chunk(std::uint32_t endTick) const;

private:
    enum class Kind : std::uint8_t { Meta, Control, NoteOff, NoteOn, InOrder };
    // Bytes of all events in one pool: a long performance holds millions.
    struct Event {
        std::uint32_t tick;
        std::uint32_t offset;
        std::uint32_t length;
        Kind kind;
    };
    void meta(std::uint32_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data);
    void add(std::uint32_t tick, Kind kind, std::initializer_list<std::uint8_t> bytes);
    void add(std::uint32_t tick, Kind kind, const std::vector<std::uint8_t>& bytes);

    std::vector<Event> m_events;
    std::vector<std::uint8_t> m_bytes;
};

// Variable-length quantity of the file format: 7 bits a byte, most
// significant first, the high bit set on all but the last byte.
void appendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value);

// A format 1 file: header chunk, then the tracks' chunks in order.
std::vector<std::uint8_t> smfFormat1(int division, const std::vector<SmfTrack>& tracks,
                                     std::uint32_t endTick);

// A format 0 file: header chunk and its one track.
std::vector<std::uint8_t> smfFormat0(int division, const SmfTrack& track, std::uint32_t endTick);

} // namespace zembrak
