// What the monkey prints of its run: a line of figures every five minutes,
// the run's figures at the end, and at a violation what went wrong, at which
// action, and the command that replays it; with --trace, each action as it
// is taken.
#include "monkey.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

namespace zembrak::monkey {

namespace {

long peakRssKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

void Monkey::violation(const std::string& what)
{
    std::printf("VIOLATION at action %ld: %s\n", m_actions, what.c_str());
    std::printf("replay: zembrak_monkey --seed %llu --actions %ld%s --trace\n",
                static_cast<unsigned long long>(m_options.seed), m_actions, m_options.synth ? " --synth" : "");
    std::fflush(stdout);
    std::_Exit(1);
}

void Monkey::trace(const char* what, const std::string& detail)
{
    if (m_options.trace)
        std::printf("%ld %s%s%s (depth %d)\n", m_actions, what, detail.empty() ? "" : " ", detail.c_str(),
                    m_depth);
}

// A line of figures every five minutes, so that a long run shows how it
// goes while it goes.
void Monkey::progress()
{
    const qint64 minutes = m_elapsed.elapsed() / 60000;
    if (minutes < m_nextProgressMinute)
        return;
    m_nextProgressMinute = minutes + 5;
    std::printf("monkey: %lld min: %ld actions, %ld note-ons, %ld recordings, %ld replayed; worst lateness "
                "%.1f ms (%.1f ms less waits for a CPU, longest wait %u ms); peak RSS %.1f MiB; heap growth "
                "%lld bytes over %ld actions\n",
                static_cast<long long>(minutes), m_actions, m_output.noteOns, m_recordingsFinished,
                m_replaysChecked, m_worstLateMs, m_worstProgramLateMs, m_pump.longestStretchMs(),
                double(peakRssKiB()) / 1024.0, m_warmHeap < 0 ? 0 : m_heapGrowth,
                m_warmHeap < 0 ? 0 : m_actions - m_warmActions);
    std::fflush(stdout);
}

void Monkey::report()
{
    std::printf("monkey: seed %llu: %ld actions, %ld note-ons, %ld messages, %ld recordings made, %ld replayed "
                "and compared (%ld too long to replay), %ld quiet points\n",
                static_cast<unsigned long long>(m_options.seed), m_actions, m_output.noteOns, m_output.messages,
                m_recordingsFinished, m_replaysChecked, m_replaysSkipped, m_quietPoints);
    std::printf("monkey: worst watchdog lateness %.1f ms, %.1f ms less waits for a CPU (longest wait between "
                "pumps %u ms); peak RSS %.1f MiB; heap growth after warm-up %lld bytes over %ld actions\n",
                m_worstLateMs, m_worstProgramLateMs, m_pump.longestStretchMs(), double(peakRssKiB()) / 1024.0,
                m_warmHeap < 0 ? 0 : m_heapGrowth, m_warmHeap < 0 ? 0 : m_actions - m_warmActions);
    std::string boxes;
    for (const auto& [text, count] : m_boxes.shown)
        boxes += " \"" + text + "\" " + std::to_string(count) + ";";
    std::printf("monkey: message boxes:%s\n", boxes.c_str());
    std::printf("monkey: no violation\n");
    std::fflush(stdout);
}

} // namespace zembrak::monkey
