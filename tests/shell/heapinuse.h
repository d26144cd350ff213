// Bytes the program holds on the heap now, for tests of memory that grows
// with use. Under AddressSanitizer, which keeps a heap of its own, its count.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#if defined(__SANITIZE_ADDRESS__)
#define ZEMBRAK_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEMBRAK_HEAP_FROM_ASAN 1
#endif
#endif

#ifdef ZEMBRAK_HEAP_FROM_ASAN
// Part of every ASan runtime; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace zembrak::test {

// Objects whose deletion is pending are deleted first: they are not kept.
inline long long heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef ZEMBRAK_HEAP_FROM_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(::mallinfo2().uordblks);
#endif
}

} // namespace zembrak::test
