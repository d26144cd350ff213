#include "doubles/recordingmidioutput.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/vbmidi.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zembrak {
namespace {

struct PortFixture : ::testing::Test {
    test::RecordingMidiOutput output;
    test::ScriptedMessageBoxes boxes;
    VBMIDI port{output, boxes};
};

struct PackingCase {
    const char* name;
    std::function<void(VBMIDI&)> call;
    std::vector<std::uint32_t> expected;
    bool overflows;
};

class Packing : public PortFixture, public ::testing::WithParamInterface<PackingCase> {};

TEST_P(Packing, SendsExactlyTheseMessages)
{
    port.OpenMidiOut();
    const auto& c = GetParam();
    if (c.overflows)
        EXPECT_THROW(c.call(port), MidiOverflowError);
    else
        c.call(port);
    EXPECT_EQ(output.delivered(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    MidiPort, Packing,
    ::testing::Values(
        PackingCase{"NoteOnMiddleC", [](VBMIDI& p) { p.NoteOn(0, 60, 127); }, {0x007F3C90}, false},
        PackingCase{"NoteOnDrum", [](VBMIDI& p) { p.NoteOn(9, 38, 127); }, {0x007F2699}, false},
        PackingCase{"NoteOffMiddleC", [](VBMIDI& p) { p.NoteOff(0, 60); }, {0x00003C80}, false},
        PackingCase{"NoteOffDrum", [](VBMIDI& p) { p.NoteOff(9, 38); }, {0x00002689}, false},
        PackingCase{"Violin", [](VBMIDI& p) { p.SetInstrument(0, 40); }, {0x000000B0, 0x000020B0, 0x000028C0}, false},
        PackingCase{"FirstProgram", [](VBMIDI& p) { p.SetInstrument(0, 0); }, {0x000000B0, 0x000020B0, 0x000000C0}, false},
        PackingCase{"LastProgram", [](VBMIDI& p) { p.SetInstrument(0, 127); }, {0x000000B0, 0x000020B0, 0x00007FC0}, false},
        PackingCase{"NoteOffMinusOneSpreadsOnes", [](VBMIDI& p) { p.NoteOff(0, -1); }, {0xFFFFFF80}, false},
        PackingCase{"NoteOnMinusOne", [](VBMIDI& p) { p.NoteOn(0, -1, 100); }, {0x0063FF90}, false},
        PackingCase{"HighestNote", [](VBMIDI& p) { p.NoteOn(0, 127, 127); }, {0x007F7F90}, false},
        PackingCase{"VelocityZeroStaysNoteOn", [](VBMIDI& p) { p.NoteOn(0, 60, 0); }, {0x00003C90}, false},
        PackingCase{"LowestAcceptedNote", [](VBMIDI& p) { p.NoteOff(0, -128); }, {0xFFFF8080}, false},
        PackingCase{"NoteAboveRangeSendsNothing", [](VBMIDI& p) { p.NoteOn(0, 128, 127); }, {}, true},
        PackingCase{"NoteOffAboveRangeSendsNothing", [](VBMIDI& p) { p.NoteOff(0, 128); }, {}, true},
        PackingCase{"NoteBelowRangeSendsNothing", [](VBMIDI& p) { p.NoteOn(0, -129, 1); }, {}, true},
        PackingCase{"ProgramAboveRangeAfterBankSelects", [](VBMIDI& p) { p.SetInstrument(0, 128); },
                    {0x000000B0, 0x000020B0}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(PortFixture, FailedOpenIsReportedOnceWithItsReasonAndLaterSendsGoNowhere)
{
    output.openResult[0] = 2;
    output.openError = "No audio output could be opened";
    port.OpenMidiOut();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Open MIDI Out failed");
    EXPECT_EQ(boxes.shown[0].informative, "No audio output could be opened");
    EXPECT_EQ(port.lastMidiResult, 2);
    EXPECT_EQ(port.midiDeviceId, 0);

    port.NoteOn(0, 60, 127);
    EXPECT_TRUE(output.delivered().empty());
    port.CloseMidiOut();  // closing a port that never opened is harmless
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(PortFixture, CloseKeepsTheHandleAndLaterMessagesAreIgnored)
{
    port.OpenMidiOut();
    const auto handle = port.hMidiOut;
    port.CloseMidiOut();
    EXPECT_EQ(port.hMidiOut, handle);
    port.NoteOn(0, 60, 127);
    EXPECT_TRUE(output.delivered().empty());
    EXPECT_EQ(output.sent.size(), 1u);
}

TEST_F(PortFixture, OpensTheChosenDeviceNumber)
{
    port.midiDeviceId = -1;
    port.OpenMidiOut();
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_EQ(output.calls[0].device, -1);
    EXPECT_EQ(port.lastMidiResult, 0);
}

} // namespace
} // namespace zembrak
