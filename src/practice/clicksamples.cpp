// renderClickSamples: the woodblocks through FluidSynth, offline.
#include "practice/clicksamples.h"

#include "platform/texts.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zembrak {

namespace {

// For example, at 48000 frames per second a note renders 12000 stereo frames, which is 24000
// floats.
constexpr double kClickSeconds = 0.25;
// This is the absolute level below which a tail frame counts as silence.
constexpr float kAudible = 1e-4f;

float peakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

// Drops the silence before the sound, so that it starts on the beat's own
// frame, and after it, so that the render adds no zeros.
void trim(std::vector<float>& samples)
{
    // The onset is 1% of the peak, and the search steps one stereo frame at a time. Trimming stops
    // at the first frame where either channel reaches the onset. When all samples are zero the
    // onset is 0, so nothing is cut at the front, but the tail loop then empties the vector.
    const float onset = peakOf(samples) * 0.01f;
    std::size_t begin = 0;
    while (begin + 1 < samples.size() && std::fabs(samples[begin]) < onset && std::fabs(samples[begin + 1]) < onset)
        begin += 2;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(begin));
    std::size_t end = samples.size();
    while (end >= 2 && std::fabs(samples[end - 1]) < kAudible && std::fabs(samples[end - 2]) < kAudible)
        end -= 2;
    samples.resize(end);
}

std::vector<float> knock(double rate, double hz, float level)
{
    // The knock lasts 80 ms, which is 3840 frames at 48000. It decays as exp(-60t), so it ends
    // near 0.8% of its level. It holds the fundamental plus a partial at 2.7 times the frequency,
    // at 0.4 of the level, and both channels are the same.
    const auto frames = static_cast<std::size_t>(rate * 0.08);
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double v = level * std::exp(-t * 60) * (std::sin(2 * std::numbers::pi * hz * t)
                                                      + 0.4 * std::sin(2 * std::numbers::pi * hz * 2.7 * t));
        out[2 * i] = out[2 * i + 1] = static_cast<float>(v);
    }
    return out;
}

std::vector<float> renderNote(fluid_synth_t* synth, double rate, int note, int velocity)
{
    const auto frames = static_cast<int>(rate * kClickSeconds);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    fluid_synth_noteon(synth, kDrumChannel, note, velocity);
    // Left goes to offset 0 and right to offset 1 of the same buffer, each with stride 2, which
    // gives interleaved stereo.
    fluid_synth_write_float(synth, frames, out.data(), 0, 2, out.data(), 1, 2);
    fluid_synth_noteoff(synth, kDrumChannel, note);
    fluid_synth_all_sounds_off(synth, -1);
    // What is left of the voice goes before the next note is rendered.
    std::vector<float> flush(64 * 2 * 16);
    // 1024 frames are rendered and thrown away.
    fluid_synth_write_float(synth, 64 * 16, flush.data(), 0, 2, flush.data(), 1, 2);
    trim(out);
    return out;
}

} // namespace

ClickSamples renderClickSamples(const std::string& soundFont, double rate, std::string* note)
{
    ClickSamples out;
    out.rate = rate;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Only the drum kit's samples are read from the font.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // Loading needs a synthesiser, a non-empty path and a successful load; the last argument asks
    // FluidSynth to reset the presets.
    const bool loaded = synth && !soundFont.empty() && fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED;
    if (loaded) {
        out.accent = renderNote(synth, rate, kAccentNote, kAccentVelocity);
        out.beat = renderNote(synth, rate, kBeatNote, kBeatVelocity);
    }
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    // The knocks are also used when a note rendered almost silent, as with a font that loads but
    // sounds no woodblock.
    if (!loaded || peakOf(out.accent) < 0.01f || peakOf(out.beat) < 0.01f) {
        // On success the note is left untouched.
        if (note)
            *note = loaded ? translatedText(ZEMBRAK_TEXT("Metronome", "the SoundFont has no woodblocks"))
                           : translatedText(ZEMBRAK_TEXT("Metronome", "the SoundFont could not be read"));
        out.accent = knock(rate, 1600, 0.5f);
        // The beat's level is scaled like the velocities: 0.5 times 90 over 127 is about 0.354.
        out.beat = knock(rate, 1100, 0.5f * kBeatVelocity / kAccentVelocity);
    }
    return out;
}

} // namespace zembrak
