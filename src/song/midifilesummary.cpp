// Reading a MIDI file's header and every track, event by event, without
// reading past a chunk, to find its last tick.
#include "song/midifilesummary.h"

#include <algorithm>

namespace zembrak {

namespace {

// A cursor over one chunk that refuses to read past its end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at >= m_bytes.size(); }

    bool byte(std::uint8_t& out)
    {
        if (atEnd()) {
            return false;
        }
        out = m_bytes[m_at++];
        return true;
    }

    bool skip(std::uint64_t count)
    {
        if (count > m_bytes.size() - m_at) {
            return false;
        }
        m_at += static_cast<std::size_t>(count);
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

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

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
    return std::equal(bytes.begin(), bytes.begin() + 4, tag);
}

// The tick of the track's last event, or nothing for a broken track.
std::optional<std::uint64_t> lastTickOfTrack(std::span<const std::uint8_t> chunk)
{
    Reader reader(chunk);
    std::uint64_t tick = 0;
    std::uint8_t runningStatus = 0;
    while (!reader.atEnd()) {
        std::uint32_t delta = 0;
        std::uint8_t first = 0;
        if (!reader.variableLength(delta) || !reader.byte(first)) {
            return std::nullopt;
        }
        tick += delta;

        if (first == 0xFF) {
            std::uint8_t type = 0;
            std::uint32_t length = 0;
            if (!reader.byte(type) || !reader.variableLength(length) || !reader.skip(length)) {
                return std::nullopt;
            }
            runningStatus = 0;
            if (type == 0x2F) {
                return tick; // end of track: whatever follows is not played
            }
        } else if (first == 0xF0 || first == 0xF7) {
            std::uint32_t length = 0;
            if (!reader.variableLength(length) || !reader.skip(length)) {
                return std::nullopt;
            }
            runningStatus = 0;
        } else if (first >= 0xF1) {
            return std::nullopt; // system common and real-time messages are not file events
        } else {
            // A channel message, with its status or under running status.
            std::uint8_t status = first;
            int dataBytes = 0;
            if (first < 0x80) {
                if (runningStatus == 0) {
                    return std::nullopt;
                }
                status = runningStatus;
                dataBytes = 1; // `first` was the first data byte
            }
            runningStatus = status;
            std::uint8_t kind = status & 0xF0;
            int needed = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            for (; dataBytes < needed; ++dataBytes) {
                std::uint8_t data = 0;
                if (!reader.byte(data) || data >= 0x80) {
                    return std::nullopt;
                }
            }
        }
    }
    return tick;
}

} // namespace

std::optional<MidiFileSummary> summariseMidiFile(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 14 || !hasTag(bytes, "MThd")) {
        return std::nullopt;
    }
    std::uint32_t headerLength = bigEndian(bytes.subspan(4, 4));
    if (headerLength < 6 || headerLength > bytes.size() - 8) {
        return std::nullopt;
    }
    MidiFileSummary summary;
    summary.format = static_cast<int>(bigEndian(bytes.subspan(8, 2)));
    summary.trackCount = static_cast<int>(bigEndian(bytes.subspan(10, 2)));
    std::uint32_t division = bigEndian(bytes.subspan(12, 2));
    // A set top bit means SMPTE time code: frames, not quarter notes, and so
    // no sixteenth notes to count in.
    if (division == 0 || (division & 0x8000) != 0 || summary.trackCount == 0) {
        return std::nullopt;
    }
    summary.division = static_cast<int>(division);

    std::size_t at = 8 + headerLength;
    int tracksSeen = 0;
    while (tracksSeen < summary.trackCount) {
        if (bytes.size() - at < 8) {
            return std::nullopt;
        }
        std::span<const std::uint8_t> header = bytes.subspan(at, 8);
        std::uint32_t length = bigEndian(header.subspan(4, 4));
        if (length > bytes.size() - at - 8) {
            return std::nullopt;
        }
        std::span<const std::uint8_t> body = bytes.subspan(at + 8, length);
        at += 8 + length;
        if (!hasTag(header, "MTrk")) {
            continue; // chunks of other kinds are skipped, as readers must
        }
        std::optional<std::uint64_t> last = lastTickOfTrack(body);
        if (!last) {
            return std::nullopt;
        }
        summary.lastTick = std::max(summary.lastTick, *last);
        ++tracksSeen;
    }
    return summary;
}

} // namespace zembrak
