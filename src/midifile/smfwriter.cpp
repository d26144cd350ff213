// The Standard MIDI File writer: event bytes, their order at one tick, track
// chunks, and the header of a format 0 or 1 file.
#include "midifile/smfwriter.h"

#include <algorithm>
#include <stdexcept>

namespace zembrak {

namespace {

// Every data byte goes through here, so a pitch, velocity, program or controller outside 0 to 127
// throws before anything is added to the track.
std::uint8_t dataByte(int value)
{
    if (value < 0 || value > 127) {
        throw std::out_of_range("MIDI data byte out of range");
    }
    return static_cast<std::uint8_t>(value);
}

// The kind is the high nibble (0x80 to 0xE0) and the channel fills the low one: kind 0x90 on
// channel 3 gives 0x93. Only the channel is checked.
std::uint8_t statusByte(int kind, int channel)
{
    if (channel < 0 || channel > 15) {
        throw std::out_of_range("MIDI channel out of range");
    }
    return static_cast<std::uint8_t>(kind | channel);
}

// Writes the lowest `bytes` bytes of value, most significant first. For example, 500000 (0x07A120)
// in 3 bytes comes out as 07 A1 20. Any higher bits are dropped.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

} // namespace

// Four 7-bit groups hold 28 bits, so a larger value cannot be written and throws.
void appendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    if (value > 0x0FFFFFFF) {
        throw std::out_of_range("variable-length quantity above 28 bits");
    }
    std::uint8_t groups[4];
    int count = 0;
    // Groups are collected lowest first and written back in reverse. For example, 200 gives groups
    // 0x48 and 0x01, written as 81 48. The do-while makes 0 come out as the single byte 00.
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

void SmfTrack::add(std::uint32_t tick, Kind kind, std::initializer_list<std::uint8_t> bytes)
{
    // The event records where its bytes start in the shared pool, which is the pool's size before
    // the insert below, so the insert must come after.
    m_events.push_back(Event{tick, static_cast<std::uint32_t>(m_bytes.size()),
                             static_cast<std::uint32_t>(bytes.size()), kind});
    m_bytes.insert(m_bytes.end(), bytes);
}

void SmfTrack::add(std::uint32_t tick, Kind kind, const std::vector<std::uint8_t>& bytes)
{
    m_events.push_back(Event{tick, static_cast<std::uint32_t>(m_bytes.size()),
                             static_cast<std::uint32_t>(bytes.size()), kind});
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void SmfTrack::meta(std::uint32_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data)
{
    // A meta event is FF, its type, the data length as a variable-length quantity, then the data.
    // A track name "Piano" gives FF 03 05 followed by the five letters.
    std::vector<std::uint8_t> bytes{0xFF, type};
    appendVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    add(tick, Kind::Meta, bytes);
}

void SmfTrack::trackName(std::uint32_t tick, std::string_view name)
{
    meta(tick, 0x03, std::vector<std::uint8_t>(name.begin(), name.end()));
}

void SmfTrack::text(std::uint32_t tick, std::string_view text)
{
    meta(tick, 0x01, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void SmfTrack::tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter)
{
    // The tempo is stored in three bytes, so 0xFFFFFF is the largest it can be. For example,
    // 500000 is written as FF 51 03 07 A1 20.
    if (microsecondsPerQuarter == 0 || microsecondsPerQuarter > 0xFFFFFF) {
        throw std::out_of_range("tempo out of range");
    }
    std::vector<std::uint8_t> data;
    appendBigEndian(data, microsecondsPerQuarter, 3);
    meta(tick, 0x51, data);
}

void SmfTrack::timeSignature(std::uint32_t tick, int numerator, int denominatorPower)
{
    // 24 MIDI clocks a metronome click, 8 notated 32nd notes a quarter note.
    meta(tick, 0x58, {dataByte(numerator), dataByte(denominatorPower), 24, 8});
}

void SmfTrack::keySignature(std::uint32_t tick, int sharps, bool minor)
{
    if (sharps < -7 || sharps > 7) {
        throw std::out_of_range("key signature out of range");
    }
    // Negative counts mean flats and are stored as a two's-complement byte: -3 flats becomes 0xFD.
    meta(tick, 0x59, {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)),
                      static_cast<std::uint8_t>(minor ? 1 : 0)});
}

void SmfTrack::programChange(std::uint32_t tick, int channel, int program)
{
    add(tick, Kind::Control, {statusByte(0xC0, channel), dataByte(program)});
}

void SmfTrack::controller(std::uint32_t tick, int channel, int number, int value)
{
    add(tick, Kind::Control, {statusByte(0xB0, channel), dataByte(number), dataByte(value)});
}

void SmfTrack::note(std::uint32_t start, std::uint32_t end, int channel, int pitch, int velocity)
{
    // Every check, including those in dataByte for the note-on, runs before the first add. The
    // note-off reuses the same channel and pitch, so either both events are added or neither is.
    if (end <= start) {
        throw std::invalid_argument("note without duration");
    }
    if (velocity < 1) {
        throw std::out_of_range("a note-on needs a velocity of at least 1");
    }
    add(start, Kind::NoteOn, {statusByte(0x90, channel), dataByte(pitch), dataByte(velocity)});
    // Note-off as its own status (0x80, velocity 64) rather than a note-on with
    // velocity 0: every reader understands it.
    add(end, Kind::NoteOff, {statusByte(0x80, channel), dataByte(pitch), 64});
}

void SmfTrack::message(std::uint32_t tick, std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    // Unlike note() and controller(), the bytes are checked here rather than in dataByte. They are
    // then stored as given, under a kind that sorts last at its tick.
    if (status < 0x80 || status > 0xEF || data1 > 127 || data2 > 127) {
        throw std::out_of_range("not a channel message");
    }
    // Program change and channel pressure carry one data byte.
    const int kind = status & 0xF0;
    if (kind == 0xC0 || kind == 0xD0) {
        add(tick, Kind::InOrder, {status, data1});
    } else {
        add(tick, Kind::InOrder, {status, data1, data2});
    }
}

std::vector<std::uint8_t> SmfTrack::chunk(std::uint32_t endTick) const
{
    std::vector<const Event*> order;
    order.reserve(m_events.size());
    for (const Event& event : m_events) {
        order.push_back(&event);
    }
    // Only pointers are sorted, so the byte pool stays as it is. The stable sort keeps events of
    // equal tick and kind in the order they were added. The Kind enum's order decides precedence
    // at one tick: meta, control, note-off, note-on, in order.
    std::stable_sort(order.begin(), order.end(), [](const Event* a, const Event* b) {
        return a->tick != b->tick ? a->tick < b->tick : a->kind < b->kind;
    });
    // After sorting, the last event has the largest tick, so this one test covers every event.
    if (!order.empty() && order.back()->tick > endTick) {
        throw std::invalid_argument("event after the end of the track");
    }

    // Running status is not used: each event carries its status byte, which
    // keeps the file easy to read in a hex dump at a small cost in size.
    std::vector<std::uint8_t> body;
    // A delta holds 28 bits (39 hours at 1.92 ticks a millisecond): a longer
    // gap is bridged by empty text events, which every reader skips.
    auto appendDelta = [&body](std::uint32_t delta) {
        constexpr std::uint32_t longest = 0x0FFFFFFF;
        // Each pass writes the largest delta followed by an empty text event (FF 01 00). For
        // example, a gap of 0x0FFFFFFF + 5 becomes one full delta with its filler, then a delta of
        // 5 before the event itself.
        for (; delta > longest; delta -= longest) {
            appendVariableLength(body, longest);
            body.insert(body.end(), {0xFF, 0x01, 0x00});
        }
        appendVariableLength(body, delta);
    };
    std::uint32_t now = 0;
    for (const Event* event : order) {
        // This never goes negative, because the events are sorted by tick.
        appendDelta(event->tick - now);
        body.insert(body.end(), m_bytes.begin() + event->offset,
                    m_bytes.begin() + event->offset + event->length);
        now = event->tick;
    }
    // The end-of-track event FF 2F 00 lies endTick minus the last event's tick after that event.
    appendDelta(endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> out{'M', 'T', 'r', 'k'};
    // The chunk length counts only the body, in four big-endian bytes, after the MTrk tag.
    appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::uint8_t> smfFormat1(int division, const std::vector<SmfTrack>& tracks,
                                     std::uint32_t endTick)
{
    // The division has 15 bits, because a set high bit would mean timecode timing instead of ticks
    // per quarter note.
    if (division <= 0 || division > 0x7FFF) {
        throw std::out_of_range("division must be positive ticks per quarter note");
    }
    if (tracks.size() > 0xFFFF) {
        throw std::out_of_range("too many tracks");
    }
    // The header is MThd, a length of 6, then format 1, followed by the track count and the
    // division as two bytes each.
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    appendBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    appendBigEndian(out, static_cast<std::uint32_t>(division), 2);
    for (const SmfTrack& track : tracks) {
        std::vector<std::uint8_t> chunk = track.chunk(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

std::vector<std::uint8_t> smfFormat0(int division, const SmfTrack& track, std::uint32_t endTick)
{
    if (division <= 0 || division > 0x7FFF) {
        throw std::out_of_range("division must be positive ticks per quarter note");
    }
    // For format 0, the track count is fixed at 1 within the header bytes.
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    appendBigEndian(out, static_cast<std::uint32_t>(division), 2);
    std::vector<std::uint8_t> chunk = track.chunk(endTick);
    out.insert(out.end(), chunk.begin(), chunk.end());
    return out;
}

} // namespace zembrak
