// MetronomeSettings: ranges, and the word a real-time thread reads.
#include "practice/metronomesettings.h"

#include <algorithm>

namespace zembrak {

MetronomeSettings MetronomeSettings::clamped() const
{
    MetronomeSettings out = *this;
    // Fields not named here, such as on and countIn, keep their values.
    out.bpm = std::clamp(bpm, BeatScheduler::kMinBpm, BeatScheduler::kMaxBpm);
    out.beatsPerBar = std::clamp(beatsPerBar, 1, BeatScheduler::kMaxBeatsPerBar);
    out.loudness = std::clamp(loudness, 0, kMaxLoudness);
    return out;
}

std::uint64_t packMetronome(const MetronomeSettings& settings, std::uint32_t barRequests)
{
    const MetronomeSettings s = settings.clamped();
    // The fields come from the clamped copy and on from the settings as given. Bits 21 to 31 stay
    // zero. Example: on, 120 bpm, 4 beats and loudness 70 give 1 + 240 + 4096 + 1146880 = 1151217.
    return (settings.on ? 1u : 0u) | (static_cast<std::uint64_t>(s.bpm) << 1) |
           (static_cast<std::uint64_t>(s.beatsPerBar) << 10) | (static_cast<std::uint64_t>(s.loudness) << 14) |
           (static_cast<std::uint64_t>(barRequests) << 32);
}

MetronomeSettings unpackMetronome(std::uint64_t word, std::uint32_t& barRequests)
{
    // countIn is not packed, so it always comes back false.
    MetronomeSettings s;
    s.on = (word & 1u) != 0;
    s.bpm = static_cast<int>((word >> 1) & 0x1FF);
    s.beatsPerBar = static_cast<int>((word >> 10) & 0xF);
    s.loudness = static_cast<int>((word >> 14) & 0x7F);
    barRequests = static_cast<std::uint32_t>(word >> 32);
    return s;
}

} // namespace zembrak
