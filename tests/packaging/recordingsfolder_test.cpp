// Where an installed copy keeps its recordings. A copy unpacked in a folder of
// the user's keeps them beside the program; an installed one, whose folder
// (/usr/bin) an ordinary user cannot write, keeps them in the per-user data
// folder. Root writes anywhere, so as root each case runs in a child process
// that has become the user nobody.
#include "shell/userfolders.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct User {
    uid_t uid;
    gid_t gid;
};

// A scratch folder others may look into, removed afterwards.
class Scratch {
public:
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "zembrak-folders-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
        ::chmod(m_path.c_str(), 0755);
    }
    ~Scratch()
    {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(m_path, ignored))
            if (entry.is_directory(ignored))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // A new folder with MODE, owned by OWNER when one is given (we are root then).
    std::string folder(const std::string& name, mode_t mode, const User* owner) const
    {
        const std::string path = (m_path / name).string();
        fs::create_directories(path);
        if (owner && ::chown(path.c_str(), owner->uid, owner->gid) != 0)
            ADD_FAILURE() << "cannot give " << path << " to the test user";
        ::chmod(path.c_str(), mode);
        return path;
    }

private:
    fs::path m_path;
};

// recordingsFolder() as the user: ourselves, or USER in a child process.
std::string recordingsFolderAs(const User* user, const std::string& programFolder)
{
    if (!user)
        return zembrak::UserFolders(programFolder).recordingsFolder();
    int channel[2];
    if (::pipe(channel) != 0)
        return "(no pipe)";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0)
            ::_exit(3);
        const std::string folder = zembrak::UserFolders(programFolder).recordingsFolder();
        const bool written = ::write(channel[1], folder.data(), folder.size()) == ssize_t(folder.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(channel[1]);
    std::string folder;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        folder.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child as the test user failed, status " << status;
    return folder;
}

struct Case {
    const char* name;
    bool programFolderWritable;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class RecordingsFolder : public testing::TestWithParam<Case> {};

TEST_P(RecordingsFolder, BesideTheProgramOnlyWhenTheUserMayWriteThere)
{
    const Case& c = GetParam();
    User nobody{};
    const User* user = nullptr;
    if (::geteuid() == 0) {
        const passwd* entry = ::getpwnam("nobody");
        if (!entry)
            GTEST_SKIP() << "running as root, and there is no user nobody to be an ordinary user";
        nobody = {entry->pw_uid, entry->pw_gid};
        user = &nobody;
    }

    Scratch scratch;
    // As main() names the program, so the data folder ends in /Zembrak.
    QCoreApplication::setApplicationName(QStringLiteral("Zembrak"));
    const std::string home = scratch.folder("home", 0700, user);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    const std::string program = scratch.folder("bin", c.programFolderWritable ? 0755 : 0555,
                                               c.programFolderWritable ? user : nullptr);

    const std::string recordings = recordingsFolderAs(user, program);

    const std::string dataFolder = home + "/.local/share/Zembrak/recordings";
    if (c.programFolderWritable) {
        EXPECT_EQ(recordings, program + "/");
        EXPECT_FALSE(fs::exists(dataFolder)) << "a data folder was made though none was needed";
    } else {
        EXPECT_EQ(recordings, dataFolder + "/");
        EXPECT_TRUE(fs::is_directory(dataFolder)) << "the data folder was not made";
        EXPECT_TRUE(fs::is_empty(program));
    }
}

TEST(ProgramFolder, SharedSystemFoldersAreNeverTheRecordingsFolder)
{
    struct Case {
        const char* folder;
        bool shared;
    };
    for (const Case c : {Case{"/usr/bin", true}, Case{"/usr/local/bin/", true}, Case{"/bin", true},
                         Case{"/sbin", true}, Case{"/home/ann/zembrak/build", false}, Case{"/opt/zembrak", false},
                         Case{"/usrlocal", false}})
        EXPECT_EQ(zembrak::UserFolders::isSharedProgramFolder(c.folder), c.shared) << c.folder;
}

INSTANTIATE_TEST_SUITE_P(ProgramFolder, RecordingsFolder,
                         testing::Values(Case{"UnpackedInTheUsersFolder", true},
                                         Case{"InstalledUnwritable", false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
