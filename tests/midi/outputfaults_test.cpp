// The port's outputs when what they need fails: the built-in synthesiser
// without an audio server or a SoundFont, and an external port that goes away
// while notes stream to it. The port says so once ("Open MIDI Out failed"
// with the reason) and the program plays on silently; once the synthesiser's
// cause is gone, choosing it again gives sound.
#include "audio/fluidsynthengine.h"
#include "audio/renderedaudio.h"
#include "doubles/jackpeer.h"
#include "doubles/pulseserver.h"
#include "doubles/scriptedmessageboxes.h"
#include "doubles/scriptedmidiports.h"
#include "midi/rtmidioutputs.h"
#include "midi/systemmidioutput.h"
#include "midi/vbmidi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zembrak {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The port as the main window holds it, over the real system output.
struct Port {
    explicit Port(const FluidSynthEngine::Config& config) : engine(config), output(engine, ports), port(output, boxes) {}

    // Everything a player does with a port, none of which may fail or ask.
    void playSomething()
    {
        port.SetInstrument(0, 0);
        port.NoteOn(0, 60, 127);
        port.NoteOn(9, 38, 127);
        port.NoteOff(0, 60);
    }

    FluidSynthEngine engine;
    test::ScriptedMidiPorts ports;
    SystemMidiOutput output;
    test::ScriptedMessageBoxes boxes;
    VBMIDI port;
};

TEST(OutputFaults, NoAudioServerIsSaidOnceAndASecondChoiceAfterItStartsIsHeard)
{
    test::PulseServer server;  // nobody serves its socket yet
    FluidSynthEngine::Config config;
    config.audioDrivers = {"pulseaudio"};
    Port p(config);

    const auto before = std::chrono::steady_clock::now();
    p.port.OpenMidiOut();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s) << "a missing server must not hold up the start";
    EXPECT_NE(p.port.lastMidiResult, 0);
    ASSERT_EQ(p.boxes.shown.size(), 1u);
    EXPECT_EQ(p.boxes.shown[0].text, "Open MIDI Out failed");
    EXPECT_EQ(p.boxes.shown[0].informative, "No audio output could be opened (tried PulseAudio)");
    p.playSomething();
    p.port.CloseMidiOut();
    EXPECT_EQ(p.boxes.shown.size(), 1u);

    if (const std::string whyNot = server.start(); !whyNot.empty())
        GTEST_SKIP() << "No PulseAudio server can be started here: " << whyNot;
    // The device chosen again from the menu: close, open.
    p.port.CloseMidiOut();
    p.port.OpenMidiOut();
    ASSERT_EQ(p.port.lastMidiResult, 0) << p.output.lastOpenError();
    EXPECT_EQ(p.boxes.shown.size(), 1u);
    EXPECT_EQ(p.engine.latency().audioDriver, "pulseaudio");

    if (const std::string whyNot = server.startRecording(); !whyNot.empty())
        GTEST_SKIP() << "The server runs but its sink cannot be recorded: " << whyNot;
    p.port.NoteOn(0, 69, 127);  // A4, 440 Hz
    std::this_thread::sleep_for(800ms);
    p.port.NoteOff(0, 69);
    std::this_thread::sleep_for(200ms);
    const std::vector<float> samples = server.recorded();

    const auto loud = std::find_if(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 0.01f; });
    ASSERT_NE(loud, samples.end()) << "the sink heard nothing in " << samples.size() << " samples";
    test::RenderedAudio heard;
    heard.sampleRate = 48000;
    heard.samples.assign(loud, std::min(samples.end(), loud + 12000));
    EXPECT_NEAR(heard.fundamentalHz(), 440.0, 11.0);
}

