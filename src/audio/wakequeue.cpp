#include "audio/wakequeue.h"

#include <algorithm>

namespace zembrak {

void WakeQueue::hold(const ShortMessageBytes& message, double now, std::uint64_t cycles)
{
    if (!m_waking) {
        m_waking = true;
        m_rendered = false;
        m_wokenAt = now;
        m_cyclesAtWake = cycles;
        m_renders = 0;
        m_delay = 0;
    }
    m_held.push_back({message, now});
}

double WakeQueue::release(double now, std::uint64_t cycles, std::vector<ShortMessageBytes>& due)
{
    if (m_held.empty()) {
        m_waking = false;
        return -1;
    }
    if (!m_rendered) {
        if (cycles != m_cyclesAtWake && ++m_renders == 1)
            m_cyclesAtWake = cycles;
        if (m_renders >= 2) {
            m_rendered = true;
            m_renderedAt = now;
            m_delay = now - m_wokenAt;
        } else if (now - m_wokenAt >= m_deadline) {
            // No render to keep time by: nothing gains from waiting longer.
            for (const Held& held : m_held)
                due.push_back(held.message);
            m_held.clear();
            m_waking = false;
            return -1;
        } else {
            return std::min(now + kPollSeconds, m_wokenAt + m_deadline);
        }
    }
    while (!m_held.empty() && dueAt(m_held.front().came) <= now) {
        due.push_back(m_held.front().message);
        m_held.pop_front();
    }
    return m_held.empty() ? now : dueAt(m_held.front().came);
}

double WakeQueue::dueAt(double came) const
{
    // Before the output rendered: the whole delay, so the spacing is kept.
    // After: the delay shrinks as the playing goes on, never below nothing;
    // the later a message came the later it is due, so none overtakes another.
    return came + std::max(0.0, m_delay - kCatchUp * std::max(0.0, came - m_renderedAt));
}

std::size_t WakeQueue::dropNotes()
{
    const auto isNote = [](const Held& held) {
        const int kind = held.message.status() & 0xF0;
        return held.message.status() < 0xF0 && (kind == 0x80 || kind == 0x90);
    };
    const auto before = m_held.size();
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(), isNote), m_held.end());
    return before - m_held.size();
}

std::size_t WakeQueue::clear()
{
    const auto before = m_held.size();
    m_held.clear();
    return before;
}

} // namespace zembrak
