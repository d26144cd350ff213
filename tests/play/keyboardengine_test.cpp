// The keyboard engine: key tables, notes for presses, repeats and chords,
// keypad drums, the name field, velocity and letting keys go.
#include "doubles/recordingmidioutput.h"
#include "doubles/scriptedmessageboxes.h"
#include "play/keyboardengine.h"
#include "play/keytables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrak {
namespace {

struct SurfaceLog : KeyboardSurface {
    std::vector<std::string> log;
    void focusKey(int code) override { log.push_back("focus " + std::to_string(code)); }
    void focusOffscreenButton() override { log.push_back("focus offscreen"); }
    void setDrumIndicator(int index, std::uint32_t colour) override
    {
        log.push_back("drum " + std::to_string(index) + " " + std::to_string(colour));
    }
};

struct EngineFixture : ::testing::Test {
    test::RecordingMidiOutput output;
    test::ScriptedMessageBoxes boxes;
    VBMIDI port{output, boxes};
    SurfaceLog surface;
    KeyboardEngine engine{port, surface};

    void SetUp() override { port.OpenMidiOut(); }
    std::vector<std::uint32_t> sent() { return output.delivered(); }
};

constexpr std::uint32_t on(int ch, int note, int vel) { return 0x90u + ch + note * 0x100u + vel * 0x10000u; }
constexpr std::uint32_t off(int ch, int note) { return 0x80u + ch + note * 0x100u; }

TEST(KeyTables, EveryPianoCodeIsDistinctAndPlaysItsNote)
{
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(pianoKeyIndex(pianoKeyCodes[static_cast<size_t>(i)]), i);

    }
    EXPECT_EQ(pianoKeyIndex(90), 0);    // Z, note 48
    EXPECT_EQ(pianoKeyIndex(219), 35);  // left bracket, note 83
    EXPECT_EQ(pianoKeyIndex(32), -1);
}

TEST_F(EngineFixture, PressAndReleaseOfZ)
{
    engine.Form_KeyDown(90, 0);
    EXPECT_EQ(engine.lastKeyDown, 90);
    engine.Form_KeyUp(90, 0);
    EXPECT_EQ(engine.lastKeyDown, 0);
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{0x007F3090, 0x00003080}));
    EXPECT_EQ(surface.log, (std::vector<std::string>{"focus 90"}));
}

TEST_F(EngineFixture, HeldKeyRepeatsPlayOneNote)
{
    for (int i = 0; i < 5; ++i)
        engine.Form_KeyDown(90, 0);
    engine.Form_KeyUp(90, 0);
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{on(0, 48, 127), off(0, 48)}));
}

TEST_F(EngineFixture, TwoKeysHeldReleaseOneThenTheOtherRepeats)
{
    engine.Form_KeyDown(90, 0);
    engine.Form_KeyDown(88, 0);
    engine.Form_KeyUp(90, 0);
    engine.Form_KeyDown(88, 0);  // repeat of X passes the filter but X already sounds
    engine.Form_KeyUp(88, 0);
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{on(0, 48, 127), on(0, 50, 127), off(0, 48), off(0, 50)}));
}

