// shadeRows: the level accumulated row by row, as it is drawn.
#include "shell/shading.h"

#include <cmath>

namespace zembrak {

std::vector<std::uint8_t> shadeRows(int heightTwips)
{
    std::vector<std::uint8_t> rows(static_cast<size_t>(heightTwips) + 1);
    // Accumulated step by step, as drawn: the rounding of the sum decides
    // which grey a row gets where 0.75 * c sits on a half.
    double c = 0.0;
    for (int y = heightTwips; y >= 0; --y) {
        if (y >= heightTwips / 2.0)
            c += 0.07;
        else
            c -= 0.07;
        if (c < 100.0)
            c = 100.0;
        rows[static_cast<size_t>(y)] = static_cast<std::uint8_t>(std::nearbyint(0.75 * c));
    }
    return rows;
}

} // namespace zembrak
