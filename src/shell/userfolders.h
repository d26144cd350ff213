// The program's Folders: where this copy keeps its temporary files and its
// recordings (UserFolders).
#pragma once

#include "platform/folders.h"

#include <string>

namespace zembrak {

// The private temporary folder of this copy of the program and the
// recordings folder.
class UserFolders : public Folders {
public:
    // programFolder: the folder of the executable.
    explicit UserFolders(std::string programFolder) : m_programFolder(std::move(programFolder)) {}
    ~UserFolders() override { removeTemporaryFolders(); }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    // A scratch folder of this copy alone, made at the first question inside
    // the per-user folder below: copies started side by side never share a
    // temporary file name.
    std::string tempFolder() override;
    std::string recordingsFolder() override;
    std::string takesFolder() override;

    // Removes what this copy made for its temporary files: its scratch
    // folder with whatever is left in it and, when the per-user folder was
    // made for this copy alone (mkdtemp), that folder too. The shared folder
    // under XDG_RUNTIME_DIR stays: other copies may be starting in it. Safe
    // to call more than once; the program calls it on every way out.
    void removeTemporaryFolders();

    // A per-user folder that nobody else can plant links in: a 0700
    // "zembrak" folder under XDG_RUNTIME_DIR when that is ours (shared by the
    // user's copies and kept), else a fresh mkdtemp folder. Empty when
    // neither can be made. madeFresh tells which.
    static std::string makePrivateTempFolder(bool* madeFresh = nullptr);

    // True for the system's shared program folders (/usr/..., /bin, /sbin),
    // where recordings never go even when the folder happens to be writable.
    static bool isSharedProgramFolder(const std::string& folder);

private:
    std::string m_programFolder;
    std::string m_temp;
    std::string m_freshPerUserFolder;  // made by this copy, removed with the scratch folder
    std::string m_recordings;
};

} // namespace zembrak
