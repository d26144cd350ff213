#include "practice/part.h"

#include <gtest/gtest.h>

using namespace zembrak::practice;

namespace {

PieceNote note(int track, int channel, int key, std::uint64_t tick = 0)
{
    PieceNote n;
    n.track = track;
    n.channel = channel;
    n.key = key;
    n.startTick = tick;
    n.start = static_cast<double>(tick) / 96.0;
    n.end = n.start + 0.5;
    return n;
}

Piece pieceOf(std::vector<PieceNote> notes)
{
    Piece piece;
    piece.notes = std::move(notes);
    return piece;
}

// `count` notes of one track and channel at `key`, a tick apart.
void add(std::vector<PieceNote>& notes, int track, int channel, int key, int count)
{
    for (int i = 0; i < count; ++i) {
        notes.push_back(note(track, channel, key, static_cast<std::uint64_t>(i)));
    }
}

} // namespace

TEST(OctaveFold, NotesOffTheKeysMoveByOctaves)
{
    struct Case {
        int written;
        int key;
        int octaves;
    };
    const Case cases[] = {
        {48, 48, 0}, {83, 83, 0}, {60, 60, 0},   // on the keys: as written
        {47, 59, 1}, {36, 48, 1}, {24, 48, 2},   // below C3
        {84, 72, -1}, {95, 83, -1}, {96, 72, -2}, // above B5
        {0, 48, 4},  {127, 79, -4},               // the ends of MIDI
    };
    for (const Case& c : cases) {
        const FoldedKey folded = foldOntoKeys(c.written);
        EXPECT_EQ(folded.key, c.key) << c.written;
        EXPECT_EQ(folded.octaves, c.octaves) << c.written;
        EXPECT_EQ(folded.moved(), c.octaves != 0) << c.written;
    }
}

TEST(PartChooser, DefaultIsThePartWithMostNotesOnTheKeys)
{
    struct Case {
        const char* name;
        std::vector<PieceNote> notes;
        Part expected;
    };
    std::vector<Case> cases;
    {
        // Format 1: a bass track with more notes, all below the keys, and a melody on them.
        std::vector<PieceNote> notes;
        add(notes, 1, 0, 64, 10);
        add(notes, 2, 1, 30, 40);
        cases.push_back({"melody over a busier bass", notes, {Part::Kind::Track, 1}});
    }
    {
        // Drums are many and on the keys' numbers, yet no part to play.
        std::vector<PieceNote> notes;
        add(notes, 1, 9, 60, 50);
        add(notes, 2, 0, 70, 5);
        cases.push_back({"drums left out", notes, {Part::Kind::Track, 2}});
    }
    {
        // Format 0: one track, so its channels are the parts.
        std::vector<PieceNote> notes;
        add(notes, 0, 0, 40, 20);
        add(notes, 0, 3, 62, 12);
        add(notes, 0, 9, 62, 30);
        cases.push_back({"one track split by channel", notes, {Part::Kind::Channel, 3}});
    }
    {
        // Equal on the keys: the one with more notes in all, then the first.
        std::vector<PieceNote> notes;
        add(notes, 1, 0, 60, 5);
        add(notes, 2, 1, 60, 5);
        add(notes, 2, 1, 20, 1);
        add(notes, 3, 2, 60, 6);
        add(notes, 3, 2, 20, 0);
        cases.push_back({"tie on the keys", notes, {Part::Kind::Track, 3}});
        std::vector<PieceNote> even;
        add(even, 4, 0, 60, 5);
        add(even, 2, 1, 60, 5);
        cases.push_back({"exact tie", even, {Part::Kind::Track, 2}});
    }
    {
        std::vector<PieceNote> notes;
        add(notes, 0, 9, 38, 8);
        cases.push_back({"only drums", notes, {Part::Kind::Channel, 9}});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(defaultPart(pieceOf(c.notes)), c.expected) << c.name;
    }
}

TEST(PartChooser, ListsTracksThenChannelsWithTheirNotes)
{
    std::vector<PieceNote> notes;
    add(notes, 1, 0, 60, 3);
    add(notes, 1, 9, 36, 2);
    add(notes, 2, 0, 90, 4);
    const auto parts = partsOf(pieceOf(notes));
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].part, (Part{Part::Kind::Track, 1}));
    EXPECT_EQ(parts[0].notes, 5);
    EXPECT_EQ(parts[0].notesOnKeys, 3);
    EXPECT_EQ(parts[1].part, (Part{Part::Kind::Track, 2}));
    EXPECT_EQ(parts[1].notesOnKeys, 0);
    EXPECT_EQ(parts[2].part, (Part{Part::Kind::Channel, 0}));
    EXPECT_EQ(parts[2].notes, 7);
    EXPECT_EQ(parts[3].part, (Part{Part::Kind::Channel, 9}));
}

TEST(PartChooser, PlayerNotesAreFoldedAndAChordFoldedOntoOneKeyIsOnePress)
{
    // A chord of C2, C3 and E6 with another track's note, then a note on the keys.
    const Piece piece = pieceOf({note(1, 0, 36, 0), note(1, 0, 48, 0), note(2, 0, 61, 0), note(1, 0, 88, 0),
                                 note(1, 0, 62, 96)});
    const auto notes = playerNotes(piece, {Part::Kind::Track, 1});
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].key, 48);
    EXPECT_EQ(notes[0].writtenKey, 36);
    EXPECT_TRUE(notes[0].moved);
    EXPECT_EQ(notes[1].key, 76);
    EXPECT_TRUE(notes[1].moved);
    EXPECT_EQ(notes[2].key, 62);
    EXPECT_FALSE(notes[2].moved);
    EXPECT_DOUBLE_EQ(notes[2].start, 1.0);
}
