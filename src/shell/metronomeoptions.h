// The metronome's settings, remembered in the options file (group "metronome").
#pragma once

#include "practice/metronomesettings.h"
#include "shell/options.h"

namespace zembrak {

// Tempo, beats in a bar, loudness and the count-in are kept; whether it
// runs is not (a start with clicks would surprise). A value that cannot be
// used gives its default.
MetronomeSettings loadMetronome(const OptionsStore& store);
void saveMetronome(const OptionsStore& store, const MetronomeSettings& settings);

} // namespace zembrak
