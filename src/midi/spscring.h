// A bounded queue between one producer thread and one consumer thread that
// neither locks nor allocates: safe to fill from a real-time thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <new>

namespace zembrak {

// Capacity is a power of two. The producer side (push) and the consumer side
// (pop, empty) may each be used by one thread at a time; a side may pass to
// another thread when the handover itself orders them (a join, a mutex).
template <typename T, std::size_t Capacity>
class SpscRing {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity is a power of two");

public:
    // False when full: the value is not stored.
    bool push(const T& value)
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_head.load(std::memory_order_acquire) == Capacity)
            return false;
        m_slots[tail & (Capacity - 1)] = value;
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Free slots, as the producer sees them (there may be more by now).
    std::size_t room() const
    {
        return Capacity - (m_tail.load(std::memory_order_relaxed) - m_head.load(std::memory_order_acquire));
    }

    bool pop(T& value)
    {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tail.load(std::memory_order_acquire))
            return false;
        value = m_slots[head & (Capacity - 1)];
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }

    bool empty() const
    {
        return m_head.load(std::memory_order_acquire) == m_tail.load(std::memory_order_acquire);
    }

    static constexpr std::size_t capacity() { return Capacity; }

private:
    // The two indices on cache lines of their own, so that the producer and
    // the consumer do not take the line from each other on every message.
    alignas(64) std::atomic<std::size_t> m_head{0};
    alignas(64) std::atomic<std::size_t> m_tail{0};
    alignas(64) std::array<T, Capacity> m_slots{};
};

} // namespace zembrak
