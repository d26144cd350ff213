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

// At start, before the synthesiser starts: the room remembered, then the
// SoundFont given on the command line (for this run only) or else the one
// remembered. A SoundFont that cannot be used (gone, unreadable, not one)
// leaves the system's playing; the answer then says so in one line (empty
// when all is well). The setting is kept: the file may come back.
std::string restoreSound(SynthesiserSound& sound, const std::string& commandLineSoundFont);

// The PATH of "--soundfont PATH" or "--soundfont=PATH" among the program's
// arguments; empty when there is none.
std::string soundFontArgument(const QStringList& arguments);

} // namespace zembrak
