// The demo song: Bach-Gounod's "Ave Maria", the melody sung over Bach's
// Prelude in C major (BWV 846), with a four-bar introduction of the prelude
// and a plagal "Amen" at the end. A format 1 Standard MIDI File, 240 ticks a
// quarter note, 41 bars of 4/4: its last events lie at tick 39,360.
#pragma once

#include <cstdint>
#include <vector>

namespace zembrak::songgen {

std::vector<std::uint8_t> aveMariaFile();

} // namespace zembrak::songgen
