// The drum pad layout: the notes left out, and the two rows of pads.
#include "play/drumpads.h"

#include <algorithm>
#include <array>

namespace zembrak {

bool hasDrumPad(int note)
{
    static constexpr std::array<int, 9> skipped{30, 36, 37, 43, 44, 45, 47, 48, 50};
    return note >= 27 && note <= 87 && std::find(skipped.begin(), skipped.end(), note) == skipped.end();
}

std::vector<DrumPadPlace> drumPadLayout()
{
    std::vector<DrumPadPlace> pads;
    int left = drumPadFirstLeft;
    for (int n = 27; n <= 87; ++n) {
        if (!hasDrumPad(n))
            continue;
        if (n == 62)
            left = drumPadFirstLeft;
        pads.push_back({n, left, n > 61 ? drumPadBottomRow : drumPadTopRow, drumPadWidth, drumPadHeight});
        left += drumPadWidth;
    }
    return pads;
}

} // namespace zembrak
