// Tempo from the player's taps (TapTempo).
#pragma once

#include <optional>
#include <vector>

namespace zembrak {

// The tempo the last taps keep: the median of the last few gaps between
// them, so that one tap early or late does not throw it, then the mean of
// the gaps near that median, so that even jitter averages out. A pause
// longer than the slowest beat starts a new series.
class TapTempo {
public:
    static constexpr int kGapsKept = 6;
    static constexpr double kNewSeriesAfterSeconds = 2.5;

    // A tap at `seconds` on any steady clock. Answers the tempo in whole
    // beats a minute (30 to 300) once two taps of a series are in.
    std::optional<int> tap(double seconds);

private:
    std::vector<double> m_gaps;
    std::optional<double> m_last;
};

} // namespace zembrak
