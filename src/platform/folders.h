// The seam that says where the program keeps its files (Folders). The
// program's is UserFolders.
#pragma once

#include <string>

namespace zembrak {

// Where the program keeps its files. Both paths end with the path separator.
class Folders {
public:
    virtual ~Folders() = default;
    // Per-user private folder (mode 0700) for the program's temporary files.
    virtual std::string tempFolder() = 0;
    // Folder of the recordings: the program's folder when writable, else the
    // per-user data folder. Created when first asked for.
    virtual std::string recordingsFolder() = 0;
    // Per-user folder where what is played is kept as it is played; empty
    // for none (then it is kept in memory only). Not created here.
    virtual std::string takesFolder() { return {}; }
};

} // namespace zembrak
