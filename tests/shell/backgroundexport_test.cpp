// Work off the GUI thread: the busy dialog only for long work, results and
// exceptions handed back, a parent that goes meanwhile; and a big recording
// exported while the main window keeps answering, closed or even destroyed
// under the export.
#include "midifile/recordingexport.h"
#include "panelactions.h"
#include "shell/backgroundtask.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

using namespace zembrak;
using namespace zembrak::test;
using namespace std::chrono_literals;

namespace {

QProgressDialog* busyDialog(QWidget* parent)
{
    return parent ? parent->findChild<QProgressDialog*>(QStringLiteral("busyDialog")) : nullptr;
}

// Calls `tick` every 5 ms of the event loop while it lives.
class Ticker {
public:
    explicit Ticker(std::function<void()> tick)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, tick = std::move(tick)] {
            ++ticks;
            tick();
        });
        m_timer.start(5);
    }
    int ticks = 0;

private:
    QTimer m_timer;
};

// A recording that takes the export most of a second or more: the worked
// example over and over, about 9 days of music in 16 MiB.
std::string bigRecording()
{
    std::string text;
    text.reserve(16 * 1024 * 1024 + referenceRecording.size());
    while (text.size() < 16 * 1024 * 1024)
        text += referenceRecording;
    return text;
}

std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

