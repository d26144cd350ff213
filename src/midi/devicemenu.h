// The output device menu apart from any widget: its entries, check marks and
// the rule that picks the built-in synthesiser at start-up.
#pragma once

#include "midi/midioutput.h"

#include <array>
#include <string>
#include <vector>

namespace zembrak {

// The two words of the preference rule. They are two words of the built-in
// synthesiser's name (device 0), so that at start-up our own synthesiser is
// the one chosen and ticked, as the system's own wavetable synthesiser would
// be elsewhere; external ports ("FLUID Synth", "Qsynth") do not carry both.
inline constexpr const char* kPreferredWord1 = "FluidSynth";
inline constexpr const char* kPreferredWord2 = "synthesiser";

// The classic device name field the preference rule reads: 32 bytes, at most
// 31 characters of the name and then NULs. A name that does not fit is cut
// (at a character boundary).
using DeviceNameField = std::array<char, 32>;
DeviceNameField deviceNameField(const std::string& name);
// What a menu entry shows: the whole name, up to a NUL if it holds one. ALSA
// and JACK names are often longer than the field, and two ports of one
// client differ only at their end.
std::string captionOf(const std::string& name);
// The preference rule: both words, exact case, each anywhere in the 32-byte
// field.
bool isPreferredDevice(const DeviceNameField& field);

// Entries and check marks of the device menu, apart from any widget: entry i
// stands for device i - 1, entry 0 for the default output (-1).
class DeviceMenu {
public:
    struct Entry {
        std::string caption;
        bool checked = false;
    };

    // Builds the entries from the devices of `output` (each asked once, the
    // default output first) and applies the preference rule: every matching
    // entry is checked and the last match becomes the device id. Without a
    // match nothing is checked and `midiDeviceId` is answered unchanged.
    int fill(MidiOutput& output, int midiDeviceId);

    // A click on entry k: only k keeps a check mark. Answers the device id to
    // open, k - 1.
    int choose(int entry);

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace zembrak
