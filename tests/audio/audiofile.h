// An audio file read back with libsndfile, and where its notes start: for the
// tests of offline rendering.
#pragma once

#include "audio/renderedaudio.h"

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

namespace zembrak::test {

struct AudioFile {
    bool ok = false;
    int format = 0;  // libsndfile's SF_FORMAT_* bits
    int channels = 0;
    double sampleRate = 0;
    std::vector<float> interleaved;
    std::vector<int> pcm;  // the same, as the integers stored

    static AudioFile read(const std::string& path)
    {
        AudioFile out;
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        if (!file)
            return out;
        out.format = info.format;
        out.channels = info.channels;
        out.sampleRate = info.samplerate;
        out.interleaved.resize(static_cast<std::size_t>(info.frames * info.channels));
        out.pcm.resize(out.interleaved.size());
        out.ok = sf_readf_float(file, out.interleaved.data(), info.frames) == info.frames &&
                 sf_seek(file, 0, SEEK_SET) == 0 && sf_readf_int(file, out.pcm.data(), info.frames) == info.frames;
        sf_close(file);
        return out;
    }

    std::size_t frames() const { return channels > 0 ? interleaved.size() / static_cast<std::size_t>(channels) : 0; }

    // Both channels mixed, from `fromMs` for `lengthMs`.
    RenderedAudio mono(double fromMs = 0, double lengthMs = -1) const
    {
        RenderedAudio out;
        out.sampleRate = sampleRate;
        const auto first = static_cast<std::size_t>(std::max(0.0, fromMs) * sampleRate / 1000);
        std::size_t last = lengthMs < 0 ? frames() : first + static_cast<std::size_t>(lengthMs * sampleRate / 1000);
        last = std::min(last, frames());
        for (std::size_t i = first; i < last; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += interleaved[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            out.samples.push_back(sum / static_cast<float>(channels));
        }
        return out;
    }

    // Where notes start, in ms. A note is where the energy over the next
    // 10 ms is thirty times the mean over the 30 ms before (and not near
    // silence); it starts at the first sample there whose level is four
    // times the RMS level before and a hundredth of the note's peak. At most
    // one onset in 50 ms.
    std::vector<double> onsetsMs() const
    {
        const RenderedAudio audio = mono();
        const std::vector<float>& x = audio.samples;
        const auto ahead = static_cast<std::size_t>(sampleRate * 0.010);
        const auto history = static_cast<std::size_t>(sampleRate * 0.030);
        const auto gap = static_cast<std::size_t>(sampleRate * 0.050);
        std::vector<double> sums(x.size() + 1, 0.0);  // of the squares before each sample
        for (std::size_t i = 0; i < x.size(); ++i)
            sums[i + 1] = sums[i] + double(x[i]) * x[i];
        auto mean = [&](std::size_t from, std::size_t to) { return (sums[to] - sums[from]) / double(to - from); };
        std::vector<double> out;
        for (std::size_t i = history; i + ahead <= x.size(); ++i) {
            const double before = mean(i - history, i);
            const double after = mean(i, i + ahead);
            if (after < 1e-5 || after < 30 * before)
                continue;
            // Above the sound before, and within 40 dB of the note's peak: a
            // sample that starts with a little noise is heard where it rises.
            float peak = 0;
            for (std::size_t j = i; j < i + ahead; ++j)
                peak = std::max(peak, std::abs(x[j]));
            const double level = std::max(4 * std::sqrt(before), 0.01 * peak);
            std::size_t start = i;
            while (start < i + ahead && std::abs(x[start]) <= level)
                ++start;
            out.push_back(double(start) * 1000.0 / sampleRate);
            i = start + gap;
        }
        return out;
    }
};

} // namespace zembrak::test
