// Take: recording messages from any thread, dropping what is old, and the
// state carried into the take when it is made into a file.
#include "midifile/take.h"

#include <bitset>
#include <chrono>

namespace zembrak {

namespace {

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::uint32_t pack(int status, int data1, int data2 = 0)
{
    return static_cast<std::uint32_t>(status) | static_cast<std::uint32_t>(data1) << 8 |
           static_cast<std::uint32_t>(data2) << 16;
}

} // namespace

Take::Take(Now now) : m_now(now ? std::move(now) : Now(steadyMs)) {}

void Take::setClock(Now now)
{
    const std::lock_guard lock(m_mutex);
    m_now = now ? std::move(now) : Now(steadyMs);
}

void Take::apply(State& state, std::uint32_t message)
{
    const int status = static_cast<int>(message & 0xFF);
    const int data1 = static_cast<int>((message >> 8) & 0xFF);
    const int data2 = static_cast<int>((message >> 16) & 0xFF);
    if (status < 0x80 || status > 0xEF || data1 > 127 || data2 > 127)
        return;
    ChannelState& channel = state[static_cast<std::size_t>(status & 0x0F)];
    switch (status & 0xF0) {
    case 0xB0:
        if (data1 < 120)
            channel.controllers[static_cast<std::size_t>(data1)] = static_cast<std::int16_t>(data2);
        break;
    case 0xC0:
        channel.program = static_cast<std::int16_t>(data1);
        break;
    case 0xE0:
        channel.pitchBend = data1 | data2 << 7;
        break;
    default:
        break;
    }
}

void Take::dropOld(std::int64_t now)
{
    while (!m_entries.empty() &&
           (m_entries.size() > kMaxMessages || now - m_entries.front().ms > kKeepMs)) {
        apply(m_dropped, m_entries.front().message);
        m_entries.pop_front();
    }
}

void Take::record(std::uint32_t message)
{
    const int status = static_cast<int>(message & 0xFF);
    if (status < 0x80 || status > 0xEF)
        return;  // only channel messages make music in a file
    const std::lock_guard lock(m_mutex);
    // Read under the lock, so that times go up in the order entries are kept.
    const std::int64_t now = m_now();
    m_entries.push_back({now, message});
    dropOld(now);
}

std::size_t Take::keptCount()
{
    const std::lock_guard lock(m_mutex);
    return m_entries.size();
}

std::vector<TimedMessage> Take::messages(std::int64_t& endMs)
{
    std::vector<Entry> entries;
    State state;
    std::int64_t now = 0;
    {
        const std::lock_guard lock(m_mutex);
        now = m_now();
        dropOld(now);
        entries.assign(m_entries.begin(), m_entries.end());
        state = m_dropped;
    }
    std::vector<TimedMessage> out;
    endMs = 0;
    if (entries.empty())
        return out;

    // The take begins with the first message after the last long pause. A
    // key held down is no pause, however long nothing else comes; drums
    // (channel 9) are struck, not held, and a pad sends no note-off at all.
    std::size_t first = 0;
    std::array<std::bitset<128>, 16> held;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        bool anyHeld = false;
        for (const auto& notes : held)
            anyHeld = anyHeld || notes.any();
        if (i > 0 && entries[i].ms - entries[i - 1].ms >= kPauseMs && !anyHeld)
            first = i;
        const std::uint32_t m = entries[i].message;
        const int status = static_cast<int>(m & 0xFF);
        const auto note = static_cast<std::size_t>((m >> 8) & 0x7F);
        const int velocity = static_cast<int>((m >> 16) & 0x7F);
        const auto channel = static_cast<std::size_t>(status & 0x0F);
        if (channel == 9)
            continue;
        if ((status & 0xF0) == 0x90 && velocity > 0)
            held[channel].set(note);
        else if ((status & 0xF0) == 0x80 || (status & 0xF0) == 0x90)
            held[channel].reset(note);
        else if ((status & 0xF0) == 0xB0 && (((m >> 8) & 0xFF) == 120 || ((m >> 8) & 0xFF) == 123))
            held[channel].reset();
    }
    for (std::size_t i = 0; i < first; ++i)
        apply(state, entries[i].message);

    const std::int64_t start = entries[first].ms;
    // What the channels had when the take began: controllers (bank select
    // among them) before the program, then pitch bend. Notes are not carried
    // over: one held through the pause has long faded, and a drum struck
    // before it must not sound again.
    for (int c = 0; c < 16; ++c) {
        const ChannelState& channel = state[static_cast<std::size_t>(c)];
        for (int number = 0; number < 120; ++number) {
            const int value = channel.controllers[static_cast<std::size_t>(number)];
            if (value >= 0)
                out.push_back({0, pack(0xB0 | c, number, value)});
        }
        if (channel.program >= 0)
            out.push_back({0, pack(0xC0 | c, channel.program)});
        if (channel.pitchBend >= 0 && channel.pitchBend != 0x2000)
            out.push_back({0, pack(0xE0 | c, channel.pitchBend & 0x7F, channel.pitchBend >> 7)});
    }
    for (std::size_t i = first; i < entries.size(); ++i)
        out.push_back({entries[i].ms - start, entries[i].message});
    endMs = now - start;
    return out;
}

std::vector<std::uint8_t> Take::file()
{
    std::int64_t endMs = 0;
    const std::vector<TimedMessage> take = messages(endMs);
    if (take.empty())
        return {};
    return performanceFile(take, endMs, PerformanceLayout::TrackPerChannel);
}

} // namespace zembrak
