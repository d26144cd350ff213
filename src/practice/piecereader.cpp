// Every track chunk is read event by event without reading past it, then all
// tracks are merged onto one time line and turned into seconds through the
// tempo changes, wherever in the file they are.
#include "practice/piecereader.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <tuple>

namespace zembrak::practice {

namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    for (std::uint8_t b : bytes) {
        value = (value << 8) | b;
    }
    return value;
}

bool hasTag(std::span<const std::uint8_t> bytes, const char* tag)
{
    return bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, tag);
}

// What a track holds besides its channel messages: what times the piece.
struct TempoChange {
    std::uint64_t tick = 0;
    std::uint32_t microsecondsPerQuarter = 500'000;
};

struct MeterChange {
    std::uint64_t tick = 0;
    int numerator = 4;
    int denominatorPower = 2; // the denominator is 2 to this
};

struct TickedMessage {
    std::uint64_t tick = 0;
    PieceMessage message;
};

struct Collected {
    std::vector<TempoChange> tempos;
    std::vector<MeterChange> meters;
    std::vector<TickedMessage> messages;
    std::uint64_t lastTick = 0;
};

enum class Failure { None, Corrupt, TooLong };

// Reads one track's body; `at` ends at the byte where a fault was found.
class TrackReader {
public:
    TrackReader(std::span<const std::uint8_t> body, int track, Collected& out)
        : m_body(body), m_track(track), m_out(out)
    {
    }

    Failure read()
    {
        std::uint64_t tick = 0;
        std::uint8_t runningStatus = 0;
        while (m_at < m_body.size()) {
            std::uint32_t delta = 0;
            std::uint8_t first = 0;
            if (!variableLength(delta) || !byte(first)) {
                return Failure::Corrupt;
            }
            tick += delta;
            m_out.lastTick = std::max(m_out.lastTick, tick);

            if (first == 0xFF) {
                std::uint8_t type = 0;
                std::uint32_t length = 0;
                if (!byte(type) || !variableLength(length) || length > m_body.size() - m_at) {
                    return Failure::Corrupt;
                }
                meta(type, m_body.subspan(m_at, length), tick);
                m_at += length;
                runningStatus = 0;
                if (type == 0x2F) {
                    return Failure::None; // end of track: what follows is not played
                }
            } else if (first == 0xF0 || first == 0xF7) {
                std::uint32_t length = 0;
                if (!variableLength(length) || length > m_body.size() - m_at) {
                    return Failure::Corrupt;
                }
                m_at += length;
                runningStatus = 0;
            } else if (first >= 0xF1) {
                return Failure::Corrupt; // system common and real-time messages are not file events
            } else {
                TickedMessage ticked;
                ticked.tick = tick;
                ticked.message.track = m_track;
                int have = 0;
                std::uint8_t status = first;
                if (first < 0x80) {
                    if (runningStatus == 0) {
                        return Failure::Corrupt;
                    }
                    status = runningStatus;
                    ticked.message.bytes[1] = first;
                    have = 1;
                }
                runningStatus = status;
                const int kind = status & 0xF0;
                const int needed = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                ticked.message.bytes[0] = status;
                for (; have < needed; ++have) {
                    std::uint8_t data = 0;
                    if (!byte(data) || data >= 0x80) {
                        return Failure::Corrupt;
                    }
                    ticked.message.bytes[1 + have] = data;
                }
                ticked.message.size = 1 + needed;
                if (m_out.messages.size() >= maxPieceMessages) {
                    return Failure::TooLong;
                }
                m_out.messages.push_back(ticked);
            }
        }
        return Failure::None;
    }

    std::size_t at() const { return m_at; }

private:
    bool byte(std::uint8_t& out)
    {
        if (m_at >= m_body.size()) {
            return false;
        }
        out = m_body[m_at++];
        return true;
    }

