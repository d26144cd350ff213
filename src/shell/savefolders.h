// Where our writers may have left temporaries: the recordings folder and the
// folders MIDI and audio files were last saved to (kept in the settings file).
#pragma once

#include <string>

namespace zembrak {

// Remembers the folder of a file about to be saved, by its kind (MIDI or
// audio, from the name's ending), before it is written: a save killed
// midway is then swept at the next start.
void rememberSaveFolder(const std::string& target);

// Removes our own temporaries older than a day from the recordings folder and
// the folders last saved to, on a thread of Qt's pool: a folder on a slow or
// gone network share never holds up the window.
void sweepOldTemporariesLater(const std::string& recordingsFolder);

} // namespace zembrak
