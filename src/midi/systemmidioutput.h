// The system's MIDI outputs behind the MidiOutput seam: the built-in
// synthesiser as devices -1 and 0, then the external ports.
#pragma once

#include "audio/fluidsynthengine.h"
#include "midi/externalmidiports.h"
#include "midi/midioutput.h"
#include "platform/texts.h"

#include <map>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zembrak {

// The MIDI outputs of this system: device -1 (the default output) and device
// 0 are the built-in synthesiser; devices 1 to n are the external ports, in
// the order the port list gives them. The list is read once, on the first
// question about devices (at start-up), and opening by number uses that list,
// so numbers keep meaning what the device menu shows.
//
// Short messages may come from other threads (MIDI input) while the GUI
// thread plays, opens and closes: open, close and shortMessage are
// serialised, so a message either reaches a handle that is open or is
// dropped, never a connection being closed. The device list is the GUI
// thread's.
class SystemMidiOutput : public MidiOutput {
public:
    static constexpr const char* kDefaultOutputName = ZEMBRAK_NOOP("MidiOutput", "Default output");
    static constexpr const char* kSynthesiserName = ZEMBRAK_NOOP("MidiOutput", "FluidSynth built-in synthesiser");

    // Open results; any non-zero value is a failure.
    static constexpr int kOpenOk = 0;
    static constexpr int kOpenFailed = 1;     // the device exists but did not open
    static constexpr int kBadDeviceId = 2;    // no device of that number

    SystemMidiOutput(FluidSynthEngine& synthesiser, ExternalMidiPorts& ports);
    ~SystemMidiOutput() override;

    int deviceCount() override;
    std::string deviceName(int deviceId) override;
    bool isJackDevice(int deviceId) override;

    // Opening the synthesiser starts it on first use and otherwise only
    // resets it to a fresh device's state (default programs and controllers);
    // closing releases its notes and leaves it running.
    int open(MidiHandle& handle, int deviceId) override;
    std::string lastOpenError() const override;
    void close(MidiHandle handle) override;
    void shortMessage(MidiHandle handle, std::uint32_t message) override;

private:
    const std::vector<std::string>& ports();
    MidiHandle nextHandle();

    FluidSynthEngine& m_synthesiser;
    ExternalMidiPorts& m_externalPorts;
    std::optional<std::vector<std::string>> m_portNames;

    // An open handle leads either to the synthesiser (no connection) or to an
    // external port.
    mutable std::mutex m_openMutex;  // m_open, m_lastHandle, m_lastOpenError, the backends' use
    std::map<MidiHandle, std::unique_ptr<ExternalMidiConnection>> m_open;
    MidiHandle m_lastHandle = 0;
    std::string m_lastOpenError;
};

} // namespace zembrak
