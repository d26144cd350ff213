#include "shell/userfolders.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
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

std::string UserFolders::makePrivateTempFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && isPrivateFolder(runtime)) {
        const std::string dir = std::string(runtime) + "/zembrak";
        if (mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) {
            if (isPrivateFolder(dir))
                return withSeparator(dir);
        }
    }
    // TMPDIR may name a folder that is gone or not writable: /tmp then, or
    // the program would be left without a private folder.
    std::vector<std::string> bases;
    if (const char* base = std::getenv("TMPDIR"); base && *base)
        bases.emplace_back(base);
    bases.emplace_back("/tmp");
    for (const std::string& base : bases) {
        const std::string pattern = base + "/zembrak-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()))
            return withSeparator(buffer.data());
    }
    return {};
}

std::string UserFolders::tempFolder()
{
    if (m_temp.empty())
        m_temp = makePrivateTempFolder();
    return m_temp;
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
