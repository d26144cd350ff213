// The MIDI file summary: the last tick of the longest track over every kind of
// event, other chunks, and files that cannot be played in sixteenths.
#include "song/midifilesummary.h"

#include "smfbytes.h"

#include <gtest/gtest.h>

namespace zembrak {
namespace {

using test::Bytes;
using test::chunk;
using test::smfFile;

// End-of-track meta event with a zero delta time. It is appended to most track bodies so they
// close the standard way, and it adds no ticks.
const Bytes endOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// Takes `a` by value, so the left operand is a copy that gets extended and returned, and the
// caller's vector is left as it was.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(MidiFileSummary, ReadsHeaderAndTheLastTickOfTheLongestTrack)
{
    // The conductor holds only a tempo meta event at tick 0, so its last tick is 0 and the other
    // tracks decide the result.
    Bytes conductor = Bytes{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20} + endOfTrack;
    // 0x83 0x60 is a two-byte variable-length delta: 3 × 128 + 96 = 480, so the note-off and the
    // end of track fall at tick 480.
    Bytes melody = Bytes{0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 64} + endOfTrack; // 480 ticks
    // 0x81 0x70 gives 128 + 112 = 240. The expected 480 shows the summary takes the largest track
    // end, not a sum (which would be 720) or the last track's end.
    Bytes bass = Bytes{0x00, 0x91, 36, 90, 0x81, 0x70, 0x81, 36, 0} + endOfTrack;      // 240 ticks

    std::optional<MidiFileSummary> summary = summariseMidiFile(smfFile(1, 240, {conductor, melody, bass}));

    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->format, 1);
    EXPECT_EQ(summary->trackCount, 3);
    EXPECT_EQ(summary->division, 240);
    EXPECT_EQ(summary->lastTick, 480u);
}

TEST(MidiFileSummary, CountsTheTicksOfEveryKindOfEvent)
{
    struct Case {
        const char* name;
        Bytes track;
        std::uint64_t lastTick;
    };
    // Expected ticks are the delta times summed up to the end of track. Running status: 3 × 0x10 =
    // 48. One-data-byte messages: 3 × 0x20 = 96. Meta and sysex: 0x40 + 0x40 = 128. A delayed end:
    // 0x87 0x68 = 7 × 128 + 104 = 1000. Four full delta bytes give 0x0FFFFFFF. Events after the
    // end of track are ignored, so the result is 16. A track without an end of track counts to its
    // last event, and an empty track gives 0.
    const Case cases[] = {
        {"running status", Bytes{0x00, 0x90, 60, 100, 0x10, 62, 100, 0x10, 60, 0, 0x10, 62, 0} + endOfTrack, 48},
        {"one data byte messages", Bytes{0x00, 0xC0, 5, 0x20, 7, 0x20, 0xD0, 40, 0x20, 41} + endOfTrack, 96},
        {"meta and sysex", Bytes{0x00, 0xFF, 0x03, 0x03, 'a', 'b', 'c', 0x40, 0xF0, 0x02, 0x7E, 0xF7, 0x40,
                                 0xF7, 0x01, 0xF7} + endOfTrack, 128},
        {"end of track after a delay", Bytes{0x00, 0x90, 60, 100, 0x00, 0x80, 60, 0, 0x87, 0x68, 0xFF, 0x2F, 0x00},
         1000},
        {"four-byte delta time", Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}, 0x0FFFFFFF},
        {"events after the end of track are not played",
         Bytes{0x10, 0xFF, 0x2F, 0x00, 0x7F, 0x90, 60, 100}, 16},
        {"no end of track", Bytes{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}, 96},
        {"empty track", Bytes{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each body becomes the single track of a format 0 file at 96 ticks a quarter, so only
        // that body sets lastTick.
        std::optional<MidiFileSummary> summary = summariseMidiFile(smfFile(0, 96, {c.track}));
        ASSERT_TRUE(summary.has_value());
        EXPECT_EQ(summary->lastTick, c.lastTick);
    }
}

TEST(MidiFileSummary, SkipsChunksOfOtherKindsAndALongerHeader)
{
    Bytes track = Bytes{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0} + endOfTrack;
    // The chunk declares eight bytes, so the reader must skip by that length and still take
    // format, track count and division from the first six.
    Bytes header = {0, 1, 0, 1, 0, 96, 0xAB, 0xCD}; // two bytes more than usual
    // The unknown chunk between header and track must be skipped, and trackCount stays 1.
    Bytes file = chunk("MThd", header) + chunk("XFih", {1, 2, 3}) + chunk("MTrk", track);

    std::optional<MidiFileSummary> summary = summariseMidiFile(file);

    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->trackCount, 1);
    EXPECT_EQ(summary->division, 96);
    EXPECT_EQ(summary->lastTick, 96u);
}

TEST(MidiFileSummary, RefusesWhatCannotBePlayedInSixteenths)
{
    Bytes good = Bytes{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0} + endOfTrack;
    Bytes file = smfFile(0, 96, {good});
    // Cuts the last three bytes of the end-of-track event, so the MTrk length promises more bytes
    // than the file holds.
    Bytes truncated(file.begin(), file.end() - 3);
    Bytes missingTrack = smfFile(1, 96, {good});
    // Byte 11 is the low byte of the track count: tag (0–3), length (4–7), format (8–9), count
    // (10–11).
    missingTrack[11] = 2; // the header names two tracks, the file has one

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // "header only" keeps 14 bytes, the chunk head plus six header bytes, with no track. A
    // division with its top bit set is time-code rather than ticks a quarter. A delta of five
    // bytes exceeds the four allowed. The meta, sysex and note cases all run past their chunk.
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'}},
        {"header only", Bytes(file.begin(), file.begin() + 14)},
        {"short header chunk", chunk("MThd", {0, 0, 0, 1}) + chunk("MTrk", good)},
        {"header length past the end", Bytes{'M', 'T', 'h', 'd', 0, 0, 1, 0, 0, 0, 0, 1, 0, 96}},
        {"time-code division", smfFile(0, 0xE728, {good})},
        {"zero division", smfFile(0, 0, {good})},
        {"no tracks", smfFile(0, 96, {})},
        {"track cut short", truncated},
        {"fewer tracks than named", missingTrack},
        {"data byte without status", smfFile(0, 96, {Bytes{0x00, 60, 100} + endOfTrack})},
        {"running status cancelled by meta",
         smfFile(0, 96, {Bytes{0x00, 0x90, 60, 100, 0x00, 0xFF, 0x01, 0x00, 0x00, 62, 100} + endOfTrack})},
        {"status byte in place of data", smfFile(0, 96, {Bytes{0x00, 0x90, 60, 0x90} + endOfTrack})},
        {"real-time message", smfFile(0, 96, {Bytes{0x00, 0xF8} + endOfTrack})},
        {"delta time of five bytes", smfFile(0, 96, {Bytes{0x81, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00}})},
        {"meta length past the chunk", smfFile(0, 96, {Bytes{0x00, 0xFF, 0x03, 0x10, 'a'}})},
        {"sysex length past the chunk", smfFile(0, 96, {Bytes{0x00, 0xF0, 0x05, 0x7E}})},
        {"note cut off", smfFile(0, 96, {Bytes{0x00, 0x90, 60}})},
    };
    for (const Case& c : cases) {
        // Every case must yield no summary. The name goes into the failure message because no
        // SCOPED_TRACE is used here.
        EXPECT_FALSE(summariseMidiFile(c.bytes).has_value()) << c.name;
    }
}

} // namespace
} // namespace zembrak
