#pragma once
// The seams the monkey runs the main window with. Every one of them checks as
// it goes and keeps only counters and current state, never a growing log, so
// that an hour of play measures the program's memory and not the test's.

#include "midi/midioutput.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/messageboxes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zembrak::monkey {

// Virtual time of day: it moves on with the user's thinking time (chosen by
// the monkey) and with every sleep of the program, so that what a recording
// holds depends on the seed alone and a seed replays the same run.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double startSeconds) : m_seconds(startSeconds) {}
    void advance(double seconds) { m_seconds += seconds; }
    float secondsSinceMidnight() override { return static_cast<float>(std::fmod(m_seconds, 86400.0)); }

private:
    double m_seconds;
};

// Sleeps for real (the event loop is blocked, as in the program) and moves
// the virtual clock on; pumps with Qt's own event processing. Keeps the
// longest stretch of sleeps between two pumps: how long a recording asks the
// window to stay deaf at most.
class MonkeyPump : public EventPump {
public:
    explicit MonkeyPump(VirtualClock& clock) : m_clock(clock) {}

    void sleep(unsigned milliseconds) override
    {
        m_stretchMs += milliseconds;
        m_longestStretchMs = std::max(m_longestStretchMs, m_stretchMs);
        m_clock.advance(milliseconds / 1000.0);
        if (trace && milliseconds >= 100)
            std::printf("  sleep %u ms\n", milliseconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    void pumpEvents() override
    {
        m_stretchMs = 0;
        ++depth;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        --depth;
    }

    unsigned longestStretchMs() const { return m_longestStretchMs; }
    void forgetStretches() { m_longestStretchMs = m_stretchMs = 0; }
    int depth = 0;  // pumps on the stack now
    bool trace = false;

private:
    VirtualClock& m_clock;
    unsigned m_stretchMs = 0;
    unsigned m_longestStretchMs = 0;
};

// Answers every box at random, as a child clicking would, and counts them.
// A box whose text is not one the program is known to show is a finding.
class MonkeyBoxes : public MessageBoxes {
public:
    explicit MonkeyBoxes(std::mt19937_64& random) : m_random(random) {}

    std::map<std::string, long> shown;
    std::function<void(const std::string&)> onUnknown;

    MessageAnswer show(const MessageRequest& request) override
    {
        static const std::set<std::string> known{
            "Open MIDI Out failed",
            "Enter File Name or Select Existing File",
            "Overwrite Existing File?",
            "Select File",
            "Select a File to Delete",
            "Delete Selected File?",
            "Cannot Create Recording File",
        };
        ++shown[request.text];
        if (!known.count(request.text) && onUnknown)
            onUnknown(request.text + (request.informative.empty() ? "" : " (" + request.informative + ")"));
        if (request.buttons == MessageButtons::YesNo)
            return m_random() % 2 ? MessageAnswer::Yes : MessageAnswer::No;
        return MessageAnswer::Ok;
    }

private:
    std::mt19937_64& m_random;
};

// The MIDI output the window talks to. Alone it stands for a small system
// (the built-in synthesiser, one external port, one port that cannot open);
// with an inner output it passes everything on to it (the real built-in
// synthesiser). Either way every message is checked as it is sent:
//   - a well-formed short message (status byte, 7-bit data, nothing above);
//   - per open device, which channel-0 notes sound, so that a note-on over a
//     sounding note, a note-off of a silent one and a device closed with a
//     note still sounding are seen; the built-in synthesiser releases its
//     notes when it is closed, an external port does not.
class MonkeyOutput : public MidiOutput {
public:
    explicit MonkeyOutput(MidiOutput* inner = nullptr) : m_inner(inner) {}

    std::function<void(const std::string&)> onFault;
    bool trace = false;
    long noteOns = 0;       // delivered to an open device, any channel
    long messages = 0;
    // While set, every message sent (to an open device or not) is kept here.
    std::vector<std::uint32_t>* capture = nullptr;

    int deviceCount() override { return m_inner ? m_inner->deviceCount() : 3; }
    std::string deviceName(int deviceId) override
    {
        if (m_inner)
            return m_inner->deviceName(deviceId);
        switch (deviceId) {
        case -1: return "Default output";
        case 0: return "FluidSynth built-in synthesiser";
        case 1: return "External synth port";
        case 2: return "Unplugged port";
        default: return {};
        }
    }
    int open(MidiHandle& handle, int deviceId) override
    {
        int result = 0;
        if (m_inner) {
            result = m_inner->open(handle, deviceId);
        } else if (deviceId == 2 || deviceId < -1 || deviceId > 2) {
            result = 1;
        } else {
            handle = ++m_lastHandle;
        }
        if (result == 0)
            m_open[handle] = Device{deviceId >= 1 && !m_inner, {}};
        return result;
    }
    std::string lastOpenError() const override { return m_inner ? m_inner->lastOpenError() : "the port is gone"; }
    void close(MidiHandle handle) override
    {
        const auto it = m_open.find(handle);
        if (it != m_open.end()) {
            if (it->second.external)
                for (int note = 0; note < 128; ++note)
                    if (it->second.sounding[static_cast<std::size_t>(note)])
                        fault("note " + std::to_string(note) + " still sounds on an external port that was closed");
            m_open.erase(it);
        }
        if (m_inner)
            m_inner->close(handle);
    }
    void shortMessage(MidiHandle handle, std::uint32_t message) override
    {
        ++messages;
        if (trace)
            std::printf("  midi %s to %s device\n", hex(message).c_str(), m_open.count(handle) ? "an open" : "no");
        const unsigned status = message & 0xFF;
        const unsigned d1 = (message >> 8) & 0xFF;
        const unsigned d2 = (message >> 16) & 0xFF;
        if (status < 0x80 || status >= 0xF0 || d1 > 0x7F || d2 > 0x7F || (message >> 24) != 0)
            fault("malformed short message " + hex(message));
        if (capture)
            capture->push_back(message);
        const auto it = m_open.find(handle);
        if (it != m_open.end()) {
            const unsigned kind = status & 0xF0;
            if (kind == 0x90)
                ++noteOns;
            if ((status & 0x0F) == 0 && (kind == 0x90 || kind == 0x80) && d1 < 128) {
                auto& sounding = it->second.sounding[d1];
                if (kind == 0x90 && sounding)
                    fault("note-on " + hex(message) + " for a note that already sounds");
                if (kind == 0x80 && !sounding && !capture)
                    ++strayNoteOffs;  // harmless: a release without its press on this device
                sounding = kind == 0x90;
            }
        }
        if (m_inner)
            m_inner->shortMessage(handle, message);
    }

    // Channel-0 notes sounding on any open device.
    std::vector<int> soundingNotes() const
    {
        std::vector<int> notes;
        for (const auto& [handle, device] : m_open)
            for (int note = 0; note < 128; ++note)
                if (device.sounding[static_cast<std::size_t>(note)])
                    notes.push_back(note);
        return notes;
    }
    long strayNoteOffs = 0;

    static std::string hex(std::uint32_t value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X", value);
        return text;
    }

private:
    struct Device {
        bool external = false;
        std::array<bool, 128> sounding{};
    };
    void fault(const std::string& what)
    {
        if (onFault)
            onFault(what);
    }

    MidiOutput* m_inner;
    std::map<MidiHandle, Device> m_open;
    MidiHandle m_lastHandle = 0x200;
};

} // namespace zembrak::monkey