    // At most four bytes, as the file format allows.
    bool variableLength(std::uint32_t& out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) {
                return false;
            }
            out = (out << 7) | (b & 0x7Fu);
            if ((b & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }

    void meta(std::uint8_t type, std::span<const std::uint8_t> data, std::uint64_t tick)
    {
        if (type == 0x51 && data.size() >= 3) {
            const std::uint32_t tempo = bigEndian(data.subspan(0, 3));
            if (tempo > 0) { // a zero tempo would stop time; it is left out
                m_out.tempos.push_back({tick, tempo});
            }
        } else if (type == 0x58 && data.size() >= 2 && data[0] > 0) {
            // Denominators past a 64th are not meant; they would only overflow.
            m_out.meters.push_back({tick, data[0], std::min<int>(data[1], 6)});
        }
    }

    std::span<const std::uint8_t> m_body;
    std::size_t m_at = 0;
    int m_track = 0;
    Collected& m_out;
};

// Turns ticks into seconds through the tempo changes, for ticks asked in
// increasing order.
class TickClock {
public:
    TickClock(std::vector<TempoChange> tempos, std::uint64_t ticksPerQuarter, bool timeCode,
              double secondsPerTimeCodeTick)
        : m_tempos(std::move(tempos)), m_microTicksPerQuarter(1e6 * static_cast<double>(ticksPerQuarter)),
          m_timeCode(timeCode),
          m_timeCodeTick(secondsPerTimeCodeTick)
    {
        std::stable_sort(m_tempos.begin(), m_tempos.end(),
                         [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    }

    double seconds(std::uint64_t tick)
    {
        if (m_timeCode) {
            return static_cast<double>(tick) * m_timeCodeTick;
        }
        while (m_next < m_tempos.size() && m_tempos[m_next].tick <= tick) {
            m_base += static_cast<double>(m_tempos[m_next].tick - m_baseTick) * m_current / m_microTicksPerQuarter;
            m_baseTick = m_tempos[m_next].tick;
            m_current = m_tempos[m_next].microsecondsPerQuarter;
            ++m_next;
        }
        return m_base + static_cast<double>(tick - m_baseTick) * m_current / m_microTicksPerQuarter;
    }

private:
    std::vector<TempoChange> m_tempos;
    double m_microTicksPerQuarter; // a million times the ticks a quarter: microseconds to seconds
    bool m_timeCode;
    double m_timeCodeTick;
    std::size_t m_next = 0;
    std::uint64_t m_baseTick = 0;
    double m_base = 0.0;
    double m_current = 500'000.0;
};

// More bars than this are not drawn or looped over; a hostile meter of a
// 64th note over hours of ticks would otherwise ask for billions.
constexpr std::size_t maxBars = 100'000;

std::vector<std::uint64_t> barTicks(std::vector<MeterChange> meters, std::uint64_t lastTick, std::uint64_t quarter)
{
    std::stable_sort(meters.begin(), meters.end(),
                     [](const MeterChange& a, const MeterChange& b) { return a.tick < b.tick; });
    std::vector<std::uint64_t> bars;
    std::uint64_t tick = 0;
    MeterChange meter;
    std::size_t next = 0;
    while (bars.size() < maxBars && (bars.empty() || tick <= lastTick)) {
        // A new meter starts a bar where it is written, even mid-bar.
        while (next < meters.size() && meters[next].tick <= tick) {
            meter = meters[next++];
        }
        bars.push_back(tick);
        const std::uint64_t length =
            std::max<std::uint64_t>(1, static_cast<std::uint64_t>(meter.numerator) * quarter * 4 >> meter.denominatorPower);
        std::uint64_t end = tick + length;
        if (next < meters.size() && meters[next].tick > tick && meters[next].tick < end) {
            end = meters[next].tick;
        }
        tick = end;
    }
    return bars;
}

// Pairs note-ons with their note-offs, first on first off per track, channel and key.
std::vector<PieceNote> pairNotes(const std::vector<TickedMessage>& ordered, const std::vector<double>& seconds,
                                 double length)
{
    std::vector<PieceNote> notes;
    std::map<std::tuple<int, int, int>, std::deque<std::size_t>> open;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const PieceMessage& m = ordered[i].message;
        const auto key = std::make_tuple(m.track, m.channel(), static_cast<int>(m.bytes[1]));
        if (m.isNoteOn()) {
            PieceNote note;
            note.track = m.track;
            note.channel = m.channel();
            note.key = m.bytes[1];
            note.velocity = m.bytes[2];
            note.startTick = ordered[i].tick;
            note.start = seconds[i];
            note.end = length;
            open[key].push_back(notes.size());
            notes.push_back(note);
        } else if (m.isNoteOff()) {
            auto found = open.find(key);
            if (found != open.end() && !found->second.empty()) {
                notes[found->second.front()].end = seconds[i];
                found->second.pop_front();
            }
        }
    }
    std::stable_sort(notes.begin(), notes.end(), [](const PieceNote& a, const PieceNote& b) {
        return std::tie(a.startTick, a.track, a.key) < std::tie(b.startTick, b.track, b.key);
    });
    return notes;
}

} // namespace

std::variant<Piece, PieceReadError> readPiece(std::span<const std::uint8_t> bytes)
{
    if (!hasTag(bytes, "MThd")) {
        return PieceReadError{PieceError::NotMidi, -1, 0};
    }
    if (bytes.size() < 14) {
        return PieceReadError{PieceError::Cut, -1, bytes.size()};
    }
    const std::uint32_t headerLength = bigEndian(bytes.subspan(4, 4));
    if (headerLength < 6) {
        return PieceReadError{PieceError::Corrupt, -1, 4};
    }
    if (headerLength > bytes.size() - 8) {
        return PieceReadError{PieceError::Cut, -1, bytes.size()};
    }
    Piece piece;
    piece.format = static_cast<int>(bigEndian(bytes.subspan(8, 2)));
    piece.trackCount = static_cast<int>(bigEndian(bytes.subspan(10, 2)));
    const std::uint32_t division = bigEndian(bytes.subspan(12, 2));
    if (piece.format == 2) {
        return PieceReadError{PieceError::Format2, -1, 8};
    }
    if (piece.format > 2) {
        return PieceReadError{PieceError::Corrupt, -1, 8};
    }
    if (piece.trackCount == 0) {
        return PieceReadError{PieceError::NoNotes, -1, 10};
    }
    // Time code: frames a second (as a negative byte) and ticks a frame.
    const bool timeCode = (division & 0x8000) != 0;
    double secondsPerTimeCodeTick = 0.0;
    std::uint64_t ticksPerQuarter = division;
    if (timeCode) {
        const int frames = 256 - static_cast<int>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFF);
        if (frames == 0 || ticksPerFrame == 0) {
            return PieceReadError{PieceError::Corrupt, -1, 12};
        }
        const double framesPerSecond = frames == 29 ? 29.97 : frames;
        secondsPerTimeCodeTick = 1.0 / (framesPerSecond * ticksPerFrame);
        // Bars of such a file are counted as if a quarter were half a second.
        ticksPerQuarter = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(framesPerSecond * ticksPerFrame / 2));
    } else if (division == 0) {
        return PieceReadError{PieceError::Corrupt, -1, 12};
    }

    Collected collected;
    std::size_t at = 8 + headerLength;
    int track = 0;
    while (track < piece.trackCount) {
        if (bytes.size() - at < 8) {
            return PieceReadError{PieceError::Cut, track, bytes.size()};
        }
        const auto header = bytes.subspan(at, 8);
        const std::uint32_t length = bigEndian(header.subspan(4, 4));
        if (length > bytes.size() - at - 8) {
            return PieceReadError{PieceError::Cut, track, bytes.size()};
        }
        const auto body = bytes.subspan(at + 8, length);
        if (hasTag(header, "MTrk")) {
            TrackReader reader(body, track, collected);
            const Failure failure = reader.read();
            if (failure == Failure::TooLong) {
                return PieceReadError{PieceError::TooLong, track, at + 8 + reader.at()};
            }
            if (failure == Failure::Corrupt) {
                // An event running to the very end of the file is a cut file's last event.
                const bool atFileEnd = at + 8 + length == bytes.size() && reader.at() >= length;
                return PieceReadError{atFileEnd ? PieceError::Cut : PieceError::Corrupt, track, at + 8 + reader.at()};
            }
            ++track;
        }
        // Chunks of other kinds are skipped, as readers must.
        at += 8 + length;
    }

    // At one tick, programs and controls go before the notes, whatever their
    // tracks: a note is played with the instrument set for it.
    const auto isNote = [](const PieceMessage& m) { return m.isNoteOn() || m.isNoteOff(); };
    std::stable_sort(collected.messages.begin(), collected.messages.end(),
                     [&](const TickedMessage& a, const TickedMessage& b) {
                         if (a.tick != b.tick) {
                             return a.tick < b.tick;
                         }
                         return !isNote(a.message) && isNote(b.message);
                     });
    TickClock clock(collected.tempos, ticksPerQuarter, timeCode, secondsPerTimeCodeTick);
    std::vector<double> seconds;
    seconds.reserve(collected.messages.size());
    piece.messages.reserve(collected.messages.size());
    for (TickedMessage& ticked : collected.messages) {
        ticked.message.seconds = clock.seconds(ticked.tick);
        seconds.push_back(ticked.message.seconds);
        piece.messages.push_back(ticked.message);
    }
    // The clock only goes forward, so the bars and the end are read after the messages.
    TickClock barClock(collected.tempos, ticksPerQuarter, timeCode, secondsPerTimeCodeTick);
    for (std::uint64_t tick : barTicks(collected.meters, collected.lastTick, ticksPerQuarter)) {
        piece.barStarts.push_back(barClock.seconds(tick));
    }
    piece.length = barClock.seconds(collected.lastTick);
    piece.notes = pairNotes(collected.messages, seconds, piece.length);
    if (piece.notes.empty()) {
        return PieceReadError{PieceError::NoNotes, -1, bytes.size()};
    }
    return piece;
}

} // namespace zembrak::practice
