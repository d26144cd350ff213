#pragma once

#include "platform/folders.h"

#include <string>

namespace zembrak {

// The per-user private temporary folder and the recordings folder.
class UserFolders : public Folders {
public:
    // programFolder: the folder of the executable.
    explicit UserFolders(std::string programFolder) : m_programFolder(std::move(programFolder)) {}

    std::string tempFolder() override;
    std::string recordingsFolder() override;

    // A folder of our own that nobody else can plant links in: a 0700
    // "zembrak" folder under XDG_RUNTIME_DIR when that is ours, else a fresh
    // mkdtemp folder. Empty when neither can be made.
    static std::string makePrivateTempFolder();

    // True for the system's shared program folders (/usr/..., /bin, /sbin),
    // where recordings never go even when the folder happens to be writable.
    static bool isSharedProgramFolder(const std::string& folder);

private:
    std::string m_programFolder;
    std::string m_temp;
    std::string m_recordings;
};

} // namespace zembrak
