// The recordings folder under faults: the program's folder read-only, the
// per-user folder read-only or impossible to make, the disk filling up while
// a recording runs. Root writes through permissions, so the faults are real
// read-only and full file systems: tmpfs mounts in a mount namespace of this
// test's own, made before anything else runs and gone with the process.
#include "panelactions.h"
#include "recorder/recordingreader.h"
#include "shell/userfolders.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// Why no private mounts can be made here; empty when they can.
QString g_noMounts;

QString enterPrivateMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("no mount namespace of our own: %1").arg(std::strerror(errno));
    // Mounts made here must not reach the rest of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private: %1").arg(std::strerror(errno));
    return {};
}

// A tmpfs at path (created if missing) for the scope: read-only, or with
// room for `bytes`.
class Tmpfs {
public:
    Tmpfs(const QString& path, bool readOnly, int bytes = 65536) : m_path(path.toStdString())
    {
        QDir().mkpath(path);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        if (m_mounted && readOnly)
            m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options.c_str()) == 0;
        if (!m_mounted)
            m_error = std::strerror(errno);
    }
    ~Tmpfs()
    {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool ok() const { return m_mounted; }
    QString error() const { return QString::fromStdString(m_path + ": " + m_error); }

private:
    std::string m_path;
    bool m_mounted = false;
    std::string m_error;
};

// The main window over the real folder rules: recordings in the program's
// folder when it can be written, else in the per-user data folder (under
// XDG_DATA_HOME, set to a folder of the test).
struct UserFoldersWindow {
    UserFoldersWindow() : userFolders((h.dir.path() + QStringLiteral("/program")).toStdString())
    {
        qputenv("XDG_DATA_HOME", (h.dir.path() + QStringLiteral("/data")).toLocal8Bit());
        h.window.reset();
        h.window = std::make_unique<FrmPiano>(
            Services{h.midi, h.boxes, h.clock, h.pump, userFolders, [this] { ++h.programEnded; }, &h.sequencer},
            Edition::main(), h.folders.tempFolder());
        h.load();
        openPanel(h);
    }

    QString program() const { return h.dir.path() + QStringLiteral("/program"); }
    QString userRecordings() const { return h.dir.path() + QStringLiteral("/data/Zembrak/recordings"); }

    WindowHarness h;
    UserFolders userFolders;
};

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class FolderFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!g_noMounts.isEmpty())
            QSKIP(qPrintable(g_noMounts));
    }

    void readOnlyProgramFolderRecordsIntoTheUserFolder()
    {
        UserFoldersWindow w;
        const Tmpfs readOnly(w.program(), true);
        QVERIFY2(readOnly.ok(), qPrintable(readOnly.error()));

        startRecording(w.h, QStringLiteral("song"));
        clickKey(w.h, 90);
        clickStop(w.h);

        QVERIFY(w.h.boxes.shown.empty());
        QVERIFY(entries(w.program()).isEmpty());
        QCOMPARE(entries(w.userRecordings()), QStringList{"song.rec"});
        QCOMPARE(listed(w.h), QStringList{"song.rec"});
        QFile recording(w.userRecordings() + QStringLiteral("/song.rec"));
        QVERIFY(recording.open(QIODevice::ReadOnly));
        QCOMPARE(recording.readAll().count(" 90 \r\n"), 1);
    }

    // Neither folder can take the file: one clear message, and the window
    // and both folders are as they were.
    void recordingThatCannotBeCreatedChangesNothing_data()
    {
        QTest::addColumn<bool>("userFolderExists");
        QTest::addColumn<QString>("reason");
        QTest::newRow("user folder read-only") << true << QStringLiteral("Read-only file system");
        QTest::newRow("user folder cannot be made") << false << QStringLiteral("No such file or directory");
    }

    void recordingThatCannotBeCreatedChangesNothing()
    {
        QFETCH(bool, userFolderExists);
        QFETCH(QString, reason);
        UserFoldersWindow w;
        const Tmpfs program(w.program(), true);
        if (userFolderExists)
            QDir().mkpath(w.userRecordings());
        const Tmpfs data(userFolderExists ? w.userRecordings() : w.h.dir.path() + QStringLiteral("/data"), true);
        QVERIFY2(program.ok() && data.ok(), qPrintable(program.error() + data.error()));

        startRecording(w.h, QStringLiteral("song"));

        QCOMPARE(w.h.boxes.shown.size(), size_t(1));
        QCOMPARE(w.h.boxes.shown[0].text, std::string("Cannot Create Recording File"));
        const QString detail = QString::fromStdString(w.h.boxes.shown[0].informative);
        QVERIFY2(detail.contains(w.userRecordings() + QStringLiteral("/song.rec")) && detail.contains(reason),
                 qPrintable(detail));
        QVERIFY(idle(w.h));
        QVERIFY(!w.h.window->Timer1->isActive());
        QVERIFY(listed(w.h).isEmpty());
        QVERIFY(entries(w.program()).isEmpty());
        QVERIFY(!QFile::exists(w.userRecordings() + QStringLiteral("/song.rec")));
        // Playing on records nothing and asks nothing more.
        clickKey(w.h, 90);
        clickPad(w.h, 38);
        QCOMPARE(w.h.boxes.shown.size(), size_t(1));
    }

    // A real full disk (ENOSPC, where a write may also stop part-way): the
    // message, the recording stopped, the list read again, and the file
    // holds whole records only, every one that fitted.
    void fullDiskStopsTheRecordingWithWholeRecords()
    {
        WindowHarness h;
        h.load();
        openPanel(h);
        const Tmpfs small(QString::fromStdString(recordingsFolder(h)), false, 4096);
        QVERIFY2(small.ok(), qPrintable(small.error()));

        startRecording(h, QStringLiteral("full"));
        int clicks = 0;
        // No virtual time passes: every delay is " 0 ", a click 16 bytes.
        for (; clicks < 1000 && h.boxes.shown.empty(); ++clicks)
            clickKey(h, 90);

        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(h.boxes.shown[0].text, std::string("Recording stopped: the recording file could not be written."));
        const QString detail = QString::fromStdString(h.boxes.shown[0].informative);
        QVERIFY2(detail.contains(QStringLiteral("full.rec")) && detail.contains(QStringLiteral("No space left on device")),
                 qPrintable(detail));
        QVERIFY(idle(h));
        QVERIFY(!h.window->Timer1->isActive());
        QCOMPARE(listed(h), QStringList{"full.rec"});

        const std::string bytes = readRecording(h, "full.rec");
        const std::string click = " 0 \r\n 90 \r\n 0 \r\n";
        const std::string press = " 0 \r\n 90 \r\n";
        const size_t whole = bytes.size() / click.size();
        std::string expected;
        for (size_t i = 0; i < whole; ++i)
            expected += click;
        if (bytes.size() > expected.size())
            expected += press;  // the release did not fit
        QCOMPARE(bytes, expected);
        QVERIFY(bytes.size() > 4096 - click.size());
        QCOMPARE(static_cast<int>(whole), clicks - 1);

        // The player reads it to its end.
        RecordingReader reader;
        QVERIFY(reader.open(recordingsFolder(h) + "full.rec"));
        int lines = 0;
        for (std::string line; reader.readLine(line);)
            ++lines;
        QCOMPARE(lines, static_cast<int>(3 * whole + (bytes.size() > whole * click.size() ? 2 : 0)));
    }
};

int main(int argc, char** argv)
{
    // Before any thread starts: a namespace is entered by the whole process.
    g_noMounts = enterPrivateMountNamespace();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zembrak"));
    FolderFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "folderfaults_test.moc"
