// Reading numbers from recording lines as the player does, and the rounding
// it applies.
#pragma once

#include <string_view>

namespace zembrak {

// Reads the number at the start of a recording line, as the player reads
// delays, key codes and drum notes:
// - blanks, tabs and line feeds are ignored wherever they stand (" 1 2 " is 12);
// - then an optional sign, digits, optionally "." and digits, optionally an
//   exponent ("E" or "e", optional sign, digits);
// - reading stops at the first character that cannot continue the number;
//   text that does not begin with a number gives 0.
// "." is the decimal point whatever the locale. A value too large for a
// double gives an infinity of its sign, one too small gives zero.
double readNumber(std::string_view text);

// The note of a drum line: the number read from its last two characters
// (the whole line when shorter). "*38" gives 38, "*9" gives 0 (the "*"
// stops the number), "*127" gives 27. Not yet rounded.
double drumLineNumber(std::string_view line);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Infinities stay infinite.
double roundHalfEven(double value);

} // namespace zembrak
