// The program's MIDI port: its packing of messages, opening and closing, and
// the notes it lets go of.
#include "doubles/recordingmidioutput.h"
#include "doubles/scriptedmessageboxes.h"
#include "midi/vbmidi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace zembrak {
namespace {

// Members are built in declaration order, so the port is built only after the recording output and
// the scripted message boxes it is handed.
struct PortFixture : ::testing::Test {
    test::RecordingMidiOutput output;
    test::ScriptedMessageBoxes boxes;
    VBMIDI port{output, boxes};
};

// One packing case: `call` runs on an opened port, `expected` is the full list of messages the
// output must then have delivered, and `overflows` means the call must throw MidiOverflowError,
// with whatever it sent before throwing still counted.
struct PackingCase {
    const char* name;
    std::function<void(VBMIDI&)> call;
    std::vector<std::uint32_t> expected;
    bool overflows;
};

class Packing : public PortFixture, public ::testing::WithParamInterface<PackingCase> {};

// On an overflow the delivered list is still compared, so a call must not send a partial message
// before throwing.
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

// Packing example: NoteOn(0, 60, 127) puts 0x90 plus the channel in the low byte, 60 (0x3C) in the
// next and the velocity 0x7F above it, giving 0x007F3C90. Notes from -128 to 127 are accepted, and
// a negative note's sign bits spread into the upper bytes (-1 gives 0xFFFFFF80). Notes of 128 or
// -129 throw before anything is sent. Program 128 throws only after both bank selects have gone
// out.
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

// openResult[0] = 2 makes opening device 0 fail with code 2. The port must show one box carrying
// the output's reason, keep that code in lastMidiResult and leave midiDeviceId unchanged.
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

// After the close, sent holds the single later NoteOn while delivered stays empty. The message
// still went out with the kept handle, and the closed handle is why it reached no device.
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

// What sounds through the port when it closes is let go on that port first,
// whoever sent it: the keys' own calls or a MIDI source's messages.
struct CloseCase {
    // `play` runs on an opened port. `releasedAtClose` lists, in order, the messages CloseMidiOut
    // itself must deliver.
    const char* name;
    std::function<void(VBMIDI&)> play;
    std::vector<std::uint32_t> releasedAtClose;
};

class ClosingWithNotesOn : public PortFixture, public ::testing::WithParamInterface<CloseCase> {};

// Only what is delivered after the play is compared, so these are the close's own messages. A
// second open and close then delivers nothing, which shows the tracked notes and pedals were
// cleared by the first close.
TEST_P(ClosingWithNotesOn, LetsGoOfWhatStillSounds)
{
    port.OpenMidiOut();
    GetParam().play(port);
    const auto before = output.delivered().size();
    port.CloseMidiOut();
    const auto all = output.delivered();
    EXPECT_EQ(std::vector<std::uint32_t>(all.begin() + static_cast<long>(before), all.end()),
              GetParam().releasedAtClose);
    EXPECT_TRUE(output.openHandles.empty());

    // Nothing is left over for the next device.
    port.OpenMidiOut();
    port.CloseMidiOut();
    EXPECT_EQ(output.delivered().size(), all.size());
}

// Releases come out ordered by channel and then note, not in play order. For example, notes 127
// and 0 give 0x0080 before 0x7F80. Channel 9 drum notes are never released. A velocity-0 note-on
// ends a note like a note-off. Controllers 123 and 120 forget their channel's notes.
INSTANTIATE_TEST_SUITE_P(
    MidiPort, ClosingWithNotesOn,
    ::testing::Values(
        CloseCase{"Nothing", [](VBMIDI&) {}, {}},
        CloseCase{"OneKey", [](VBMIDI& p) { p.NoteOn(0, 60, 127); }, {0x3C80}},
        CloseCase{"ReleasedNotesStaySilent",
                  [](VBMIDI& p) {
                      p.NoteOn(0, 60, 127);
                      p.NoteOff(0, 60);
                      p.NoteOn(9, 38, 127);
                      p.NoteOff(9, 38);
                  },
                  {}},
        CloseCase{"ChannelsAndBothHalvesOfTheRange",
                  [](VBMIDI& p) {
                      p.NoteOn(0, 127, 1);
                      p.NoteOn(0, 0, 100);
                      p.passOn(0x00403091);  // channel 1, note 48
                      p.passOn(0x00403C9F);  // channel 15, note 60
                  },
                  {0x0080, 0x7F80, 0x3081, 0x3C8F}},
        CloseCase{"DrumsAreOneShot", [](VBMIDI& p) { p.NoteOn(9, 38, 127); }, {}},
        CloseCase{"AccompanimentNotes",
                  [](VBMIDI& p) {
                      p.accompany(0x00502D92);  // channel 2, note 45
                      p.accompany(0x00503092);
                      p.accompany(0x00003092);  // ended
                  },
                  {0x2D82}},
        CloseCase{"VelocityZeroEndsANote",
                  [](VBMIDI& p) {
                      p.NoteOn(0, 60, 127);
                      p.NoteOn(0, 60, 0);
                      p.passOn(0x00403C91);
                      p.passOn(0x00003C91);
                  },
                  {}},
        CloseCase{"AllNotesOffAndAllSoundOffClearTheirChannel",
                  [](VBMIDI& p) {
                      p.NoteOn(0, 60, 127);
                      p.NoteOn(1, 61, 127);
                      p.NoteOn(2, 62, 127);
                      p.passOn(0x00007BB0);  // all notes off, channel 0
                      p.passOn(0x000078B1);  // all sound off, channel 1
                  },
                  {0x3E82}},
        // A pedal left down on a device that is closed (the output switched,
        // the song started, the program ended while Space holds the pedal)
        // would keep every note let go at close sounding there.
        CloseCase{"SustainPedalDownIsLetUpFirst",
                  [](VBMIDI& p) {
                      // A value of 0x7F, or 64 on channel 3, counts as down. At close each down
                      // pedal gets controller 64 set to 0 (0x40B0, 0x40B3) before any note-off,
                      // and those note-offs have velocity 0.
                      p.passOn(0x007F40B0);  // sustain down, channel 0
                      p.NoteOn(0, 60, 127);
                      p.passOn(0x004040B3);  // sustain down (64), channel 3
                  },
                  {0x40B0, 0x40B3, 0x3C80}},
        CloseCase{"SustainPedalLetUpOrResetStaysUp",
                  [](VBMIDI& p) {
                      p.passOn(0x007F40B0);
                      // A value of 63 counts as up. On channel 1 the pedal is cleared by
                      // controller 121, so neither channel sends a pedal-up at close.
                      p.passOn(0x003F40B0);  // below 64 is up
                      p.passOn(0x007F40B1);
                      p.passOn(0x000079B1);  // reset all controllers, channel 1
                  },
                  {}},
        CloseCase{"NotesPackedOutsideTheRangeAreNoNotes",
                  [](VBMIDI& p) {
                      p.NoteOn(0, -1, 100);
                      p.NoteOn(0, -128, 100);
                  },
                  {}}),
    [](const auto& info) { return info.param.name; });

// openResult[0] = 1 makes the reopen fail. Every message sent must be a note-on, so neither the
// note sent while closed nor the one sent after the failed open gets a note-off at close.
TEST_F(PortFixture, NotesSentWhileClosedOrAfterAFailedOpenAreNotReleasedLater)
{
    port.OpenMidiOut();
    port.CloseMidiOut();
    port.NoteOn(0, 60, 127);  // goes nowhere
    output.openResult[0] = 1;
    port.OpenMidiOut();
    port.NoteOn(0, 61, 127);
    port.CloseMidiOut();
    for (const auto& sent : output.sent)
        EXPECT_EQ(sent.message & 0xF0, 0x90u) << std::hex << sent.message;
}

// Device -1 must reach the output's open unchanged, and a successful open leaves lastMidiResult at
// 0.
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

namespace zembrak {
namespace {

// An output whose close takes its time (an external synthesiser's port),
// keeping what each handle received until it closed.
class SlowClosingOutput : public MidiOutput {
public:
    int deviceCount() override { return 1; }
    std::string deviceName(int) override { return "slow"; }
    // Handles count up from 1 under the lock, so each open yields a new handle and none is reused.
    int open(MidiHandle& handle, int) override
    {
        const std::lock_guard lock(m_mutex);
        handle = ++m_last;
        m_open.insert(handle);
        return 0;
    }
    std::string lastOpenError() const override { return {}; }
    void close(MidiHandle handle) override
    {
        // The sleep comes before the lock and the erase, so for 30 ms messages sent to this handle
        // are still accepted and tracked while it is closing.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const std::lock_guard lock(m_mutex);
        m_open.erase(handle);
    }
    void shortMessage(MidiHandle handle, std::uint32_t message) override
    {
        const std::lock_guard lock(m_mutex);
        if (!m_open.count(handle))
            return;
        // The key is channel << 8 | note. For example, 0x00643C90 gives 0x003C. A note-on with a
        // velocity above 0 adds the key, and a note-off or a velocity-0 note-on removes it. Other
        // messages are ignored.
        const std::uint32_t key = (message & 0x0F) << 8 | ((message >> 8) & 0x7F);
        if ((message & 0xF0) == 0x90 && ((message >> 16) & 0x7F) > 0)
            m_sounding[handle].insert(key);
        else if ((message & 0xF0) == 0x80 || (message & 0xF0) == 0x90)
            m_sounding[handle].erase(key);
    }
    // operator[] creates an empty set for a handle that received nothing, so such handles count 0.
    std::size_t soundingAfterClose(MidiHandle handle)
    {
        const std::lock_guard lock(m_mutex);
        return m_sounding[handle].size();
    }

private:
    std::mutex m_mutex;
    MidiHandle m_last = 0;
    std::set<MidiHandle> m_open;
    // Sounding sets outlive the close so the test can inspect each old handle afterwards.
    std::map<MidiHandle, std::set<std::uint32_t>> m_sounding;
};

// A device change while a MIDI keyboard plays: every note passed on to the
// old port before it closed is ended there, none is left sounding on it.
TEST(PortDeviceChange, NotesPassedOnWhileThePortClosesAreEndedOnIt)
{
    SlowClosingOutput output;
    test::ScriptedMessageBoxes boxes;
    VBMIDI port(output, boxes);
    port.OpenMidiOut();
    std::atomic<bool> playing{true};
    // This thread sends a note-on every 200 µs on channel 0 with velocity 100, cycling n from 0 to
    // 63 to play notes 36 to 99, while the main thread switches devices.
    std::thread keyboard([&] {
        for (std::uint32_t n = 0; playing; n = (n + 1) % 64) {
            port.passOn(0x640090 | ((36 + n) << 8));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::vector<MidiHandle> closed;
    // Ten device changes 5 ms apart. Each records the handle before closing it, and each close
    // stalls for 30 ms while the keyboard keeps passing notes on.
    for (int change = 0; change < 10; ++change) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        closed.push_back(port.hMidiOut);
        port.CloseMidiOut();
        port.OpenMidiOut();
    }
    playing = false;
    keyboard.join();
    // Every note that reached an old handle, even during its slow close, must have been ended on
    // that same handle.
    for (const MidiHandle handle : closed)
        EXPECT_EQ(output.soundingAfterClose(handle), 0u) << "handle " << handle;
}

} // namespace
} // namespace zembrak
