// The device menu's entries and the preference rule read in the classic
// 32-byte name field.
#include "midi/devicemenu.h"

#include <algorithm>
#include <string_view>

namespace zembrak {

DeviceNameField deviceNameField(const std::string& name)
{
    DeviceNameField field{};
    std::size_t length = std::min(name.size(), field.size() - 1);
    // Do not leave half of a multi-byte character behind.
    if (length < name.size())
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
            --length;
    std::copy_n(name.begin(), length, field.begin());
    return field;
}

std::string captionOf(const std::string& name)
{
    return name.substr(0, name.find('\0'));
}

bool isPreferredDevice(const DeviceNameField& field)
{
    const std::string_view all(field.data(), field.size());
    return all.find(kPreferredWord1) != std::string_view::npos && all.find(kPreferredWord2) != std::string_view::npos;
}

int DeviceMenu::fill(MidiOutput& output, int midiDeviceId)
{
    m_entries.clear();
    const int count = output.deviceCount();
    for (int i = 0; i <= count; ++i) {
        // Each query starts from an empty field: a short name must not pick up
        // the tail of the previous device's name.
        const std::string name = output.deviceName(i - 1);
        const DeviceNameField field = deviceNameField(name);
        Entry entry{captionOf(name), false};
        if (isPreferredDevice(field)) {
            midiDeviceId = i - 1;
            entry.checked = true;
        }
        m_entries.push_back(std::move(entry));
    }
    return midiDeviceId;
}

int DeviceMenu::choose(int entry)
{
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i)
        m_entries[static_cast<std::size_t>(i)].checked = i == entry;
    return entry - 1;
}

} // namespace zembrak
