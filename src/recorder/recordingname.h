// Recording names: the file name and path from what was typed in the name
// field, and why a typed name cannot be used.
#pragma once

#include <optional>
#include <string>

namespace zembrak {

// The file name of a recording from the text typed into the name field:
// ".rec" is appended unless the last four characters, in any letter case,
// already are ".rec" ("song" -> "song.rec", "Song.REC" unchanged,
// "a.rec.txt" -> "a.rec.txt.rec"). The text is otherwise used as typed.
std::string recordingFileName(const std::string& typedName);

// The path of that file in the recordings folder (with or without a
// trailing separator).
std::string recordingPath(const std::string& typedName, const std::string& folder);

// Why the typed text cannot name a file in the recordings folder, or
// nothing when it can: a path separator would put the recording into
// another folder, a NUL byte would cut the name short.
std::optional<std::string> recordingNameProblem(const std::string& typedName);

} // namespace zembrak
