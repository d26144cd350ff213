// The grey shading of the windows' backgrounds, row by row.
#pragma once

#include <cstdint>
#include <vector>

namespace zembrak {

// The grey background: one horizontal line per twip row, drawn from the
// bottom edge up. The level climbs by 0.07 a row to the middle and falls
// back after it, never below 100; the grey is three quarters of the level,
// halves to even. Returns the grey of every row 0..height.
std::vector<std::uint8_t> shadeRows(int heightTwips);

} // namespace zembrak