TEST_F(EngineFixture, UnknownKeysSoundNothingButBecomeLastKeyDown)
{
    for (std::int16_t code : {16, 32, 37, 255, 0}) {
        engine.Form_KeyDown(code, 0);
        EXPECT_EQ(engine.lastKeyDown, code);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(EngineFixture, CodesOutsideTheArraysRaiseAfterLastKeyDownChanged)
{
    EXPECT_THROW(engine.Form_KeyDown(256, 0), std::out_of_range);
    EXPECT_EQ(engine.lastKeyDown, 256);
    EXPECT_THROW(engine.Form_KeyUp(-1, 0), std::out_of_range);
    EXPECT_EQ(engine.lastKeyDown, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(EngineFixture, KeypadDrumsAtFullVelocityWithIndicators)
{
    engine.velocity = 10;
    engine.Form_KeyDown(98, 0);  // keypad 2: bass drum 1
    engine.Form_KeyUp(98, 0);
    engine.Form_KeyDown(111, 0);  // divide: crash cymbal 1
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{on(9, 36, 127), off(9, 36), on(9, 49, 127)}));
    EXPECT_EQ(surface.log, (std::vector<std::string>{"drum 10 8421504", "drum 10 12632256", "drum 0 8421504"}));
}

TEST_F(EngineFixture, TypingNameIgnoresEveryKeyEvent)
{
    engine.typingName = true;
    engine.Form_KeyDown(90, 0);
    engine.Form_KeyUp(90, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(engine.lastKeyDown, 0);
}

TEST_F(EngineFixture, VelocityIsReadWhenTheNoteStarts)
{
    engine.velocity = 64;
    engine.Form_KeyDown(90, 0);
    engine.velocity = 0;
    engine.Form_KeyDown(88, 0);
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{on(0, 48, 64), on(0, 50, 0)}));
}

// A transposed key sends its shifted note and ends that note even when the
// transpose changed meanwhile; a note pushed outside 0..127 is not sent, but
// the key still counts as held (its release sends nothing either). Drums
// never move.
TEST_F(EngineFixture, TransposeShiftsPianoNotesAndKeepsEachKeysNote)
{
    struct Case {
        int transpose;
        int code;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {12, 90, {on(0, 60, 127), off(0, 60)}},
        {-24, 90, {on(0, 24, 127), off(0, 24)}},
        {-60, 90, {}},                            // 48 - 60 < 0
        {50, 219, {}},                            // 83 + 50 > 127
        {44, 219, {on(0, 127, 127), off(0, 127)}},
        {-48, 90, {on(0, 0, 127), off(0, 0)}},
        {12, 97, {on(9, 37, 127), off(9, 37)}},  // keypad 1, a drum
    };
    for (const Case& c : cases) {
        output.sent.clear();
        engine.transpose = c.transpose;
        engine.Form_KeyDown(static_cast<std::int16_t>(c.code), 0);
        engine.transpose = 0;
        engine.Form_KeyUp(static_cast<std::int16_t>(c.code), 0);
        EXPECT_EQ(sent(), c.expected) << "transpose " << c.transpose << ", key " << c.code;
    }
}

// Two keys that sound one note (the transpose changed between their presses)
// share it: the first let go leaves it sounding for the other, whose release
// ends it, in either order.
TEST_F(EngineFixture, KeysSharingANoteEndItWithTheLastRelease)
{
    for (const bool zFirst : {true, false}) {
        output.sent.clear();
        engine.Form_KeyDown(90, 0);  // Z: 48
        engine.transpose = -2;
        engine.Form_KeyDown(88, 0);  // X: 50 - 2
        engine.transpose = 0;
        engine.Form_KeyUp(zFirst ? 90 : 88, 0);
        EXPECT_EQ(sent(), (std::vector<std::uint32_t>{on(0, 48, 127), on(0, 48, 127)})) << zFirst;
        engine.Form_KeyUp(zFirst ? 88 : 90, 0);
        EXPECT_EQ(sent().size(), 3u) << zFirst;
        EXPECT_EQ(sent().back(), off(0, 48)) << zFirst;
    }
}

TEST_F(EngineFixture, ReleaseAllKeysStopsHeldNotesOnce)
{
    engine.Form_KeyDown(90, 0);
    engine.Form_KeyDown(101, 0);
    engine.releaseAllKeys();
    engine.releaseAllKeys();
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{on(0, 48, 127), on(9, 42, 127), off(0, 48), off(9, 42)}));
    EXPECT_EQ(engine.lastKeyDown, 0);
}

TEST_F(EngineFixture, ReleaseKeysStopsOnlyThoseKeysEvenWhileTypingAName)
{
    engine.Form_KeyDown(90, 0);   // held by another source
    engine.Form_KeyDown(101, 0);
    engine.Form_KeyDown(88, 0);
    engine.typingName = true;
    engine.releaseKeys({101, 88});
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{on(0, 48, 127), on(9, 42, 127), on(0, 50, 127), off(0, 50),
                                                  off(9, 42)}));
    EXPECT_EQ(engine.lastKeyDown, 0);
    engine.typingName = false;
    engine.lastKeyDown = 90;
    engine.releaseKeys({});  // nothing held on the keyboard: nothing changes
    EXPECT_EQ(engine.lastKeyDown, 90);
    EXPECT_EQ(sent().size(), 5u);
}

TEST_F(EngineFixture, LegacyFocusLeavesTheKeyBeforeTheNoteOff)
{
    KeyboardEngine legacy{port, surface, true};
    legacy.Form_KeyDown(90, 0);
    legacy.Form_KeyUp(90, 0);
    EXPECT_EQ(surface.log, (std::vector<std::string>{"focus 90", "focus offscreen"}));
}

} // namespace
} // namespace zembrak
