// The lines a recording file is written in: delay, key and drum lines.
#pragma once

#include <string>

namespace zembrak {

// The three line forms of a recording file. Every returned line ends with
// CR LF, the last line of a file included.

// Delay line: sign character (" " for zero and positive, "-" for negative),
// the value with at most seven significant digits, one blank.
//
// Number form: trailing zeros of the fraction and a bare decimal point are
// left out (" 2 "), and magnitudes below 1 carry no zero before the point
// (" .375 "), as older recordings were written. Magnitudes below 0.0001 or
// of 10,000,000 and above are written in exponent form with at least two
// exponent digits (" 3.90625E-05 ", " 1.234568E+07 "); between them the
// form is plain decimal (" .00390625 "). The readers accept both forms.
// A non-finite value (a clock gone wrong) is written as 0.
std::string delayLine(float seconds);

// Key line: " 90 ".
std::string keyLine(int keyCode);

// Drum line: "*57", no blanks.
std::string drumLine(int note);

} // namespace zembrak
