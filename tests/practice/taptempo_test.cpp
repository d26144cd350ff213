// Tap tempo: the tempo from the gaps between the player's last taps.
#include "practice/taptempo.h"

#include <gtest/gtest.h>

#include <vector>

namespace zembrak {
namespace {

// The tempo after the last of these taps (seconds).
std::optional<int> tempoOf(const std::vector<double>& taps)
{
    TapTempo tap;
    std::optional<int> tempo;
    for (const double t : taps)
        tempo = tap.tap(t);
    return tempo;
}

TEST(TapTempo, TempoFromTaps)
{
    struct Case {
        const char* what;
        std::vector<double> taps;
        std::optional<int> bpm;
    };
    const Case cases[] = {
        {"one tap says nothing yet", {10.0}, std::nullopt},
        {"two taps", {10.0, 10.5}, 120},
        {"steady taps at 90", {1.0, 1.6667, 2.3333, 3.0, 3.6667}, 90},
        // Human jitter of up to 25 ms around 120 BPM averages out.
        {"jitter", {0.0, 0.52, 0.985, 1.51, 2.0, 2.49, 3.015, 3.52}, 120},
        // One tap far off (a double tap) does not throw the tempo.
        {"one tap off", {0.0, 0.5, 1.0, 1.2, 1.5, 2.0, 2.5}, 120},
        // Only the last few gaps count: the player changed their mind.
        {"the last taps win", {0.0, 1.0, 2.0, 3.0, 3.4, 3.8, 4.2, 4.6, 5.0, 5.4, 5.8}, 150},
        // A pause longer than the slowest beat starts again.
        {"a new series", {0.0, 0.25, 0.5, 10.0, 11.0}, 60},
        {"faster than 300 is 300", {0.0, 0.1, 0.2}, 300},
        {"slower than 30 would be a new series", {0.0, 3.0}, std::nullopt},
        {"a clock going back starts again", {5.0, 5.5, 4.0}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tempoOf(c.taps), c.bpm) << c.what;
}

} // namespace
} // namespace zembrak
