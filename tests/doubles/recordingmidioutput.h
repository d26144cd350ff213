// MIDI output double: a list of named devices, scripted open results, and
// every short message kept with the handle and the virtual time it was sent.
// Open, close and messages may come from several threads (MIDI input), as
// the real output allows; read what was sent through delivered() or
// messages() while other threads may still send.
#pragma once

#include "doubles/manualtime.h"
#include "midi/midioutput.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zembrak::test {

class RecordingMidiOutput : public MidiOutput {
public:
    struct Sent {
        MidiHandle handle;
        std::uint32_t message;
        std::int64_t atMs;
        bool toOpenHandle;
    };
    struct Call {
        std::string what;  // "open", "close"
        int device;
        MidiHandle handle;
    };

    explicit RecordingMidiOutput(ManualTime* time = nullptr) : m_time(time) {}

    std::vector<std::string> names{"Zembrak Synthesizer"};
    std::set<int> jackDevices;  // device numbers that are JACK ports
    std::map<int, int> openResult;  // device -> result code (default 0)
    std::string openError = "scripted failure";

    std::vector<Sent> sent;
    std::vector<Call> calls;
    std::set<MidiHandle> openHandles;

    int deviceCount() override { return static_cast<int>(names.size()); }
    bool isJackDevice(int deviceId) override { return jackDevices.count(deviceId) > 0; }
    std::string deviceName(int deviceId) override
    {
        if (deviceId == -1)
            return "Default output";
        if (deviceId < 0 || deviceId >= deviceCount())
            return {};
        return names[static_cast<size_t>(deviceId)];
    }
    int open(MidiHandle& handle, int deviceId) override
    {
        const std::lock_guard lock(m_mutex);
        const auto it = openResult.find(deviceId);
        const int result = it == openResult.end() ? 0 : it->second;
        calls.push_back({"open", deviceId, 0});
        if (result != 0)
            return result;
        handle = ++m_nextHandle;
        openHandles.insert(handle);
        calls.back().handle = handle;
        return 0;
    }
    std::string lastOpenError() const override { return openError; }
    void close(MidiHandle handle) override
    {
        const std::lock_guard lock(m_mutex);
        calls.push_back({"close", -2, handle});
        openHandles.erase(handle);
    }
    void shortMessage(MidiHandle handle, std::uint32_t message) override
    {
        const std::lock_guard lock(m_mutex);
        sent.push_back({handle, message, m_time ? m_time->nowMs : 0, openHandles.count(handle) > 0});
    }

    // Messages that reached an open device, in order.
    std::vector<std::uint32_t> delivered() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<std::uint32_t> out;
        for (const auto& s : sent)
            if (s.toOpenHandle)
                out.push_back(s.message);
        return out;
    }
    std::vector<std::uint32_t> messages() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<std::uint32_t> out;
        for (const auto& s : sent)
            out.push_back(s.message);
        return out;
    }
    std::size_t sentCount() const
    {
        const std::lock_guard lock(m_mutex);
        return sent.size();
    }
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        sent.clear();
        calls.clear();
    }

private:
    mutable std::mutex m_mutex;
    ManualTime* m_time;
    MidiHandle m_nextHandle = 0x100;
};

} // namespace zembrak::test
