// Memory that grows with use: each action a user repeats (the about window
// opened and closed, a recording made and played back, the demo song started
// and stopped) is done a few times to warm the caches, then many times more;
// the heap in use afterwards must not have grown with the count. This sees
// what is lost and also what is kept but never used again (a window loaded
// at each opening and only hidden), which a leak checker does not.
#include "heapinuse.h"
#include "panelactions.h"

#include <QTimer>

#include <functional>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// The doubles keep a log of everything; emptied between uses so that only
// the program's own memory is measured.
void forgetLogs(WindowHarness& h)
{
    h.midi.clear();
    h.pump.log.clear();
    h.pump.sleeps.clear();
    h.boxes.shown.clear();
    h.sequencer.commands.clear();
}

void openAndCloseAbout(WindowHarness& h)
{
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* about = QApplication::activeModalWidget(); about && about->isVisible()) {
            poll.stop();
            about->close();
        }
    });
    poll.start();
    h.window->LabelCC_Click();
}

void recordAndPlay(WindowHarness& h)
{
    startRecording(h, QStringLiteral("again"));  // overwritten from the second time on
    clickKey(h, 90);
    clickPad(h, 38);
    clickStop(h);
    clickEntry(h, QStringLiteral("again.rec"));
    clickPlay(h);
}

void startAndStopTheSong(WindowHarness& h)
{
    h.window->ImageMusic_Click();
    h.window->ImageStopRec_Click();
}

} // namespace

class LeakGrowthTest : public QObject {
    Q_OBJECT

private slots:
    void repeatedUseDoesNotGrowTheHeap_data()
    {
        QTest::addColumn<std::function<void(WindowHarness&)>>("use");
        QTest::newRow("about window") << std::function<void(WindowHarness&)>(openAndCloseAbout);
        QTest::newRow("record and play") << std::function<void(WindowHarness&)>(recordAndPlay);
        QTest::newRow("demo song") << std::function<void(WindowHarness&)>(startAndStopTheSong);
    }

    void repeatedUseDoesNotGrowTheHeap()
    {
        QFETCH(std::function<void(WindowHarness&)>, use);
        WindowHarness h;
        h.load();
        openPanel(h);
        size_t boxes = 0;
        const auto repeat = [&](int times) {
            for (int i = 0; i < times; ++i) {
                use(h);
                for (const auto& box : h.boxes.shown)
                    boxes += box.text != "Overwrite Existing File?";
                forgetLogs(h);
            }
            return heapInUse();
        };
        // Qt's own caches (fonts, icons, cursors) still fill for the first
        // few hundred about windows, ever more slowly; a kept window or file
        // buffer would add kilobytes with every use, for ever.
        const long long warm = repeat(300);
        const long long after = repeat(100);
        const long long growth = after - warm;
        QCOMPARE(boxes, size_t(0));  // every use went through: no message but the overwrite question
        QVERIFY2(growth < 24 * 1024, qPrintable(QStringLiteral("%1 bytes more after 100 more uses").arg(growth)));
    }
};

QTEST_MAIN(LeakGrowthTest)
#include "leakgrowth_test.moc"
