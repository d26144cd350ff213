// TapTempo: gaps between taps into a tempo.
#include "practice/taptempo.h"

#include "practice/beatscheduler.h"

#include <algorithm>
#include <cmath>

namespace zembrak {

std::optional<int> TapTempo::tap(double seconds)
{
    // A tap more than 2.5 s after the last, or at or before it, clears the gaps and starts a new
    // series; the first tap of a series only records its time, so it answers nothing.
    if (m_last && (seconds - *m_last > kNewSeriesAfterSeconds || seconds <= *m_last))
        m_gaps.clear();
    else if (m_last)
        m_gaps.push_back(seconds - *m_last);
    m_last = seconds;
    // Only the newest kGapsKept gaps count: a seventh pushes out the oldest.
    if (m_gaps.size() > static_cast<std::size_t>(kGapsKept))
        m_gaps.erase(m_gaps.begin());
    if (m_gaps.empty())
        return std::nullopt;

    std::vector<double> sorted = m_gaps;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    double sum = 0;
    int used = 0;
    for (const double gap : m_gaps) {
        // Gaps within 20% of the median are averaged: 0.5, 0.5, 0.52, 0.9 give median 0.51, the
        // 0.9 is left out, and the mean 0.5067 s gives 118.
        if (std::fabs(gap - median) <= 0.2 * median) {
            sum += gap;
            ++used;
        }
    }
    const double gap = used > 0 ? sum / used : median;
    const long bpm = std::lround(60.0 / gap);
    return static_cast<int>(std::clamp<long>(bpm, BeatScheduler::kMinBpm, BeatScheduler::kMaxBpm));
}

} // namespace zembrak
