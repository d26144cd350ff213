// The per-user temporary folder and the files the program puts in it. Any
// path another user could guess (the folder's own name under
// XDG_RUNTIME_DIR, "PianoInstruments", "AveMaria.Mid") may hold a link or a
// folder planted there: none is followed or written through, and what the
// program writes is readable by the user alone (0600 files in a 0700 folder).
#include "panelactions.h"
#include "shell/userfolders.h"

#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <set>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zembrak;
using namespace zembrak::test;

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope, or unsets it for a null value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_saved;
};

mode_t modeOf(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

bool isPrivateFolder(const std::string& path)
{
    const mode_t mode = modeOf(path);
    return S_ISDIR(mode) && (mode & 07777) == 0700;
}

// A user other than us to own what is planted, or none (not root, or no
// such user): such rows are skipped.
const passwd* otherUser()
{
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

} // namespace

class PrivateTempTest : public QObject {
    Q_OBJECT

private slots:
    void ownRuntimeFolderIsUsed()
    {
        QTemporaryDir root;
        const std::string runtime = root.path().toStdString() + "/run";
        ::mkdir(runtime.c_str(), 0700);
        const ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
        const ScopedEnv tmp("TMPDIR", root.path().toLocal8Bit());

        const std::string folder = UserFolders::makePrivateTempFolder();
        QCOMPARE(folder, runtime + "/zembrak/");
        QVERIFY(isPrivateFolder(runtime + "/zembrak"));
        // A second start finds it and uses it again.
        QCOMPARE(UserFolders::makePrivateTempFolder(), folder);
    }

    // Something at a path another user may know: never used, never changed.
    void plantedEntriesAreNotUsed_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("link to a folder of ours at the folder's name") << QStringLiteral("link in runtime");
        QTest::newRow("our folder open to others") << QStringLiteral("open folder");
        QTest::newRow("folder of another user") << QStringLiteral("foreign folder");
        QTest::newRow("runtime folder is a link") << QStringLiteral("runtime link");
        QTest::newRow("runtime folder shared (1777)") << QStringLiteral("shared runtime");
    }

    void plantedEntriesAreNotUsed()
    {
        QFETCH(QString, planted);
        QTemporaryDir root;
        const std::string base = root.path().toStdString();
        const std::string runtime = base + "/run";
        const std::string target = base + "/target";
        const std::string tmp = base + "/tmp";
        ::mkdir(runtime.c_str(), 0700);
        ::mkdir(target.c_str(), 0700);
        ::mkdir(tmp.c_str(), 0700);
        std::string xdg = runtime;
        if (planted == QLatin1String("link in runtime")) {
            fs::create_symlink(target, runtime + "/zembrak");
        } else if (planted == QLatin1String("open folder")) {
            ::mkdir((runtime + "/zembrak").c_str(), 0700);
            ::chmod((runtime + "/zembrak").c_str(), 0755);
        } else if (planted == QLatin1String("foreign folder")) {
            const passwd* other = otherUser();
            if (!other)
                QSKIP("needs root and a user nobody to plant a folder of another user");
            ::mkdir((runtime + "/zembrak").c_str(), 0700);
            QCOMPARE(::chown((runtime + "/zembrak").c_str(), other->pw_uid, other->pw_gid), 0);
        } else if (planted == QLatin1String("runtime link")) {
            xdg = base + "/runlink";
            fs::create_symlink(target, xdg);
        } else {
            ::chmod(runtime.c_str(), 01777);
        }
        const ScopedEnv xdgEnv("XDG_RUNTIME_DIR", QByteArray::fromStdString(xdg));
        const ScopedEnv tmpEnv("TMPDIR", QByteArray::fromStdString(tmp));

        const std::string folder = UserFolders::makePrivateTempFolder();
        // A fresh folder of unguessable name instead.
        QVERIFY2(folder.rfind(tmp + "/zembrak-", 0) == 0, folder.c_str());
        QCOMPARE(folder.back(), '/');
        QVERIFY(isPrivateFolder(folder.substr(0, folder.size() - 1)));
        QVERIFY(fs::is_empty(target));
    }

    // TMPDIR naming a folder that is not there (or cannot be written) must
    // not leave the program without a private folder: /tmp is used.
    void missingTmpdirFallsBackToTmp()
    {
        const ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray());
        const ScopedEnv tmp("TMPDIR", QByteArrayLiteral("/nonexistent/zembrak-test"));

        const std::string folder = UserFolders::makePrivateTempFolder();
        QVERIFY2(folder.rfind("/tmp/zembrak-", 0) == 0, folder.c_str());
        QVERIFY(isPrivateFolder(folder.substr(0, folder.size() - 1)));
        fs::remove(folder);
    }

    // Copies of the program each get a scratch folder of their own inside the
    // per-user folder, and each removes what it made, and nothing else, when
    // it ends.
    void eachCopyHasItsOwnScratchFolder_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("under XDG_RUNTIME_DIR") << true;
        QTest::newRow("no runtime folder: fresh folders") << false;
    }
    void eachCopyHasItsOwnScratchFolder()
    {
        QFETCH(bool, runtimeFolder);
        QTemporaryDir root;
        const std::string runtime = root.path().toStdString() + "/run";
        const std::string tmp = root.path().toStdString() + "/tmp";
        ::mkdir(runtime.c_str(), 0700);
        ::mkdir(tmp.c_str(), 0700);
        const ScopedEnv xdgEnv("XDG_RUNTIME_DIR", runtimeFolder ? QByteArray::fromStdString(runtime) : QByteArray());
        const ScopedEnv tmpEnv("TMPDIR", QByteArray::fromStdString(tmp));
        // Something of the user's in the shared folder, which no copy made.
        const std::string shared = runtime + "/zembrak";
        if (runtimeFolder) {
            ::mkdir(shared.c_str(), 0700);
            QFile(QString::fromStdString(shared + "/keep")).open(QIODevice::WriteOnly);
        }

        std::vector<std::unique_ptr<UserFolders>> copies;
        std::set<std::string> folders;
        for (int i = 0; i < 3; ++i) {
            copies.push_back(std::make_unique<UserFolders>(root.path().toStdString()));
            const std::string folder = copies.back()->tempFolder();
            QCOMPARE(copies.back()->tempFolder(), folder);  // one per copy, for its whole run
            QVERIFY2(isPrivateFolder(folder.substr(0, folder.size() - 1)), folder.c_str());
            const fs::path parent = fs::path(folder).parent_path().parent_path();
            if (runtimeFolder)
                QCOMPARE(parent.string(), shared);
            else  // a fresh per-user folder for each copy
                QCOMPARE(parent.parent_path().string(), tmp);
            folders.insert(folder);
            QFile(QString::fromStdString(folder + "AveMaria.Mid")).open(QIODevice::WriteOnly);
        }
        QCOMPARE(folders.size(), size_t(3));

        const std::string first = copies[0]->tempFolder();
        copies[0]->removeTemporaryFolders();
        copies[0]->removeTemporaryFolders();  // a second time does nothing
        QVERIFY(!fs::exists(first));
        for (size_t i = 1; i < copies.size(); ++i)
            QVERIFY(fs::exists(copies[i]->tempFolder() + "AveMaria.Mid"));

        copies.clear();  // the others end too
        if (runtimeFolder) {
            // The shared folder stays, with what the copies did not make.
            QCOMPARE(fs::directory_iterator(shared)->path().filename().string(), std::string("keep"));
            QCOMPARE(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
        }
        QVERIFY(fs::is_empty(tmp));
    }

    // The demo song file: a link planted at its name is replaced, not written
    // through, and the file is the user's alone.
    void songFileIsPrivateAndNeverWrittenThroughALink()
    {
        WindowHarness h;
        h.load();
        const std::string song = h.folders.tempFolder() + "AveMaria.Mid";
        const std::string victim = h.dir.path().toStdString() + "/victim.txt";
        {
            QFile file(QString::fromStdString(victim));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        fs::create_symlink(victim, song);
        const mode_t oldMask = ::umask(0);  // the mode must not come from the umask

        h.window->ImageMusic_Click();
        ::umask(oldMask);
        h.window->ImageStopRec_Click();

        QVERIFY(h.boxes.shown.empty());
        const mode_t mode = modeOf(song);
        QVERIFY(S_ISREG(mode));
        QCOMPARE(mode & 07777, mode_t(0600));
        QFile file(QString::fromStdString(victim));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
    }
};

QTEST_MAIN(PrivateTempTest)
#include "privatetemp_test.moc"
