// The loudness slider: the pointer kept on its track under the mouse, and the
// velocity rounded half to even.
#include "play/volumeslider.h"

#include <cfenv>
#include <cmath>

namespace zembrak {

std::int16_t velocityForOffset(float x)
{
    const double v = static_cast<double>(x) / static_cast<double>(VolumeSlider::span) * 127.0;
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return static_cast<std::int16_t>(std::nearbyint(v));
}

int VolumeSlider::mouseDown(float x)
{
    tag = "1";
    return mouseMove(x);
}

int VolumeSlider::mouseMove(float x)
{
    if (tag != "1")
        return -1;
    float offset = x - pointerWidth / 2.0f;  // centre the pointer under the mouse
    if (offset < 0.0f)
        offset = 0.0f;
    if (offset > span)
        offset = span;
    pointerLeft = labelLeft + offset;
    return velocityForOffset(offset);
}

} // namespace zembrak
