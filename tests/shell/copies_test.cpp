// Copies of the real program started at the same moment: each starts, each
// works in a temporary folder of its own, and each leaves nothing behind
// when it is asked to end (SIGTERM, as a session ending sends).
#include "doubles/childprocess.h"
#include "doubles/pulseserver.h"

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>

using namespace zembrak::test;
namespace fs = std::filesystem;

namespace {

// Follows folders made under a root (to two levels) and counts the
// instrument catalogues that were written and removed again in them: one
// per copy that loaded its instrument list.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& root) : m_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        add(root, 0);
    }
    ~FolderWatch() { ::close(m_fd); }

    // Reads what happened within the timeout.
    void wait(std::chrono::milliseconds timeout)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0)
            return;
        alignas(inotify_event) char buffer[8192];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const std::string name = event->len ? event->name : "";
                const auto folder = m_folders.find(event->wd);
                if (folder != m_folders.end()) {
                    const std::string path = folder->second.first + "/" + name;
                    if ((event->mask & IN_CREATE) && (event->mask & IN_ISDIR) && folder->second.second < 2
                        && ours(name) && made.insert(path).second)
                        add(path, folder->second.second + 1);
                    if ((event->mask & IN_DELETE) && name == "PianoInstruments")
                        ++cataloguesRead;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    std::set<std::string> made;  // folders made under the root
    int cataloguesRead = 0;

private:
    static bool ours(const std::string& name) { return name.rfind("zembrak-", 0) == 0 || name.rfind("run-", 0) == 0; }

    // Watches a folder, then takes the folders already in it: one made
    // before the watch was in place sends no event.
    void add(const std::string& folder, int depth)
    {
        const int wd = ::inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_DELETE | IN_ONLYDIR);
        if (wd < 0 || m_folders.count(wd))
            return;
        m_folders[wd] = {folder, depth};
        if (depth >= 2 || depth == 0)
            return;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored))
            if (entry.is_directory(ignored) && ours(entry.path().filename().string())
                && made.insert(entry.path().string()).second)
                add(entry.path().string(), depth + 1);
    }

    int m_fd;
    std::map<int, std::pair<std::string, int>> m_folders;
};

// What the program keeps in a folder: its "zembrak-" folders (libraries
// may make folders of their own there, such as Qt's runtime folder).
std::vector<std::string> programEntriesOf(const std::string& folder, bool all)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (all || entry.path().filename().string().rfind("zembrak-", 0) == 0)
            names.push_back(entry.path().string());
    return names;
}

} // namespace

class CopiesTest : public QObject {
    Q_OBJECT

private slots:
    void threeCopiesStartSideBySide_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("per-user folder under XDG_RUNTIME_DIR") << true;
        QTest::newRow("no runtime folder: mkdtemp folders") << false;
    }
    void threeCopiesStartSideBySide()
    {
        QFETCH(bool, runtimeFolder);
        // The copies need sound to get past opening the MIDI output without a
        // message box; the server is the test's own.
        PulseServer server;
        if (const std::string whyNot = server.start(); !whyNot.empty())
            QSKIP(("No PulseAudio server for the copies: " + whyNot).c_str());

        QTemporaryDir root;
        const std::string base = root.path().toStdString();
        const std::string runtime = base + "/run", tmp = base + "/tmp", home = base + "/home";
        for (const std::string& folder : {runtime, tmp, home})
            ::mkdir(folder.c_str(), 0700);
        // The user's shared folder exists already: the copies' folders are
        // then seen as they are made.
        if (runtimeFolder)
            ::mkdir((runtime + "/zembrak").c_str(), 0700);
        std::optional<ScopedEnvironmentVariable> xdg;
        if (runtimeFolder)
            xdg.emplace("XDG_RUNTIME_DIR", runtime);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        const ScopedEnvironmentVariable tmpdir("TMPDIR", tmp);
        const ScopedEnvironmentVariable homeVariable("HOME", home);
        const ScopedEnvironmentVariable platform("QT_QPA_PLATFORM", "offscreen");
        const ScopedEnvironmentVariable noJack("JACK_NO_START_SERVER", "1");

        FolderWatch watch(runtimeFolder ? runtime + "/zembrak" : tmp);
        std::array<ChildProcess, 3> copies;
        for (size_t i = 0; i < copies.size(); ++i)
            QVERIFY(copies[i].start({ZEMBRAK_PROGRAM}, base + "/copy" + std::to_string(i) + ".log"));

        // Each copy writes its instrument catalogue into its own folder,
        // reads it and removes it again during start-up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (watch.cataloguesRead < 3 && std::chrono::steady_clock::now() < deadline) {
            watch.wait(std::chrono::milliseconds(200));
            for (size_t i = 0; i < copies.size(); ++i)
                QVERIFY2(!copies[i].exited(),
                         ("copy " + std::to_string(i) + " ended: " + lastLineOf(base + "/copy" + std::to_string(i) + ".log")).c_str());
        }
        QCOMPARE(watch.cataloguesRead, 3);
        // Three folders of their own (and, without a runtime folder, three
        // per-user folders around them).
        QCOMPARE(watch.made.size(), size_t(runtimeFolder ? 3 : 6));

        // Asked to end, each closes as a user's close would: status 0, and
        // its folders are gone.
        // A busy machine may take a while to let each close; the copies
        // get half a minute before they are killed.
        for (auto& copy : copies)
            ::kill(copy.pid(), SIGTERM);
        const auto closing = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (auto& copy : copies)
            while (!copy.exited() && std::chrono::steady_clock::now() < closing)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (size_t i = 0; i < copies.size(); ++i) {
            copies[i].stop();  // kills one still running after the grace
            const int status = copies[i].status();
            QVERIFY2(WIFEXITED(status), ("copy " + std::to_string(i) + " ended by signal "
                                         + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0))
                                            .c_str());
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        const std::vector<std::string> none;
        QCOMPARE(programEntriesOf(tmp, false), none);
        if (runtimeFolder)
            QCOMPARE(programEntriesOf(runtime + "/zembrak", true), none);
    }
};

QTEST_GUILESS_MAIN(CopiesTest)
#include "copies_test.moc"
