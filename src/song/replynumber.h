// Reading the number in a sequencer's reply, as the song's timer does.
#pragma once

#include <cstddef>

namespace zembrak {

// The number a sequencer reply starts with, as the song's timer reads it:
// leading blanks are skipped, then an optional sign, digits with an optional
// fraction and exponent; reading stops at the first character that cannot
// continue the number, at a NUL, or at the end of the buffer (which need not
// hold a NUL at all: a buffer of blanks that got no reply has none). No
// number gives 0. Single precision, like the values the timer compares.
float replyNumber(const char* buffer, std::size_t size);

} // namespace zembrak
