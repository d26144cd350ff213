// The take (Take): what was played lately, kept in memory so that it can be
// saved as a Standard MIDI File.
#pragma once

#include "midi/midioutput.h"
#include "midifile/performance.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace zembrak {

// Every channel message sent to the output is kept, with the time it went
// out. Messages may come from any thread (the GUI thread and a MIDI input
// thread alike); every member is safe to call concurrently.
//
// The take is what was played since the last pause of kPauseMs or more without
// a key held (or since the start). Memory stays bounded: only the newest
// kKeepMs are kept, and never more than kMaxMessages (about 8 MiB). What falls
// out of memory, or lies before the take, still counts for the instrument,
// controllers and pitch bend of each channel, so that a take starting after a
// pause sounds as it did.
class Take {
public:
    static constexpr std::int64_t kPauseMs = 30'000;
    static constexpr std::int64_t kKeepMs = 3'600'000;
    static constexpr std::size_t kMaxMessages = (std::size_t{8} << 20) / 16;

    // Milliseconds of a clock that never goes back (steady by default).
    using Now = std::function<std::int64_t()>;
    explicit Take(Now now = {});
    void setClock(Now now);

    void record(std::uint32_t message);

    // The take as a format 1 file (one track for each channel used), ending
    // now: notes still held end at this moment. Empty when nothing was played.
    std::vector<std::uint8_t> file();

    // The messages of the take, in milliseconds from its start, with the
    // state carried into it at 0; and where it ends (now). For tests and file().
    std::vector<TimedMessage> messages(std::int64_t& endMs);

    std::size_t keptCount();

private:
    struct Entry {
        std::int64_t ms;
        std::uint32_t message;
    };
    // What a channel has from messages before the take.
    struct ChannelState {
        std::array<std::int16_t, 120> controllers;  // -1: never set; 120 up are mode messages
        std::int16_t program = -1;
        std::int32_t pitchBend = -1;
        ChannelState() { controllers.fill(-1); }
    };
    using State = std::array<ChannelState, 16>;
    static void apply(State& state, std::uint32_t message);
    void dropOld(std::int64_t now);

    Now m_now;
    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    State m_dropped;  // the state left by what fell out of memory
};

// The output seam with the take listening: every message goes on to the
// real output unchanged, and, while listening, into the take as well.
class TakeOutput : public MidiOutput {
public:
    TakeOutput(MidiOutput& output, Take& take) : m_output(output), m_take(take) {}

    // Off at first: the window turns it on once its start-up sounds are over.
    void setListening(bool on) { m_listening = on; }

    int deviceCount() override { return m_output.deviceCount(); }
    std::string deviceName(int deviceId) override { return m_output.deviceName(deviceId); }
    int open(MidiHandle& handle, int deviceId) override { return m_output.open(handle, deviceId); }
    std::string lastOpenError() const override { return m_output.lastOpenError(); }
    void close(MidiHandle handle) override { m_output.close(handle); }
    void shortMessage(MidiHandle handle, std::uint32_t message) override
    {
        m_output.shortMessage(handle, message);
        if (m_listening)
            m_take.record(message);
    }

private:
    MidiOutput& m_output;
    Take& m_take;
    std::atomic<bool> m_listening{false};
};

} // namespace zembrak
