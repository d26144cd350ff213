// SystemMidiOutput: the device list read once, opening and closing by number,
// and messages from any thread serialised with them.
#include "midi/systemmidioutput.h"

#include "midi/devicemenu.h"
#include "midi/shortmessage.h"
#include "platform/texts.h"

#include <string_view>

namespace zembrak {

namespace {
constexpr bool nameHolds(std::string_view word, std::size_t within)
{
    const std::string_view name(SystemMidiOutput::kSynthesiserName);
    const std::size_t at = name.find(word);
    return at != std::string_view::npos && at + word.size() <= within;
}
} // namespace

// The device menu prefers the synthesiser by two words of its name, read
// within the name field: renaming it must keep both there, or no entry is
// ticked at start-up.
static_assert(nameHolds(kPreferredWord1, DeviceNameField{}.size() - 1)
              && nameHolds(kPreferredWord2, DeviceNameField{}.size() - 1));

SystemMidiOutput::SystemMidiOutput(FluidSynthEngine& synthesiser, ExternalMidiPorts& ports)
    : m_synthesiser(synthesiser), m_externalPorts(ports)
{
}

SystemMidiOutput::~SystemMidiOutput() = default;

const std::vector<std::string>& SystemMidiOutput::ports()
{
    if (!m_portNames)
        m_portNames = m_externalPorts.list();
    return *m_portNames;
}

int SystemMidiOutput::deviceCount()
{
    return 1 + static_cast<int>(ports().size());
}

std::string SystemMidiOutput::deviceName(int deviceId)
{
    if (deviceId == -1)
        return kDefaultOutputName;
    if (deviceId == 0)
        return kSynthesiserName;
    if (deviceId < 0 || deviceId >= deviceCount())
        return {};
    return ports()[static_cast<std::size_t>(deviceId - 1)];
}

bool SystemMidiOutput::isJackDevice(int deviceId)
{
    return deviceId >= 1 && deviceId < deviceCount() && m_externalPorts.isJack(static_cast<std::size_t>(deviceId - 1));
}

MidiHandle SystemMidiOutput::nextHandle()
{
    // Fresh numbers, never 0 (the port's "never opened" value) and never one
    // still open.
    do
        ++m_lastHandle;
    while (m_lastHandle == 0 || m_open.count(m_lastHandle));
    return m_lastHandle;
}

std::string SystemMidiOutput::lastOpenError() const
{
    const std::lock_guard lock(m_openMutex);
    return m_lastOpenError;
}

int SystemMidiOutput::open(MidiHandle& handle, int deviceId)
{
    const int count = deviceCount();  // the list is the GUI thread's, read outside the lock
    if (deviceId == -1 || deviceId == 0) {
        // Starting may wait for a sound server (up to its deadline): not
        // under the lock that the MIDI input threads' messages take. Only
        // the GUI thread starts the synthesiser, and no handle leads to it
        // before it has started.
        const bool wasStarted = m_synthesiser.isStarted();
        const bool started = m_synthesiser.start();
        const std::lock_guard lock(m_openMutex);
        m_lastOpenError.clear();
        if (!started) {
            m_lastOpenError = m_synthesiser.error();
            return kOpenFailed;
        }
        if (wasStarted)
            m_synthesiser.reset();
        handle = nextHandle();
        m_open.emplace(handle, nullptr);
        return kOpenOk;
    }
    const std::lock_guard lock(m_openMutex);
    m_lastOpenError.clear();
    if (deviceId < 0 || deviceId >= count) {
        m_lastOpenError = translatedText(ZEMBRAK_TEXT("MidiOutput", "There is no MIDI output number %1"), {std::to_string(deviceId)});
        return kBadDeviceId;
    }
    std::string error;
    auto connection = m_externalPorts.open(static_cast<std::size_t>(deviceId - 1), error);
    if (!connection) {
        m_lastOpenError = error.empty() ? translatedText(ZEMBRAK_TEXT("MidiOutput", "The MIDI output could not be opened")) : error;
        return kOpenFailed;
    }
    handle = nextHandle();
    m_open.emplace(handle, std::move(connection));
    return kOpenOk;
}

void SystemMidiOutput::close(MidiHandle handle)
{
    const std::lock_guard lock(m_openMutex);
    const auto it = m_open.find(handle);
    if (it == m_open.end())
        return;
    if (!it->second)
        m_synthesiser.allNotesOff();
    m_open.erase(it);
}

void SystemMidiOutput::shortMessage(MidiHandle handle, std::uint32_t message)
{
    const std::lock_guard lock(m_openMutex);
    const auto it = m_open.find(handle);
    if (it == m_open.end())
        return;
    const auto bytes = unpackShortMessage(message);
    if (!bytes)
        return;
    if (it->second)
        it->second->send(bytes->bytes.data(), bytes->size);
    else
        m_synthesiser.send(*bytes);
}

} // namespace zembrak
