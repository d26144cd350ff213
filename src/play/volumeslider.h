// The loudness slider's logic: dragging its pointer, and the velocity each
// position gives.
#pragma once

#include <cstdint>
#include <string>

namespace zembrak {

// The loudness slider: a transparent label takes the mouse, a ball image is
// the pointer. Positions in twips. The drag flag lives in the label's tag, as
// text: only "1" counts as dragging.
struct VolumeSlider {
    static constexpr float labelLeft = 5025.0f;
    static constexpr float labelWidth = 855.0f;
    static constexpr float pointerWidth = 180.0f;
    static constexpr float span = labelWidth - pointerWidth;  // 675

    std::string tag;             // lblVolume's tag
    float pointerLeft = 5700.0f; // ImageVolumePtr's left edge

    // Mouse events with X relative to the label. Each returns the new
    // velocity when the pointer moved, else -1.
    int mouseDown(float x);
    int mouseMove(float x);
    void mouseUp() { tag = "0"; }
};

// Velocity for a pointer offset x within the track, rounded half to even.
std::int16_t velocityForOffset(float x);

} // namespace zembrak
