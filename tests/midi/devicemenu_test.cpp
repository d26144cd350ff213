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

const std::string kWavetable = "Microsoft GS Wavetable Synth";

INSTANTIATE_TEST_SUITE_P(
    DeviceMenu, Preference,
    ::testing::Values(
        PreferenceCase{"OnlyDevice1", "Default output", {"FluidSynth built-in synthesiser", kWavetable}, {2}, 1},
        PreferenceCase{"TwoMatchesLastWins", "Default output", {kWavetable, "USB MIDI", "Wavetable by Microsoft"}, {1, 3}, 2},
        PreferenceCase{"NoMatchKeepsDevice0", "Default output", {"FluidSynth built-in synthesiser", "Midi Through Port-0"}, {}, 0},
        PreferenceCase{"NoDevices", "Default output", {}, {}, 0},
        PreferenceCase{"LowercaseMicrosoft", "Default output", {"microsoft GS Wavetable Synth"}, {}, 0},
        PreferenceCase{"OnlyOneWord", "Default output", {"Microsoft MIDI Mapper", "GS Wavetable"}, {}, 0},
        // "Microsoft" starts after character 31.
        PreferenceCase{"WordBeyond31Characters", "Default output", {"Roland SC-55 Wavetable Sound by Microsoft"}, {}, 0},
        // "Wavetable" starts at character 31 and is cut.
        PreferenceCase{"WordCutAt31Characters", "Default output", {"Microsoft Roland Sound Canvas Wavetable"}, {}, 0},
        PreferenceCase{"DefaultOutputMatches", "Microsoft Wavetable Mapper", {"USB MIDI"}, {0}, -1},
        // The short name must not inherit the tail of the matching one before it.
        PreferenceCase{"ShortNameAfterMatch", "Default output", {"Roland + Microsoft Wavetable", "A"}, {1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceMenu, NoMatchKeepsTheDeviceIdItWasGiven)
{
    NamedDevices output;
    output.names = {"USB MIDI"};
    DeviceMenu menu;
    EXPECT_EQ(menu.fill(output, 7), 7);
}

TEST(DeviceMenu, CaptionsAreTheNamesCutTo31Characters)
{
    NamedDevices output;
    output.names = {"FluidSynth built-in synthesiser", "Midi Through:Midi Through Port-0 14:0"};
    DeviceMenu menu;
    menu.fill(output, 0);
    ASSERT_EQ(menu.entries().size(), 3u);
    EXPECT_EQ(menu.entries()[0].caption, "Default output");
    EXPECT_EQ(menu.entries()[1].caption, "FluidSynth built-in synthesiser");
    EXPECT_EQ(menu.entries()[2].caption, "Midi Through:Midi Through Port-");
}

TEST(DeviceMenu, ChoosingLeavesOnlyThatEntryChecked)
{
    NamedDevices output;
    output.names = {kWavetable, "USB MIDI", kWavetable};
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
    std::string caption;
    bool preferred;
};

class NameField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NameField, CaptionAndMatch)
{
    const auto& c = GetParam();
    const auto field = deviceNameField(c.deviceName);
    EXPECT_EQ(field.back(), '\0');
    EXPECT_EQ(captionOf(field), c.caption);
    EXPECT_EQ(isPreferredDevice(field), c.preferred);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceMenu, NameField,
    ::testing::Values(
        FieldCase{"Empty", "", "", false},
        FieldCase{"Exactly31", std::string(31, 'x'), std::string(31, 'x'), false},
        FieldCase{"LongerIsCut", std::string(40, 'x'), std::string(31, 'x'), false},
        FieldCase{"BothWordsAt31", "Microsoft abcdefghijk Wavetable", "Microsoft abcdefghijk Wavetable", true},
        // The words count anywhere in the field, also after a NUL in the name.
        FieldCase{"TextAfterNul", std::string("GS\0Microsoft Wavetable", 22), "GS", true},
        // 30 letters and a two-byte character: the character goes whole.
        FieldCase{"MultiByteNotSplit", std::string(30, 'x') + "\xC3\xA9", std::string(30, 'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zembrak
