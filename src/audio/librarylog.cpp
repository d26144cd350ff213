// The log that FluidSynth's, libasound's and libjack's diagnostics are routed
// into: their errors kept, numbered, for a failing open to quote.
#include "audio/librarylog.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <jack/jack.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>

namespace zembrak {

namespace {

// Audio threads of the libraries log too, hence the lock.
struct ErrorStore {
    static constexpr std::size_t kKept = 128;
    std::mutex mutex;
    std::deque<std::pair<std::uint64_t, std::string>> errors;
    std::uint64_t last = 0;
};

ErrorStore& store()
{
    // Never destroyed: a library's thread may log while the program ends
    // (libjack's, of a client kept open because its server may be gone).
    static auto* const s = new ErrorStore;
    return *s;
}

void keepError(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    if (text.empty())
        return;
    ErrorStore& s = store();
    const std::lock_guard lock(s.mutex);
    s.errors.emplace_back(++s.last, std::move(text));
    if (s.errors.size() > ErrorStore::kKept)
        s.errors.pop_front();
}

void fluidLog(int level, const char* message, void*)
{
    if ((level == FLUID_PANIC || level == FLUID_ERR) && message)
        keepError(message);
}

void alsaLog(const char*, int, const char*, int, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    keepError(text);
}

void jackError(const char* message)
{
    if (message)
        keepError(message);
}

void jackInfo(const char*) {}

} // namespace

void installLibraryLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ::setenv("JACK_NO_START_SERVER", "1", 1);
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, fluidLog, nullptr);
        snd_lib_error_set_handler(alsaLog);
        jack_set_error_function(jackError);
        jack_set_info_function(jackInfo);
    });
}

std::uint64_t libraryLogMark()
{
    ErrorStore& s = store();
    const std::lock_guard lock(s.mutex);
    return s.last;
}

std::vector<std::string> libraryErrorsSince(std::uint64_t mark)
{
    ErrorStore& s = store();
    const std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    for (const auto& [sequence, text] : s.errors)
        if (sequence > mark)
            out.push_back(text);
    return out;
}

} // namespace zembrak
