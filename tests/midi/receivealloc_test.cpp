// receive() runs on JACK's real-time thread: once a source has been used,
// it makes no allocation, whatever comes (running status, real-time bytes
// inside a message, a queue that fills while the router's thread is held up
// and the ends it dropped made good). The global operator new is replaced
// here, counting the calls made on the thread under test; that is why this
// is a program of its own.
#include "midi/midiinputrouter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace {

thread_local bool t_counting = false;
std::atomic<int> g_allocations{0};

void* allocate(std::size_t size)
{
    if (t_counting)
        g_allocations.fetch_add(1);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace zembrak {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Counting {
    Counting() { t_counting = true; }
    ~Counting() { t_counting = false; }
};

TEST(ReceiveOnARealTimeThread, MakesNoAllocationAfterWarmUp)
{
    std::mutex held;  // held by the test: the router's thread waits at the output
    std::atomic<int> delivered{0};
    MidiInputRouter router([&](std::uint32_t, std::int64_t) {
        const std::lock_guard lock(held);
        delivered.fetch_add(1);
    });
    MidiInputRouter::Source source(router);
    const Bytes warmUp{0x90, 60, 100, 0x80, 60, 0};
    router.receive(source, warmUp.data(), warmUp.size());
    router.deliver();

    const std::vector<Bytes> played{
        {0x90, 60, 100},                 // a note
        {64, 0},                         // its end in running status
        {0xB0, 64, 127},                 // the pedal
        {0x90, 0xF8, 62, 90},            // a clock byte inside a message
        {0xF0, 1, 2, 3, 0xF7},           // system exclusive, dropped
        {0xE0, 0, 0x50},                 // a bend
        {0xFE},                          // active sensing
    };
    {
        Counting counting;
        for (int i = 0; i < 1000; ++i)
            for (const Bytes& bytes : played)
                router.receive(source, bytes.data(), bytes.size(), 123456 + i);
    }
    EXPECT_EQ(g_allocations.load(), 0);

    // The queue filled while the output is held up, then made good.
    const Bytes on{0x90, 64, 100};
    const Bytes off{0x80, 64, 0};
    std::unique_lock lock(held);
    {
        Counting counting;
        for (std::size_t i = 0; i < MidiInputRouter::kQueueSize * 2; ++i)
            router.receive(source, i % 2 ? off.data() : on.data(), 3);
    }
    EXPECT_GT(source.dropped(), 0u);
    lock.unlock();
    router.deliver();
    {
        Counting counting;
        for (int i = 0; i < 10; ++i)
            router.receive(source, on.data(), 3);
    }
    EXPECT_EQ(g_allocations.load(), 0);
}

} // namespace
} // namespace zembrak
