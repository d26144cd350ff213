// Mono audio pulled from a render-only engine, and the two measures the sound
// tests need: loudness and the fundamental frequency.
#pragma once

#include "audio/fluidsynthengine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zembrak::test {

struct RenderedAudio {
    double sampleRate = 0;
    std::vector<float> samples;

    static RenderedAudio render(FluidSynthEngine& engine, double seconds)
    {
        RenderedAudio out;
        out.sampleRate = engine.latency().sampleRate;
        const int frames = static_cast<int>(seconds * out.sampleRate);
        std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size());
        if (frames > 0 && engine.render(left.data(), right.data(), frames))
            for (std::size_t i = 0; i < left.size(); ++i)
                out.samples.push_back((left[i] + right[i]) / 2);
        return out;
    }

    float peak() const
    {
        float p = 0;
        for (float s : samples)
            p = std::max(p, std::abs(s));
        return p;
    }

    // Pitch by autocorrelation: the shortest period (50 Hz to 2 kHz) whose
    // normalised correlation comes near the best one, refined between
    // samples. Harmonics then do not pass for the fundamental.
    double fundamentalHz() const
    {
        const std::size_t n = samples.size();
        const auto minLag = static_cast<std::size_t>(sampleRate / 2000);
        const auto maxLag = static_cast<std::size_t>(sampleRate / 50);
        if (n < 2 * maxLag)
            return 0;
        // Lags go up to maxLag + 1 (for the refinement between samples).
        const std::size_t window = n - maxLag - 1;
        std::vector<double> corr(maxLag + 2, 0.0);
        double energy = 0;
        for (std::size_t i = 0; i < window; ++i)
            energy += double(samples[i]) * samples[i];
        if (energy == 0)
            return 0;
        double best = 0;
        for (std::size_t lag = minLag; lag <= maxLag + 1; ++lag) {
            double sum = 0;
            for (std::size_t i = 0; i < window; ++i)
                sum += double(samples[i]) * samples[i + lag];
            corr[lag] = sum / energy;
            if (lag <= maxLag)
                best = std::max(best, corr[lag]);
        }
        for (std::size_t lag = minLag + 1; lag <= maxLag; ++lag) {
            if (corr[lag] >= 0.9 * best && corr[lag] >= corr[lag - 1] && corr[lag] >= corr[lag + 1]) {
                const double a = corr[lag - 1], b = corr[lag], c = corr[lag + 1];
                const double denominator = a - 2 * b + c;
                const double shift = denominator == 0 ? 0 : 0.5 * (a - c) / denominator;
                return sampleRate / (double(lag) + shift);
            }
        }
        return 0;
    }
};

} // namespace zembrak::test
