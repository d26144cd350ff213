/*
 * Checks readPiece, which turns Standard MIDI File bytes into a Piece of timed notes, bar starts
 * and messages, or into a PieceReadError holding an error kind and a byte offset. Each test builds
 * a file with TrackBuilder and smfFile and reads it through readGood or errorOf. It then compares
 * results in seconds rather than ticks, so the tempo map, the division and the pairing of notes
 * are all checked through the times.
 */
#include "practice/piecereader.h"

#include "piecebytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace zembrak::practice;
using namespace zembrak::test;

namespace {

std::variant<Piece, PieceReadError> read(const Bytes& bytes) { return readPiece(std::span<const std::uint8_t>(bytes)); }

// On an error this records a non-fatal failure with the code and offset and returns a default
// Piece, so the caller's own size checks fail instead of std::get throwing.
Piece readGood(const Bytes& bytes)
{
    auto result = read(bytes);
    if (auto* error = std::get_if<PieceReadError>(&result)) {
        ADD_FAILURE() << "read failed: " << static_cast<int>(error->error) << " at " << error->offset;
        return {};
    }
    return std::get<Piece>(result);
}

// Only the kind is kept; nullopt means the file was read, which EXPECT_EQ then shows as a
// mismatch.
std::optional<PieceError> errorOf(const Bytes& bytes)
{
    auto result = read(bytes);
    if (auto* error = std::get_if<PieceReadError>(&result)) {
        return error->error;
    }
    return std::nullopt;
}

// Format 1 at 96 ticks a quarter: a conductor track that slows from 120 to 60
// beats a minute after one 4/4 bar, and a melody of a note a beat.
Bytes twoTempoSong()
{
    // Meter 4 over power 2 is 4/4. 500,000 microseconds a quarter is 120 beats a minute from tick
    // 0, and 1,000,000 is 60 from tick 384, which at 96 ticks a quarter is one bar of four beats.
    const Bytes conductor = TrackBuilder().meter(0, 4, 2).tempo(0, 500'000).tempo(384, 1'000'000).body();
    TrackBuilder melody;
    for (int i = 0; i < 8; ++i) {
        // Each note follows the previous note-off with delta 0 and lasts 96 ticks, so the notes
        // start at ticks 0, 96, ..., 672 on keys 60 to 67.
        melody.note(0, 0, 60 + i, 96);
    }
    return smfFile(1, 96, {conductor, melody.body()});
}

} // namespace

TEST(PieceReader, TempoChangesInAnotherTrackTimeTheNotes)
{
    const Piece piece = readGood(twoTempoSong());
    ASSERT_EQ(piece.notes.size(), 8u);
    EXPECT_EQ(piece.format, 1);
    // Four beats at 0.5 s, then a second a beat.
    const double expected[] = {0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(piece.notes[i].start, expected[i]) << i;
        EXPECT_EQ(piece.notes[i].key, 60 + static_cast<int>(i));
        EXPECT_EQ(piece.notes[i].track, 1);
    }
    // Note 4 starts at tick 384, where the slower tempo begins, so its 96 ticks last a whole
    // second.
    EXPECT_DOUBLE_EQ(piece.notes[4].end, 3.0);
    // The last note-off is at tick 768: 2 s for the first 384 ticks, then 4 s for four beats at 1
    // s.
    EXPECT_DOUBLE_EQ(piece.length, 6.0);
    ASSERT_GE(piece.barStarts.size(), 2u);
    EXPECT_DOUBLE_EQ(piece.barStarts[0], 0.0);
    EXPECT_DOUBLE_EQ(piece.barStarts[1], 2.0);
}

TEST(PieceReader, RunningStatusOverlapsAndOpenNotes)
{
    // Format 0: a chord under running status with note-on velocity 0 as its
    // off, the same key struck twice before its first off (first on, first
    // off), and a note never ended (it lasts to the end of the track).
    const Bytes track = TrackBuilder()
                            .event(0, {0x91, 60, 90})
                            .event(0, {64, 90})
                            .event(96, {60, 0})
                            .event(0, {64, 0})
                            .event(0, {0x92, 67, 80})
                            .event(48, {67, 81})
                            .event(48, {0x82, 67, 0})
                            .event(48, {0x82, 67, 0})
                            .event(0, {0x92, 72, 70})
                            .event(96, {0xC2, 5})
                            .body();
    // There is no tempo event, so the expected times use the SMF default of 120 beats a minute,
    // where 96 ticks is 0.5 s. Notes 60 and 64 start at 0, key 67 is struck at tick 96 with
    // velocity 80 and again at 144 with 81, and key 72 starts at 240.
    const Piece piece = readGood(smfFile(0, 96, {track}));
    ASSERT_EQ(piece.notes.size(), 5u);
    EXPECT_EQ(piece.notes[0].key, 60);
    EXPECT_EQ(piece.notes[1].key, 64);
    EXPECT_DOUBLE_EQ(piece.notes[1].end, 0.5);
    EXPECT_EQ(piece.notes[2].velocity, 80);
    // The first note-off of key 67, at tick 192 (1.0 s), ends the earlier strike.
    EXPECT_DOUBLE_EQ(piece.notes[2].end, 1.0);
    EXPECT_DOUBLE_EQ(piece.notes[3].start, 0.75);
    // The second strike, at tick 144 (0.75 s), ends with the second off at tick 240 (1.25 s).
    EXPECT_DOUBLE_EQ(piece.notes[3].end, 1.25);
    EXPECT_EQ(piece.notes[4].key, 72);
    // Key 72 is never released, so it is held to the end of the track, which is also the end of
    // the piece.
    EXPECT_DOUBLE_EQ(piece.notes[4].end, piece.length);
    EXPECT_EQ(piece.notes[4].channel, 2);
    // The last message kept is the program change 0xC2 5: a status byte and one data byte.
    EXPECT_EQ(piece.messages.back().size, 2);
}

TEST(PieceReader, TimeCodeDivisionIsReadInSeconds)
{
    // 25 frames a second, 40 ticks a frame: 1000 ticks a second.
    const Bytes track = TrackBuilder().note(500, 0, 60, 1000).body();
    // 0xE728 is a time-code division. Its high byte 0xE7 is -25 as a signed byte, meaning 25
    // frames a second, and its low byte 0x28 is 40 ticks a frame, so tick 500 is 0.5 s and tick
    // 1500 is 1.5 s.
    const Piece piece = readGood(smfFile(0, 0xE728, {track}));
    ASSERT_EQ(piece.notes.size(), 1u);
    EXPECT_DOUBLE_EQ(piece.notes[0].start, 0.5);
    EXPECT_DOUBLE_EQ(piece.notes[0].end, 1.5);
}

TEST(PieceReader, BadFilesAreToldApart)
{
    const Bytes good = twoTempoSong();
    const Bytes noNotes = smfFile(1, 96, {TrackBuilder().tempo(0, 500'000).event(0, {0xC0, 3}).body()});
    Bytes format2 = good;
    format2[9] = 2;
    Bytes format3 = good;
    format3[9] = 3;
    Bytes zeroDivision = good;
    zeroDivision[12] = zeroDivision[13] = 0;
    Bytes moreTracksThanThere = good;
    // Byte 11 is the low byte of the header's track count. Claiming three tracks where only two
    // follow counts as a cut file.
    moreTracksThanThere[11] = 3;
    const std::string text = "This is a text file, not a MIDI file.\n";

    struct Case {
        const char* name;
        Bytes bytes;
        PieceError expected;
    };
    // Format 2 has its own error kind while format 3 is plain Corrupt. An SMF delta may take at
    // most four bytes, and a file with no tracks is well formed but NoNotes.
    const Case cases[] = {
        {"empty", {}, PieceError::NotMidi},
        {"text", Bytes(text.begin(), text.end()), PieceError::NotMidi},
        {"RIFF-wrapped", chunk("RIFF", good), PieceError::NotMidi},
        {"header cut", Bytes(good.begin(), good.begin() + 10), PieceError::Cut},
        {"cut inside the second track", Bytes(good.begin(), good.end() - 7), PieceError::Cut},
        {"cut between tracks", Bytes(good.begin(), good.begin() + 14 + 8 + 26), PieceError::Cut},
        {"a track missing", moreTracksThanThere, PieceError::Cut},
        {"format 2", format2, PieceError::Format2},
        {"format 3", format3, PieceError::Corrupt},
        {"zero division", zeroDivision, PieceError::Corrupt},
        {"data byte without status", smfFile(0, 96, {{0x00, 0x40, 0x40}}), PieceError::Corrupt},
        {"system common in a track", smfFile(0, 96, {{0x00, 0xF2, 0x00, 0x00}}), PieceError::Corrupt},
        {"data byte with its top bit", smfFile(0, 96, {{0x00, 0x90, 0x3C, 0x80, 0x00, 0xFF, 0x2F, 0x00}}),
         PieceError::Corrupt},
        {"meta longer than its track", smfFile(0, 96, {{0x00, 0xFF, 0x01, 0x20, 'a', 0x00, 0x90, 60, 100}}),
         PieceError::Corrupt},
        {"delta of five bytes", smfFile(0, 96, {{0x80, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 100}}), PieceError::Corrupt},
        {"no tracks", smfFile(1, 96, {}), PieceError::NoNotes},
        {"no notes", noNotes, PieceError::NoNotes},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf(c.bytes), c.expected) << c.name;
    }
}

TEST(PieceReader, EveryCutOfAGoodFileIsRefused)
{
    const Bytes good = twoTempoSong();
    // Every prefix, from empty to one byte short, must be refused as Cut or NotMidi; none may read
    // as a piece.
    for (std::size_t size = 0; size < good.size(); ++size) {
        const auto error = errorOf(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        ASSERT_TRUE(error.has_value()) << "a file cut to " << size << " bytes was read";
        EXPECT_TRUE(*error == PieceError::Cut || *error == PieceError::NotMidi) << size;
    }
}

TEST(PieceReader, ChunksOfOtherKindsAreSkipped)
{
    const Bytes track = TrackBuilder().note(0, 0, 60, 96).body();
    // This header has no tracks, and its count is then set to 1 at byte 11. An unknown chunk comes
    // before the one MTrk, so the reader must step over XFIH by its length and not count it as the
    // track.
    Bytes bytes = smfFile(0, 96, {});
    bytes[11] = 1;
    const Bytes extra = chunk("XFIH", {1, 2, 3});
    const Bytes mtrk = chunk("MTrk", track);
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    bytes.insert(bytes.end(), mtrk.begin(), mtrk.end());
    EXPECT_EQ(readGood(bytes).notes.size(), 1u);
}

TEST(PieceReader, ATenMinutePieceOfThirtyThousandNotes)
{
    // Two tracks of 15,000 notes, each 25 a second (200 ticks a second).
    std::vector<Bytes> tracks{TrackBuilder().tempo(0, 500'000).body()};
    for (int t = 0; t < 2; ++t) {
        TrackBuilder track;
        for (int i = 0; i < 15'000; ++i) {
            // Each note-on comes 4 ticks after the previous off and lasts 4 ticks, so there is a
            // note every 8 ticks. At division 100 and 120 beats a minute that is 200 ticks a
            // second, or 25 notes a second.
            track.note(i == 0 ? 0 : 4, t, 48 + (i * 7) % 36, 4);
        }
        tracks.push_back(track.body());
    }
    const auto began = std::chrono::steady_clock::now();
    // Only the read is timed, not the building of the 30,000 notes.
    const Piece piece = readGood(smfFile(1, 100, tracks));
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(piece.notes.size(), 30'000u);
    // The last note-off is at tick 14,999 × 8 + 4 = 119,996, which is 599.98 s.
    EXPECT_NEAR(piece.length, 600.0, 0.1);
    // With no meter event the bars are four beats, 2 s each, so 600 s gives 300 bars.
    EXPECT_EQ(piece.barStarts.size(), 300u);
    // Generous: a bound against a reader gone quadratic, not a speed target.
    EXPECT_LT(std::chrono::duration<double>(took).count(), 5.0);
}
