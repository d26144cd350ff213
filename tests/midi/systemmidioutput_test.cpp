// The system's MIDI outputs: device order and numbers, handles, opening
// failures, and the built-in synthesiser heard at the right pitch.
#include "audio/renderedaudio.h"
#include "doubles/scriptedmidiports.h"
#include "midi/midiinputrouter.h"
#include "midi/systemmidioutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zembrak {
namespace {

FluidSynthEngine::Config renderOnly()
{
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    return config;
}

struct SystemOutput : ::testing::Test {
    FluidSynthEngine engine{renderOnly()};
    test::ScriptedMidiPorts ports;
    SystemMidiOutput output{engine, ports};

    test::RenderedAudio render(double seconds) { return test::RenderedAudio::render(engine, seconds); }

    MidiHandle openSynthesiser()
    {
        MidiHandle handle = 0;
        EXPECT_EQ(output.open(handle, 0), 0) << output.lastOpenError();
        return handle;
    }
};

TEST_F(SystemOutput, SynthesiserFirstThenPortsInListOrder)
{
    ports.names = {"Midi Through:Midi Through Port-0 14:0", "jack:midi_in"};
    EXPECT_EQ(output.deviceCount(), 3);
    EXPECT_EQ(output.deviceName(-1), "Default output");
    EXPECT_EQ(output.deviceName(0), "FluidSynth built-in synthesiser");
    EXPECT_LE(output.deviceName(0).size(), 31u);
    EXPECT_EQ(output.deviceName(1), "Midi Through:Midi Through Port-0 14:0");
    EXPECT_EQ(output.deviceName(2), "jack:midi_in");
    EXPECT_EQ(output.deviceName(3), "");
    EXPECT_EQ(output.deviceName(-2), "");
}

// Which devices are JACK ports, by the list the numbers come from.
TEST_F(SystemOutput, JackPortsAreToldByTheirDeviceNumber)
{
    ports.names = {"Midi Through:Midi Through Port-0 14:0", "qsynth:midi_00"};
    ports.jack = {"qsynth:midi_00"};
    ASSERT_EQ(output.deviceCount(), 3);
    ports.names = {"qsynth:midi_00"};  // listed again elsewhere: numbers keep their meaning
    EXPECT_FALSE(output.isJackDevice(-1));
    EXPECT_FALSE(output.isJackDevice(0));
    EXPECT_FALSE(output.isJackDevice(1));
    EXPECT_TRUE(output.isJackDevice(2));
    EXPECT_FALSE(output.isJackDevice(3));
}

TEST_F(SystemOutput, ListIsReadOnceAndLaterOpensUseIt)
{
    ports.names = {"A", "B"};
    ASSERT_EQ(output.deviceCount(), 3);
    // The system's ports change after start-up; numbers keep their meaning.
    ports.names = {"B"};
    MidiHandle handle = 0;
    ASSERT_EQ(output.open(handle, 2), 0);
    output.shortMessage(handle, 0x007F3C90);
    EXPECT_EQ(ports.listCalls, 1);
    ASSERT_EQ(ports.delivered.size(), 1u);
    EXPECT_EQ(ports.delivered[0].port, "B");
}

TEST_F(SystemOutput, PortReceivesTheBytesOfEachMessage)
{
    ports.names = {"USB MIDI"};
    MidiHandle handle = 0;
    ASSERT_EQ(output.open(handle, 1), 0);
    EXPECT_NE(handle, 0u);

    for (std::uint32_t message : {0x007F3C90u, 0x00003C90u, 0x000000B0u, 0x000028C0u, 0x0063FF90u, 0x000000F8u})
        output.shortMessage(handle, message);

    std::vector<std::vector<std::uint8_t>> bytes;
    for (const auto& d : ports.delivered)
        bytes.push_back(d.bytes);
    // The note-on of note -1 (0xFF as data) does not go out.
    EXPECT_EQ(bytes, (std::vector<std::vector<std::uint8_t>>{
                         {0x90, 0x3C, 0x7F}, {0x90, 0x3C, 0x00}, {0xB0, 0x00, 0x00}, {0xC0, 0x28}, {0xF8}}));
}

TEST_F(SystemOutput, ClosedOrUnknownHandlesAreIgnored)
{
    ports.names = {"USB MIDI"};
    MidiHandle handle = 0;
    ASSERT_EQ(output.open(handle, 1), 0);
    output.close(handle);
    EXPECT_EQ(ports.openConnections, 0);

    output.shortMessage(handle, 0x007F3C90);
    output.shortMessage(0, 0x007F3C90);
    output.shortMessage(handle + 100, 0x007F3C90);
    output.close(handle);
    output.close(12345);
    EXPECT_TRUE(ports.delivered.empty());
}

TEST_F(SystemOutput, EveryOpenGivesAFreshHandle)
{
    ports.names = {"USB MIDI"};
    MidiHandle first = 0, second = 0, third = 0;
    ASSERT_EQ(output.open(first, 1), 0);
    output.close(first);
    ASSERT_EQ(output.open(second, 1), 0);
    ASSERT_EQ(output.open(third, 0), 0);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // The old handle stays dead even though a port is open again.
    output.shortMessage(first, 0x007F3C90);
    EXPECT_TRUE(ports.delivered.empty());
}

struct OpenFailureCase {
    const char* name;
    int device;
    int result;
    const char* reasonMentions;
};

class OpenFailure : public SystemOutput, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(OpenFailure, LeavesTheHandleAndSaysWhy)
{
    ports.names = {"USB MIDI", "Gone MIDI"};
    ports.gone = {"Gone MIDI"};
    MidiHandle handle = 77;
    EXPECT_EQ(output.open(handle, GetParam().device), GetParam().result);
    EXPECT_EQ(handle, 77u);
    EXPECT_NE(output.lastOpenError().find(GetParam().reasonMentions), std::string::npos) << output.lastOpenError();
}

INSTANTIATE_TEST_SUITE_P(
    SystemOutput, OpenFailure,
    ::testing::Values(OpenFailureCase{"PortGone", 2, SystemMidiOutput::kOpenFailed, "Gone MIDI"},
                      OpenFailureCase{"PastTheList", 3, SystemMidiOutput::kBadDeviceId, "3"},
                      OpenFailureCase{"BelowDefault", -2, SystemMidiOutput::kBadDeviceId, "-2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemOutputSoundFont, MissingSoundFontFailsTheOpenNamingThePath)
{
    FluidSynthEngine::Config config = renderOnly();
    config.soundFonts = {"/nonexistent/zembrak-test.sf2"};
    FluidSynthEngine engine(config);
    test::ScriptedMidiPorts ports;
    SystemMidiOutput output(engine, ports);

    for (int device : {-1, 0}) {
        MidiHandle handle = 0;
        EXPECT_NE(output.open(handle, device), 0);
        EXPECT_EQ(handle, 0u);
        EXPECT_EQ(output.lastOpenError(), "SoundFont not found or unreadable: /nonexistent/zembrak-test.sf2");
    }
}

// ---- Sound through the built-in synthesiser, rendered without an audio device.

struct PitchCase {
    const char* name;
    int device;
    std::vector<std::uint32_t> messages;
    double expectedHz;
};

class Pitch : public SystemOutput, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(Pitch, SoundsAtTheExpectedFrequency)
{
    MidiHandle handle = 0;
    ASSERT_EQ(output.open(handle, GetParam().device), 0) << output.lastOpenError();
    for (auto message : GetParam().messages)
        output.shortMessage(handle, message);

    render(0.05); // attack
    const auto audio = render(0.25);
    EXPECT_GT(audio.peak(), 0.01f);
    // Within a quarter of a semitone: the General MIDI piano samples are
    // tuned up to about 26 cents sharp, while a wrong note is 6 % off.
    EXPECT_NEAR(audio.fundamentalHz(), GetParam().expectedHz, GetParam().expectedHz * 0.025);
}

INSTANTIATE_TEST_SUITE_P(
    SystemOutput, Pitch,
    ::testing::Values(
        PitchCase{"A4", 0, {0x007F4590}, 440.0},
        PitchCase{"A4OnDefaultOutput", -1, {0x007F4590}, 440.0},
        PitchCase{"A5", 0, {0x007F5190}, 880.0},
        PitchCase{"A3OnChannel1", 0, {0x007F3991}, 220.0},
        // Full bend up is two semitones.
        PitchCase{"PitchBendUp", 0, {0x007F7FE0, 0x007F4590}, 440.0 * std::pow(2.0, 2.0 / 12)},
        // Bank select, bank select fine, program 40 (violin), as an instrument change sends them.
        PitchCase{"Violin", 0, {0x000000B0, 0x000020B0, 0x000028C0, 0x007F4590}, 440.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SilenceCase {
    const char* name;
    std::vector<std::uint32_t> messages;
};

class Release : public SystemOutput, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(Release, NoteSoundsThenFallsSilent)
{
    const MidiHandle handle = openSynthesiser();
    output.shortMessage(handle, 0x007F4590);
    render(0.05);
    ASSERT_GT(render(0.2).peak(), 0.01f);

    for (auto message : GetParam().messages)
        output.shortMessage(handle, message);
    render(3.0); // release and reverb tail
    EXPECT_LT(render(0.2).peak(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    SystemOutput, Release,
    ::testing::Values(SilenceCase{"NoteOff", {0x00004580}},
                      SilenceCase{"NoteOnVelocity0", {0x00004590}},
                      SilenceCase{"AllNotesOffController", {0x00007BB0}}),
    [](const auto& info) { return std::string(info.param.name); });

// An organ (which sounds as long as it is held) played from a MIDI source:
// one note held by sostenuto, one by the sustain pedal, one key still down,
// bent and under the soft pedal. Releasing the source lets the synthesiser
// fall silent.
TEST_F(SystemOutput, ReleasedSourceLeavesTheSynthesiserSilent)
{
    const MidiHandle handle = openSynthesiser();
    MidiInputRouter router([&](std::uint32_t m) { output.shortMessage(handle, m); });
    MidiInputRouter::Source source(router);
    const std::vector<std::uint8_t> played{
        0xC0, 19,                               // church organ
        0x90, 60, 100, 0xB0, 66, 127, 0x80, 60, 0,  // held by sostenuto
        0x90, 64, 100, 0xB0, 64, 64, 0x80, 64, 0,   // held by sustain, down at 64
        0x90, 67, 100, 0xB0, 67, 127, 0xE0, 0x00, 0x50};
    router.receive(source, played.data(), played.size());
    router.deliver();
    render(0.3);
    ASSERT_GT(render(0.2).peak(), 0.01f);

    router.release(source);
    render(3.0);  // release and reverb tail
    EXPECT_LT(render(0.2).peak(), 1e-4f);
}

TEST_F(SystemOutput, ClosingSilencesAndReopeningIsAFreshDevice)
{
    MidiHandle handle = openSynthesiser();
    fluid_synth_t* synth = engine.synth();
    output.shortMessage(handle, 0x000028C0); // violin on channel 0
    output.shortMessage(handle, 0x007F4590);
    render(0.25);

    output.close(handle);
    output.shortMessage(handle, 0x007F4590); // to the closed handle: nothing
    render(3.0);
    EXPECT_LT(render(0.2).peak(), 1e-4f);

    handle = openSynthesiser();
    EXPECT_EQ(engine.synth(), synth); // kept running, nothing reloaded
    int soundFont = 0, bank = -1, program = -1;
    fluid_synth_get_program(synth, 0, &soundFont, &bank, &program);
    EXPECT_EQ(program, 0);
}

// The reset that makes an opened synthesiser a fresh device must leave every
// channel's default instrument loaded: with samples loaded on demand, a reset
// alone leaves the piano silent until the first program change.
TEST_F(SystemOutput, DefaultPianoSoundsAtOnceAfterEveryOpen)
{
    for (int open = 0; open < 2; ++open) {
        const MidiHandle handle = openSynthesiser();
        output.shortMessage(handle, 0x005A3090); // note 48, velocity 90, channel 0
        EXPECT_GT(render(0.3).peak(), 0.01f) << "open " << open;
        output.close(handle);
        render(3.0);
    }
}

TEST_F(SystemOutput, MalformedMessagesAreNotPlayed)
{
    const MidiHandle handle = openSynthesiser();
    for (std::uint32_t message : {0x0063FF90u, 0x00807F90u, 0x00007F45u})
        output.shortMessage(handle, message);
    EXPECT_LT(render(0.3).peak(), 1e-4f);
}

} // namespace
} // namespace zembrak
