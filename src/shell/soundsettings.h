// The sound the player chose for the built-in synthesiser, remembered between
// runs: QSettings of the application, group "sound", keys "soundFont" (a
// path) and "reverb" ("off", "small", "hall").
#pragma once

#include "audio/synthesisersound.h"

#include <QStringList>

#include <string>

namespace zembrak {

void rememberSoundFont(const std::string& path);
void rememberRoom(Room room);
// Forgets the SoundFont remembered, if it is still the one at path: the
// system's plays at the next start.
void forgetSoundFont(const std::string& path);

// What the start made of the SoundFont asked for.
struct SoundAtStart {
    // Why the SoundFont asked for cannot be used, in one line; empty when
    // all is well.
    std::string problem;
    // The remembered SoundFont that could not be used (empty when all is
    // well, or when the command line asked): once the player has been told,
    // it is forgotten, so that the same news does not come at every start.
    std::string rememberedUnusable;
};

// At start, before the synthesiser starts: the room remembered, then the
// SoundFont given on the command line (for this run only) or else the one
// remembered. A SoundFont that cannot be used (gone, unreadable, not one)
// leaves the system's playing, and the answer says so. The setting is kept
// here: whoever tells the player forgets it.
SoundAtStart restoreSound(SynthesiserSound& sound, const std::string& commandLineSoundFont);

// The PATH of "--soundfont PATH" or "--soundfont=PATH" among the program's
// arguments; empty when there is none.
std::string soundFontArgument(const QStringList& arguments);

} // namespace zembrak
