// The device menu: the preference rule in the 32-byte name field, whole-name
// captions, and the check marks of a choice.
#include "doubles/recordingmidioutput.h"
#include "midi/devicemenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrak {
namespace {

// Devices with a chosen name for the default output too.
struct NamedDevices : test::RecordingMidiOutput {
    std::string defaultOutputName = "Default output";
    std::string deviceName(int deviceId) override
    {
        return deviceId == -1 ? defaultOutputName : RecordingMidiOutput::deviceName(deviceId);
    }
};

struct PreferenceCase {
    const char* name;
    std::string defaultOutput;
    std::vector<std::string> devices;
    std::vector<int> checkedEntries;
    int deviceId;
};

class Preference : public ::testing::TestWithParam<PreferenceCase> {};

TEST_P(Preference, ChecksEveryMatchAndPicksTheLast)
{
    const auto& c = GetParam();
    NamedDevices output;
    output.defaultOutputName = c.defaultOutput;
    output.names = c.devices;

    DeviceMenu menu;
    EXPECT_EQ(menu.fill(output, 0), c.deviceId);

    ASSERT_EQ(menu.entries().size(), c.devices.size() + 1);
    std::vector<int> checked;
    for (std::size_t i = 0; i < menu.entries().size(); ++i)
        if (menu.entries()[i].checked)
            checked.push_back(static_cast<int>(i));
    EXPECT_EQ(checked, c.checkedEntries);
}

const std::string kSynthesiser = "FluidSynth built-in synthesiser";

INSTANTIATE_TEST_SUITE_P(
    DeviceMenu, Preference,
    ::testing::Values(
        // What this system lists: the built-in synthesiser is device 0 and is
        // chosen; the default output and the ALSA ports do not match.
        PreferenceCase{"BuiltInSynthesiserIsDevice0", "Default output",
                       {kSynthesiser, "Midi Through:Midi Through Port-0 14:0", "FLUID Synth (1234):Synth input port"},
                       {1}, 0},
        PreferenceCase{"OnlyDevice1", "Default output", {"USB MIDI", kSynthesiser}, {2}, 1},
        PreferenceCase{"TwoMatchesLastWins", "Default output", {kSynthesiser, "USB MIDI", "synthesiser by FluidSynth"}, {1, 3}, 2},
        PreferenceCase{"NoMatchKeepsDevice0", "Default output", {"Zembrak Synthesizer", "Midi Through Port-0"}, {}, 0},
        PreferenceCase{"NoDevices", "Default output", {}, {}, 0},
        PreferenceCase{"WordInOtherCase", "Default output", {"fluidsynth built-in synthesiser"}, {}, 0},
        PreferenceCase{"OnlyOneWord", "Default output", {"FluidSynth", "Qsynth synthesiser"}, {}, 0},
        // The second word starts after character 31.
        PreferenceCase{"WordBeyond31Characters", "Default output", {"FluidSynth on the left: software synthesiser"}, {}, 0},
        // The second word starts at character 29 and is cut.
        PreferenceCase{"WordCutAt31Characters", "Default output", {"FluidSynth, the sound card's synthesiser"}, {}, 0},
        PreferenceCase{"DefaultOutputMatches", "FluidSynth default synthesiser", {"USB MIDI"}, {0}, -1},
        // The short name must not inherit the tail of the matching one before it.
        PreferenceCase{"ShortNameAfterMatch", "Default output", {"Roland + FluidSynth synthesiser", "A"}, {1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceMenu, NoMatchKeepsTheDeviceIdItWasGiven)
{
    NamedDevices output;
    output.names = {"USB MIDI"};
    DeviceMenu menu;
    EXPECT_EQ(menu.fill(output, 7), 7);
}

// Two ports of one ALSA client differ only after the old 31-character limit.
TEST(DeviceMenu, CaptionsAreTheWholeNames)
{
    NamedDevices output;
    output.names = {kSynthesiser, "Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-1 14:1",
                    "Sch\xC3\xB6ne gro\xC3\x9F" "e Orgel mit einem sehr langen Namen"};
    DeviceMenu menu;
    menu.fill(output, 0);
    ASSERT_EQ(menu.entries().size(), 5u);
    EXPECT_EQ(menu.entries()[0].caption, "Default output");
    EXPECT_EQ(menu.entries()[1].caption, kSynthesiser);
    EXPECT_EQ(menu.entries()[2].caption, "Midi Through:Midi Through Port-0 14:0");
    EXPECT_EQ(menu.entries()[3].caption, "Midi Through:Midi Through Port-1 14:1");
    EXPECT_EQ(menu.entries()[4].caption, output.names[3]);
}

TEST(DeviceMenu, ChoosingLeavesOnlyThatEntryChecked)
{
    NamedDevices output;
    output.names = {kSynthesiser, "USB MIDI", kSynthesiser};
    DeviceMenu menu;
    ASSERT_EQ(menu.fill(output, 0), 2);

    EXPECT_EQ(menu.choose(2), 1);
    std::vector<bool> checks;
    for (const auto& entry : menu.entries())
        checks.push_back(entry.checked);
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true, false}));

    EXPECT_EQ(menu.choose(0), -1);
    EXPECT_TRUE(menu.entries()[0].checked);
    EXPECT_FALSE(menu.entries()[2].checked);
}

struct FieldCase {
    const char* name;
    std::string deviceName;
    std::string field;  // the field's text before its first NUL
    bool preferred;
};

class NameField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NameField, FieldAndMatch)
{
    const auto& c = GetParam();
    const auto field = deviceNameField(c.deviceName);
    EXPECT_EQ(field.back(), '\0');
    EXPECT_EQ(std::string(field.data()), c.field);
    EXPECT_EQ(isPreferredDevice(field), c.preferred);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceMenu, NameField,
    ::testing::Values(
        FieldCase{"Empty", "", "", false},
        FieldCase{"Exactly31", std::string(31, 'x'), std::string(31, 'x'), false},
        FieldCase{"LongerIsCut", std::string(40, 'x'), std::string(31, 'x'), false},
        FieldCase{"BuiltInSynthesiserFitsExactly", "FluidSynth built-in synthesiser", "FluidSynth built-in synthesiser", true},
        // The words count anywhere in the field, also after a NUL in the name.
        FieldCase{"TextAfterNul", std::string("GS\0FluidSynth synthesiser", 25), "GS", true},
        // 30 letters and a two-byte character: the character goes whole.
        FieldCase{"MultiByteNotSplit", std::string(30, 'x') + "\xC3\xA9", std::string(30, 'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceMenu, CaptionEndsAtANul)
{
    EXPECT_EQ(captionOf(std::string("GS\0FluidSynth synthesiser", 25)), "GS");
    EXPECT_EQ(captionOf(std::string(40, 'x')), std::string(40, 'x'));
}

} // namespace
} // namespace zembrak
