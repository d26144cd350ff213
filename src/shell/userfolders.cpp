// UserFolders: private temporary folders made and removed, and the recordings
// folder beside the program or in the per-user data folder.
#include "shell/userfolders.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zembrak {

namespace {

// True when path is a real folder (not a link) owned by us and closed to others.
bool isPrivateFolder(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

std::string withSeparator(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

} // namespace

bool UserFolders::isSharedProgramFolder(const std::string& folder)
{
    // An installed copy lives beside every other program; run by root it
    // could write there, but recordings do not belong in /usr/bin.
    const std::string path = withSeparator(folder);
    for (const char* shared : {"/usr/", "/bin/", "/sbin/"})
        if (path.rfind(shared, 0) == 0)
            return true;
    return false;
}

namespace {

// A new folder of unguessable name inside base, mode 0700; empty on failure.
std::string freshFolderIn(const std::string& base, const char* prefix)
{
    const std::string pattern = withSeparator(base) + prefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? withSeparator(buffer.data()) : std::string();
}

std::string runtimeTempFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime || !isPrivateFolder(runtime))
        return {};
    const std::string dir = std::string(runtime) + "/zembrak";
    if ((mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(dir))
        return withSeparator(dir);
    return {};
}

std::string freshTempFolder()
{
    // TMPDIR may name a folder that is gone or not writable: /tmp then, or
    // the program would be left without a private folder.
    std::vector<std::string> bases;
    if (const char* base = std::getenv("TMPDIR"); base && *base)
        bases.emplace_back(base);
    bases.emplace_back("/tmp");
    for (const std::string& base : bases)
        if (std::string folder = freshFolderIn(base, "zembrak-"); !folder.empty())
            return folder;
    return {};
}

std::string withoutSeparator(const std::string& folder)
{
    return folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
}

} // namespace

std::string UserFolders::makePrivateTempFolder(bool* madeFresh)
{
    std::string folder = runtimeTempFolder();
    const bool fresh = folder.empty();
    if (fresh)
        folder = freshTempFolder();
    if (madeFresh)
        *madeFresh = fresh && !folder.empty();
    return folder;
}

std::string UserFolders::tempFolder()
{
    if (!m_temp.empty())
        return m_temp;
    bool fresh = false;
    std::string perUser = makePrivateTempFolder(&fresh);
    std::string scratch = perUser.empty() ? std::string() : freshFolderIn(perUser, "run-");
    if (scratch.empty() && !perUser.empty() && !fresh) {
        // The shared folder would not take ours: one of this copy's own.
        perUser = freshTempFolder();
        fresh = !perUser.empty();
        scratch = perUser.empty() ? std::string() : freshFolderIn(perUser, "run-");
    }
    if (fresh)
        m_freshPerUserFolder = perUser;
    m_temp = scratch;
    return m_temp;
}

void UserFolders::removeTemporaryFolders()
{
    // Only the folders made above, by their remembered paths; remove_all
    // removes links found inside, never what they point to.
    std::error_code ignored;
    if (!m_temp.empty())
        std::filesystem::remove_all(withoutSeparator(m_temp), ignored);
    if (!m_freshPerUserFolder.empty())
        std::filesystem::remove(withoutSeparator(m_freshPerUserFolder), ignored);  // only when empty
    m_temp.clear();
    m_freshPerUserFolder.clear();
}

std::string UserFolders::takesFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? std::string() : withSeparator((data + QStringLiteral("/takes")).toStdString());
}

std::string UserFolders::recordingsFolder()
{
    if (!m_recordings.empty())
        return m_recordings;
    if (access(m_programFolder.c_str(), W_OK) == 0 && !isSharedProgramFolder(m_programFolder)) {
        m_recordings = withSeparator(m_programFolder);
    } else {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/recordings");
        QDir().mkpath(data);
        m_recordings = withSeparator(data.toStdString());
    }
    return m_recordings;
}

} // namespace zembrak
