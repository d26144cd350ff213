// Sound added to the built-in synthesiser's output as it is rendered (AudioMixIn).
#pragma once

namespace zembrak {

// Called by the PipeWire and PulseAudio outputs in their real-time thread,
// for every buffer they hand to the server, after the synthesiser rendered
// into it (silence when it was not rendered): so the frames it is given are
// the output's own clock. It must not lock, allocate or block.
class AudioMixIn {
public:
    virtual ~AudioMixIn() = default;
    virtual void mixInto(float* interleavedStereo, int frames, double sampleRate) noexcept = 0;
};

} // namespace zembrak
