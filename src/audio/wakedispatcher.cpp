/*
 * Runs one thread that plays the messages held while the synthesiser's output wakes. Senders add
 * messages under the mutex through hold() or holdInstead(), which count them up in m_unplayed and
 * signal the thread. run() takes the due messages from the queue, plays them outside the lock, and
 * only then counts them down, so a sender that reads zero comes after them. stop() clears the
 * queue and joins the thread.
 */
#include "audio/wakedispatcher.h"

#include <chrono>
#include <utility>
#include <vector>

namespace zembrak {

WakeDispatcher::WakeDispatcher(const MonotonicClock& clock, Hooks hooks, double deadlineSeconds)
    : m_clock(clock), m_hooks(std::move(hooks)), m_queue(deadlineSeconds)
{
    m_thread = std::thread([this] { run(); });
}

WakeDispatcher::~WakeDispatcher()
{
    stop();
}

bool WakeDispatcher::hold(const ShortMessageBytes& message, bool resting)
{
    // A quick check without the lock; it is repeated under the lock because the thread may have
    // played the last message meanwhile.
    if (!resting && m_unplayed.load() == 0)
        return false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping || (!resting && m_unplayed.load() == 0))
            return false;
        m_queue.hold(message, m_clock.seconds(), m_hooks.cycles());
        m_unplayed.fetch_add(1);
    }
    m_heldSoFar.fetch_add(1);
    m_changed.notify_one();
    return true;
}

bool WakeDispatcher::holdInstead(const ShortMessageBytes& message, bool notesOnly)
{
    if (m_unplayed.load() == 0)
        return false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping || m_unplayed.load() == 0)
            return false;
        m_unplayed.fetch_sub(notesOnly ? m_queue.dropNotes() : m_queue.clear());
        m_queue.hold(message, m_clock.seconds(), m_hooks.cycles());
        m_unplayed.fetch_add(1);
    }
    m_changed.notify_one();
    return true;
}

void WakeDispatcher::dropNotes()
{
    const std::lock_guard lock(m_mutex);
    m_unplayed.fetch_sub(m_queue.dropNotes());
}

void WakeDispatcher::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_unplayed.fetch_sub(m_queue.clear());
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void WakeDispatcher::run()
{
    if (m_hooks.prepare)
        m_hooks.prepare();
    std::unique_lock lock(m_mutex);
    std::vector<ShortMessageBytes> due;
    while (!m_stopping) {
        if (!m_queue.waking()) {
            m_changed.wait(lock, [&] { return m_stopping || m_queue.waking(); });
            continue;
        }
        due.clear();
        const double now = m_clock.seconds();
        const double next = m_queue.release(now, m_hooks.cycles(), due);
        if (!due.empty()) {
            // Playing outside the lock keeps senders from waiting on the play hook.
            lock.unlock();
            for (const ShortMessageBytes& message : due)
                m_hooks.play(message);
            lock.lock();
            m_unplayed.fetch_sub(due.size());
            continue;
        }
        // Sleeps until the next message is due, or until a hold or stop wakes it.
        if (next > now)
            m_changed.wait_for(lock, std::chrono::duration<double>(next - now));
    }
}

} // namespace zembrak
