// Files of the program's own in its private folders, made so that a link
// planted at the path is never followed and what is written is readable by
// the user alone. Each answers 0 on success, else the error number.
#pragma once

#include <string>
#include <string_view>

namespace zembrak {

// Deletes whatever directory entry is at path (a link itself, not its
// target). 0 when the path is free afterwards.
int removeEntry(const std::string& path);

// Creates path afresh (mode 0600) and writes all bytes. O_EXCL together with
// O_NOFOLLOW refuses any entry that appeared since it was deleted. A file
// that cannot be written whole is removed again.
int writeNewFile(const std::string& path, std::string_view bytes);

// removeEntry, then writeNewFile: a file of that name is replaced.
int replaceFile(const std::string& path, std::string_view bytes);

// Reads the whole file at path into text, never through a link.
int readWholeFile(const std::string& path, std::string& text);

} // namespace zembrak
