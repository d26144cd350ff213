// A fixed table of the sources one input thread serves, which another thread
// fills and empties while that thread runs: neither side locks or allocates.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

namespace zembrak {

// The reader (one input thread, possibly a real-time one) brackets each pass
// over the table with enter() and leave() and looks entries up with at().
// The writer (one thread at a time, under its owner's lock) owns the entries:
// put() publishes one, clear() takes one back and says when the reader can no
// longer be using it, so that it may be freed.
template <typename Entry, std::size_t Size>
class InputSlots {
public:
    static constexpr std::size_t kSize = Size;

    // Reader. An odd count means inside a pass.
    void enter() { m_passes.fetch_add(1, std::memory_order_seq_cst); }
    void leave() { m_passes.fetch_add(1, std::memory_order_seq_cst); }
    Entry* at(std::size_t slot) const { return m_slots[slot].load(std::memory_order_seq_cst); }

    // Writer. The slot it went into; Size when the table is full.
    std::size_t put(Entry* entry)
    {
        for (std::size_t slot = 0; slot < Size; ++slot)
            if (!m_slots[slot].load(std::memory_order_relaxed)) {
                m_slots[slot].store(entry, std::memory_order_seq_cst);
                return slot;
            }
        return Size;
    }

    // Empties the slot, then waits (up to `limit`) until a pass that may have
    // read it has ended. False when one is still going: the entry must then
    // be kept (its reader is stuck, or gone without leaving).
    bool clear(std::size_t slot, std::chrono::milliseconds limit = std::chrono::seconds(2))
    {
        m_slots[slot].store(nullptr, std::memory_order_seq_cst);
        // A pass that began after this load reads the slot as empty: the
        // store above comes first in the single order of seq_cst operations.
        const unsigned long long passes = m_passes.load(std::memory_order_seq_cst);
        if (passes % 2 == 0)
            return true;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (m_passes.load(std::memory_order_seq_cst) == passes) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // The slot holding this entry (Size when none).
    std::size_t find(const Entry* entry) const
    {
        for (std::size_t slot = 0; slot < Size; ++slot)
            if (m_slots[slot].load(std::memory_order_relaxed) == entry)
                return slot;
        return Size;
    }

private:
    std::array<std::atomic<Entry*>, Size> m_slots{};
    std::atomic<unsigned long long> m_passes{0};
};

} // namespace zembrak
