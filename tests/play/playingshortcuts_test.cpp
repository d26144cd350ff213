// The playing shortcuts: each key's step from a value, the bounds, and the
// panic messages.
#include "play/playingshortcuts.h"

#include <gtest/gtest.h>

#include <set>

namespace zembrak {
namespace {

using Key = PlayingShortcutKey;
using Kind = PlayingShortcut::Kind;

// One row: the key, the current transpose and loudness passed to playingShortcut, and the kind,
// value and changed flag it must return.
struct StepCase {
    Key key;
    int transpose;
    int loudness;
    Kind kind;
    int value;
    bool changed;
};

class PlayingShortcutStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(PlayingShortcutStep, GivesTheNewValueWithinItsBounds)
{
    const StepCase& c = GetParam();
    // PageUp from loudness 123 steps by 8 to 131 and is clamped to 127, but Up from transpose 20
    // would reach 32, past 24, so it stays 20 with changed false.
    const PlayingShortcut s = playingShortcut(c.key, c.transpose, c.loudness);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.value, c.value);
    EXPECT_EQ(s.changed, c.changed);
}

// Transpose moves by 12 or 1 within -24..24, loudness by 8 within 0..127, and Escape gives Panic,
// value 0, changed true.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayingShortcutStep,
    ::testing::Values(
        StepCase{Key::Up, 0, 100, Kind::Transpose, 12, true},
        StepCase{Key::Down, 0, 100, Kind::Transpose, -12, true},
        StepCase{Key::Right, 0, 100, Kind::Transpose, 1, true},
        StepCase{Key::Left, 0, 100, Kind::Transpose, -1, true},
        // Up to the bound exactly, and no further.
        StepCase{Key::Up, 12, 100, Kind::Transpose, 24, true},
        StepCase{Key::Up, 24, 100, Kind::Transpose, 24, false},
        StepCase{Key::Right, 24, 100, Kind::Transpose, 24, false},
        StepCase{Key::Down, -12, 100, Kind::Transpose, -24, true},
        StepCase{Key::Left, -24, 100, Kind::Transpose, -24, false},
        // An octave that would pass the bound is refused whole.
        StepCase{Key::Up, 20, 100, Kind::Transpose, 20, false},
        StepCase{Key::Down, -13, 100, Kind::Transpose, -13, false},
        StepCase{Key::Right, 23, 100, Kind::Transpose, 24, true},
        StepCase{Key::PageUp, 0, 100, Kind::Loudness, 108, true},
        StepCase{Key::PageDown, 0, 100, Kind::Loudness, 92, true},
        StepCase{Key::PageUp, 0, 123, Kind::Loudness, 127, true},
        StepCase{Key::PageUp, 0, 127, Kind::Loudness, 127, false},
        StepCase{Key::PageDown, 0, 5, Kind::Loudness, 0, true},
        StepCase{Key::PageDown, 0, 0, Kind::Loudness, 0, false},
        StepCase{Key::Escape, 7, 64, Kind::Panic, 0, true}));

TEST(PanicMessages, LetThePedalsUpBeforeAllNotesOffOnEveryChannel)
{
    const auto messages = panicMessages();
    // Sixteen channels, three control-change messages each.
    ASSERT_EQ(messages.size(), 48u);
    std::set<unsigned> channels;
    // Each triple's channel is the low nibble of its first status byte; the next two must use it
    // too.
    for (std::size_t i = 0; i < messages.size(); i += 3) {
        const unsigned channel = messages[i] & 0x0F;
        channels.insert(channel);
        // The controller number is the second byte and the value byte is zero: 64 and 66 lift the
        // sustain and sostenuto pedals, then 123 is All Notes Off.
        EXPECT_EQ(messages[i], 0xB0u | channel | (64u << 8)) << i;
        EXPECT_EQ(messages[i + 1], 0xB0u | channel | (66u << 8)) << i;
        EXPECT_EQ(messages[i + 2], 0xB0u | channel | (123u << 8)) << i;
    }
    // Sixteen distinct channels over sixteen triples means each of 0..15 appears exactly once.
    EXPECT_EQ(channels.size(), 16u);
}

} // namespace
} // namespace zembrak
