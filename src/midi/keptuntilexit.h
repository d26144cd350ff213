// Objects a thread the program cannot stop may still reach, kept to the end.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace zembrak {

// Keeps an object that a thread which cannot be stopped may still reach (a
// JACK client whose server went, a port or source whose input thread did not
// finish its pass) until the program ends: never freed under that thread,
// and still reachable, so that a leak checker does not count it as lost.
template <typename T>
void keepUntilExit(std::unique_ptr<T> object)
{
    static std::mutex mutex;
    static auto* const kept = new std::vector<std::unique_ptr<T>>;
    const std::lock_guard lock(mutex);
    kept->push_back(std::move(object));
}

} // namespace zembrak