QStringList temporaries(const std::string& folder)
{
    return QDir(QString::fromStdString(folder))
        .entryList({QStringLiteral(".zembrak-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class BackgroundExportTest : public QObject {
    Q_OBJECT

private slots:
    // Work shorter than the delay passes without a dialog; longer work gets
    // a window-modal one that blocks its window and goes when the work is
    // done. Either way the loop answers and the result comes back.
    void busyDialogOnlyForLongWork_data()
    {
        QTest::addColumn<int>("workMs");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("short") << 30 << false;
        QTest::newRow("long") << 400 << true;
    }
    void busyDialogOnlyForLongWork()
    {
        QFETCH(int, workMs);
        QFETCH(bool, dialog);
        QWidget window;
        window.show();
        bool shown = false;
        bool blocking = false;
        Ticker ticker([&] {
            if (QProgressDialog* d = busyDialog(&window); d && d->isVisible()) {
                shown = true;
                blocking = d->windowModality() == Qt::WindowModal && QApplication::activeModalWidget() == d;
            }
        });
        const std::thread::id gui = std::this_thread::get_id();
        std::thread::id ranOn;
        const int answer = runInBackground(
            &window, QStringLiteral("Working"),
            [&] {
                ranOn = std::this_thread::get_id();
                std::this_thread::sleep_for(std::chrono::milliseconds(workMs));
                return 42;
            },
            150ms);
        QCOMPARE(answer, 42);
        QVERIFY(ranOn != gui);
        QVERIFY(ticker.ticks > 0);
        QCOMPARE(shown, dialog);
        QCOMPARE(blocking, dialog);
        QVERIFY(!busyDialog(&window));
    }

    // Work the user may stop: its dialog follows the progress the work
    // reports, Cancel reaches the work, and the dialog stays until the work
    // has returned.
    void cancelStopsTheWorkAndTheDialogWaitsForIt()
    {
        QWidget window;
        window.show();
        double shown = 0;
        bool stoppedByCancel = false;
        bool returned = false;
        Ticker ticker([&] {
            auto* d = window.findChild<QProgressDialog*>(QStringLiteral("progressDialog"));
            if (!d || !d->isVisible())
                return;
            shown = std::max(shown, d->value() / 1000.0);
            if (auto* button = d->findChild<QPushButton*>(); button && shown >= 0.3 && !returned)
                button->click();
        });
        runWithProgress(
            &window, QStringLiteral("Working…"),
            [&](std::atomic<double>& progress, const std::atomic<bool>& cancel) {
                for (int step = 0; step < 1000 && !cancel; ++step) {
                    progress = step / 1000.0;
                    std::this_thread::sleep_for(5ms);
                }
                stoppedByCancel = cancel;
                std::this_thread::sleep_for(100ms);  // stopping takes a moment
                returned = true;
            },
            50ms);
        QVERIFY(stoppedByCancel);
        QVERIFY(shown >= 0.3 && shown < 1.0);
        QVERIFY(!window.findChild<QProgressDialog*>(QStringLiteral("progressDialog")));
    }

    void anExceptionOfTheWorkReachesTheCaller()
    {
        QWidget window;
        bool caught = false;
        try {
            runInBackground(&window, QStringLiteral("Working"), []() -> int { throw std::runtime_error("disk"); });
        } catch (const std::runtime_error& error) {
            caught = std::string(error.what()) == "disk";
        }
        QVERIFY(caught);
    }

    // The window the dialog is over is destroyed while the work runs: the
    // dialog goes with it, the work finishes and its result comes back.
    void theParentMayGoMeanwhile()
    {
        auto* window = new QWidget;
        window->show();
        const QPointer<QWidget> watched(window);
        Ticker ticker([&] {
            if (watched && busyDialog(watched) && busyDialog(watched)->isVisible())
                delete watched.data();
        });
        const int answer = runInBackground(
            window, QStringLiteral("Working"),
            [] {
                std::this_thread::sleep_for(300ms);
                return 7;
            },
            50ms);
        QCOMPARE(answer, 7);
        QVERIFY(!watched);
    }

    // A big recording exported beside itself: the window's timers ran all
    // along, the busy dialog showed, neither a second export nor the delete
    // button got in, and the file is whole, the export's bytes exactly.
    void aBigRecordingExportsWhileTheWindowAnswers()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "Big.rec", bigRecording());
        openPanel(h);
        QCOMPARE(listed(h), QStringList{QStringLiteral("Big.rec")});
        h.window->File1->setCurrentRow(0);
        h.window->File1->item(0)->setSelected(true);
        const std::string folder = h.folders.recordingsFolder();

        bool dialogSeen = false;
        bool triedAgain = false;
        Ticker ticker([&] {
            if (QProgressDialog* d = busyDialog(h.window.get()); d && d->isVisible())
                dialogSeen = true;
            if (!triedAgain) {
                triedAgain = true;
                h.window->exportRecordingAsMidi(0, true);  // would ask where; ignored
                h.window->LabelDel_Click();                // asked, answered Yes, kept
            }
        });
        bool askedWhere = false;
        h.window->askSavePath = [&](const std::string&, const std::string&) {
            askedWhere = true;
            return std::string();
        };
        QElapsedTimer clock;
        clock.start();
        h.window->exportRecordingAsMidi(0, false);
        const qint64 tookMs = clock.elapsed();
        qInfo("the export took %lld ms, %d ticks of the loop meanwhile", tookMs, ticker.ticks);

        QVERIFY(ticker.ticks > 1);
        if (tookMs > 600)
            QVERIFY(dialogSeen);
        QVERIFY(!busyDialog(h.window.get()));
        QVERIFY(!askedWhere);
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].text, std::string("Delete Selected File?"));
        QVERIFY(recordingExists(h, "Big.rec"));
        QVERIFY(temporaries(folder).isEmpty());
        const RecordingExport expected = exportRecording(folder + "Big.rec", 0, h.window->velocity());
        QVERIFY(expected.ok());
        QVERIFY(fileBytes(folder + "Big.mid") == expected.bytes);

        // Once done, exporting works again.
        h.boxes.answers = {MessageAnswer::Yes};
        h.window->exportRecordingAsMidi(0, false);
        QCOMPARE(h.boxes.shown.back().text, std::string("Overwrite Existing File?"));
    }

    // The window closed during the export (as the stop signals close it):
    // the end of the program waited for the work, nothing is written, no
    // temporary is left and no box is shown for a window that is going.
    void closingTheWindowMidExportEndsCleanly()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "Big.rec", bigRecording());
        openPanel(h);
        Ticker ticker([&] {
            if (!h.window->isHidden())
                h.window->close();
        });
        h.window->exportRecordingAsMidi(0, false);
        QCOMPARE(h.programEnded, 1);
        QVERIFY(h.boxes.shown.empty());
        QVERIFY(!recordingExists(h, "Big.mid"));
        QVERIFY(temporaries(h.folders.recordingsFolder()).isEmpty());
    }

    // The window destroyed while its busy dialog shows: the export comes
    // back to a window that is gone and touches nothing of it (run under
    // the sanitizers, a use after free would show here).
    void theWindowMayBeDestroyedMidExport()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "Big.rec", bigRecording());
        openPanel(h);
        FrmPiano* window = h.window.get();
        bool destroyed = false;
        Ticker ticker([&] {
            if (h.window && busyDialog(h.window.get()) && busyDialog(h.window.get())->isVisible()) {
                h.window.reset();
                destroyed = true;
            }
        });
        window->exportRecordingAsMidi(0, false);
        if (!destroyed)
            QSKIP("the export ended before its busy dialog showed");
        QVERIFY(h.boxes.shown.empty());
        QVERIFY(!recordingExists(h, "Big.mid"));
        QVERIFY(temporaries(h.folders.recordingsFolder()).isEmpty());
    }
};

QTEST_MAIN(BackgroundExportTest)
#include "backgroundexport_test.moc"
