// AwakePolicy: the window's state, the last note and the clock decide.
#include "audio/awakepolicy.h"

#include <algorithm>

namespace zembrak {

AwakePolicy::AwakePolicy(const MonotonicClock& clock, Durations durations) : m_clock(clock), m_durations(durations) {}

void AwakePolicy::setWindowActive(bool active)
{
    // Only the change from inactive to active restarts the whileActive span, so repeated calls
    // with true do not extend it.
    if (active && !m_active) {
        m_activeSince = true;
        m_lastActive = m_clock.seconds();
    }
    m_active = active;
}

void AwakePolicy::mouseEntered()
{
    notePlayed();
}

void AwakePolicy::notePlayed()
{
    const double now = m_clock.seconds();
    m_anything = true;
    m_lastNote = now;
    m_activeSince = true;
    // A note also renews the active span: while the window is active, each note keeps it awake for
    // another whileActive.
    m_lastActive = std::max(m_lastActive, now);
}

bool AwakePolicy::awake() const
{
    if (m_held)
        return true;
    const double now = m_clock.seconds();
    if (m_anything && now - m_lastNote < m_durations.afterNote)
        return true;
    return m_active && m_activeSince && now - m_lastActive < m_durations.whileActive;
}

double AwakePolicy::secondsUntilChange() const
{
    // -1 when held or idle: time alone never ends a hold, and an idle policy stays idle until a
    // call changes it.
    if (m_held || !awake())
        return -1;
    const double now = m_clock.seconds();
    double until = -1;
    // Awake lasts until the later span ends: a note at 100 s after activation at 0, asked at 130
    // s, gives max(30, 470) = 470.
    if (m_anything)
        until = std::max(until, m_lastNote + m_durations.afterNote - now);
    if (m_active && m_activeSince)
        until = std::max(until, m_lastActive + m_durations.whileActive - now);
    return until;
}

} // namespace zembrak
