// The grid's journal lines, and the grid read back from them.
#include "midifile/takegrid.h"

#include <algorithm>
#include <cmath>

namespace zembrak {

namespace {

constexpr std::int64_t kMinute = 60'000'000;  // microseconds

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

std::uint32_t PerformanceGrid::microsecondsPerBeat() const
{
    return static_cast<std::uint32_t>(std::llround(static_cast<double>(kMinute) / std::max(bpm, 1)));
}

int PerformanceGrid::division() const
{
    // 960 ticks a beat from 120 beats a minute up; twice, three, four times
    // that below, so that a tick never grows past about half a millisecond.
    return 960 * std::max(1, (120 + std::max(bpm, 1) - 1) / std::max(bpm, 1));
}

std::array<std::uint32_t, 2> gridMessages(const BeatGrid& grid, std::int64_t atUs)
{
    const int bpm = std::clamp(grid.bpm, 1, 511);
    const int beats = std::clamp(grid.beatsPerBar, 1, 15);
    const std::int64_t period = std::max<std::int64_t>(1, std::llround(static_cast<double>(kMinute) / bpm));
    // The first beat at or after atUs, and its place in the bar.
    const std::int64_t n = -floorDiv(grid.beatUs - atUs, period);
    const std::int64_t nextUs = grid.beatUs + n * period;
    const int index = static_cast<int>(((grid.beatIndex + n) % beats + beats) % beats);
    const auto tempo = static_cast<std::uint32_t>(bpm | (beats << 9) | (index << 13));
    const auto offset = static_cast<std::uint32_t>(std::clamp<std::int64_t>(nextUs - atUs, 0, 0xFFFFFF));
    return {kGridTempoStatus | (tempo << 8), kGridBeatStatus | (offset << 8)};
}

std::optional<PerformanceGrid> gridOf(const std::vector<TimedMessage>& messages)
{
    for (std::size_t i = 0; i + 1 < messages.size(); ++i) {
        const TimedMessage& tempo = messages[i];
        const TimedMessage& beat = messages[i + 1];
        if ((tempo.message & 0xFF) != kGridTempoStatus || (beat.message & 0xFF) != kGridBeatStatus ||
            tempo.ms != beat.ms)
            continue;
        const std::uint32_t t = tempo.message >> 8;
        PerformanceGrid grid;
        grid.bpm = static_cast<int>(t & 0x1FF);
        grid.beatsPerBar = static_cast<int>((t >> 9) & 0xF);
        const int index = static_cast<int>((t >> 13) & 0xF);
        if (grid.bpm < 1 || grid.beatsPerBar < 1 || index >= grid.beatsPerBar)
            continue;
        const double beatMs = 60'000.0 / grid.bpm;
        const double barMs = beatMs * grid.beatsPerBar;
        const double nextMs = static_cast<double>(tempo.ms) + (beat.message >> 8) / 1000.0;
        double bar = nextMs - index * beatMs;
        bar -= std::ceil(bar / barMs - 1e-9) * barMs;
        grid.barLineMs = std::min(bar, 0.0);
        return grid;
    }
    return std::nullopt;
}

} // namespace zembrak