// An external port that goes away while notes stream to it: first the
// client that owns the port, then the whole JACK server. Sending neither
// crashes nor blocks, nothing is asked, and choosing the device again says
// once that it is gone.
TEST(OutputFaults, PortVanishingWhileNotesStreamIsHarmless)
{
    test::JackPeer peer;
    if (const std::string whyNot = peer.start(); !whyNot.empty())
        GTEST_SKIP() << "No JACK peer on this machine: " << whyNot;
    FluidSynthEngine::Config config;
    config.renderOnly = true;
    FluidSynthEngine engine(config);
    RtMidiOutputs ports({RtMidiOutputs::Api::Jack});
    SystemMidiOutput output(engine, ports);
    test::ScriptedMessageBoxes boxes;
    VBMIDI port(output, boxes);

    port.midiDeviceId = -2;
    for (int device = 1; device < output.deviceCount(); ++device)
        if (output.deviceName(device) == test::JackPeer::kDumpPort)
            port.midiDeviceId = device;
    ASSERT_GT(port.midiDeviceId, 0) << "the peer's port is not listed";
    port.OpenMidiOut();
    ASSERT_EQ(port.lastMidiResult, 0) << output.lastOpenError();

    std::thread vanishing([&peer] {
        std::this_thread::sleep_for(300ms);
        peer.stopDump();
        std::this_thread::sleep_for(300ms);
        peer.stopServer();
    });
    auto slowest = std::chrono::steady_clock::duration::zero();
    const auto until = std::chrono::steady_clock::now() + 1200ms;
    int sent = 0;
    for (std::int16_t note = 36; std::chrono::steady_clock::now() < until; note = note == 96 ? 36 : note + 1) {
        const auto before = std::chrono::steady_clock::now();
        port.NoteOn(0, note, 100);
        port.NoteOff(0, note);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - before);
        ++sent;
        std::this_thread::sleep_for(1ms);
    }
    vanishing.join();
    EXPECT_GT(sent, 100);
    EXPECT_LT(slowest, 500ms) << "a send waited for the vanished port";
    EXPECT_TRUE(boxes.shown.empty());

    // Chosen again from the menu: said once, with the reason.
    port.CloseMidiOut();
    port.OpenMidiOut();
    EXPECT_NE(port.lastMidiResult, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Open MIDI Out failed");
    EXPECT_NE(boxes.shown[0].informative.find("no longer available"), std::string::npos)
        << boxes.shown[0].informative;
    port.NoteOn(0, 60, 100);
    port.CloseMidiOut();
}

// A SoundFont path that is missing, unreadable or not a SoundFont; then the
// real one is put there and the device chosen again.
struct SoundFontCase {
    const char* name;
    void (*make)(const fs::path&);
    const char* reason;
};

class SoundFontFault : public ::testing::TestWithParam<SoundFontCase> {};

TEST_P(SoundFontFault, NamesThePathAndAChoiceAfterItIsMendedIsHeard)
{
    std::error_code noSoundFont;
    const fs::path real = fs::canonical(FluidSynthEngine::kDefaultSoundFont, noSoundFont);
    if (real.empty())
        GTEST_SKIP() << "No General MIDI SoundFont at " << FluidSynthEngine::kDefaultSoundFont;
    std::string pattern = (fs::temp_directory_path() / "zembrak-sf-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path path = folder / "default-GM.sf2";
    GetParam().make(path);

    FluidSynthEngine::Config config;
    config.renderOnly = true;
    config.soundFonts = {path.string()};
    Port p(config);
    ::testing::internal::CaptureStderr();
    p.port.OpenMidiOut();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(p.port.lastMidiResult, 0);
    ASSERT_EQ(p.boxes.shown.size(), 1u);
    EXPECT_EQ(p.boxes.shown[0].text, "Open MIDI Out failed");
    EXPECT_EQ(p.boxes.shown[0].informative, GetParam().reason + path.string());
    p.playSomething();
    EXPECT_TRUE(test::RenderedAudio::render(p.engine, 0.1).samples.empty());

    fs::remove_all(path);
    fs::create_symlink(real, path);
    p.port.CloseMidiOut();
    p.port.OpenMidiOut();
    ASSERT_EQ(p.port.lastMidiResult, 0) << p.output.lastOpenError();
    EXPECT_EQ(p.boxes.shown.size(), 1u);
    p.port.NoteOn(0, 69, 127);
    EXPECT_GT(test::RenderedAudio::render(p.engine, 0.2).peak(), 0.01f);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    OutputFaults, SoundFontFault,
    ::testing::Values(
        SoundFontCase{"Missing", [](const fs::path&) {}, "SoundFont not found or unreadable: "},
        SoundFontCase{"Empty", [](const fs::path& p) { std::ofstream{p}; }, "SoundFont not found or unreadable: "},
        SoundFontCase{"AFolder", [](const fs::path& p) { fs::create_directory(p); },
                      "SoundFont not found or unreadable: "},
        SoundFontCase{"NotASoundFont", [](const fs::path& p) { std::ofstream{p} << "RIFF, but not sfbk"; },
                      "SoundFont could not be loaded: "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zembrak
