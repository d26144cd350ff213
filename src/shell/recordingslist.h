#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QListWidget;

namespace zembrak {

// The names of the recordings in a folder, as File1 lists them: regular
// files whose names end in ".rec" in any letter case (the recorder keeps a
// typed "Song.REC" as it is, and it must show up), dot files included.
// Sorted by name without regard to letter case, then by code point, so that
// the order is the same on every run whatever the locale.
QStringList recordingNames(const std::string& folder);

// The path of a listed name in the recordings folder (which ends with the
// separator), in the file system's encoding.
std::string listedRecordingPath(const std::string& folder, const QString& name);

// The list's selection index, -1 for none. The current row counts only
// while its entry is selected: a view may make a row current without
// selecting it (keyboard focus), and what the user sees selected is what
// gets played or deleted.
int selectedRow(const QListWidget& list);

} // namespace zembrak
