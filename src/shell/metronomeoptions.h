// The metronome's settings, remembered in the options file (group "metronome").
#pragma once

#include "practice/metronomesettings.h"
#include "shell/options.h"

namespace zembrak {

// Whether it runs, its tempo, beats in a bar, loudness and the count-in.
// A value that cannot be used gives its default.
MetronomeSettings loadMetronome(const OptionsStore& store);
void saveMetronome(const OptionsStore& store, const MetronomeSettings& settings);

} // namespace zembrak
