// The demo song in the main window: its start with dots, the progress bar and
// its end, a sequencer that cannot play, stopping and closing.
#include "shell/imagewidget.h"
#include "windowfixture.h"

#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <iterator>

using namespace zembrak;
using namespace zembrak::test;

namespace {

QByteArray committedSong()
{
    // The song as it is stored in the source tree. The song written to the temp folder is compared
    // against it.
    QFile f(QStringLiteral(ZEMBRAK_SOURCE_DIR "/resources/AveMaria.mid"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray fileBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class SongTest : public QObject {
    Q_OBJECT

private slots:
    void startWritesTheSongOverAStaleFileAndCountsDots()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // A 40000-byte stale file under that name is made first. Finding the committed bytes there
        // afterwards shows that nothing of the old file survives.
        const std::string path = h.folders.tempFolder() + "AveMaria.Mid";
        {
            std::ofstream stale(path, std::ios::binary);
            stale << std::string(40000, 'x');
        }
        std::vector<QString> dots;
        // Each pump notes the label's text, or an empty string when the label is hidden. The dots
        // can then be checked against the pump and sleep log.
        h.pump.onPump = [&](int) { dots.push_back(w.LabelAve->isVisible() ? w.LabelAve->text() : QString()); };
        w.ImageMusic_Click();

        QCOMPARE(fileBytes(path), committedSong());
        QVERIFY(committedSong().size() > 1000);
        // "." before the play command, then two to five dots a second apart.
        QCOMPARE(h.sequencer.texts().at(0), "play " + path);
        const std::vector<QString> expectedDots{".", ".", "..", "...", "....", "....."};
        QCOMPARE(dots, expectedDots);
        const std::vector<std::string> log{"pump", "pump", "pump", "sleep 1000", "pump", "sleep 1000",
                                           "pump", "sleep 1000", "pump", "sleep 1000"};
        QCOMPARE(h.pump.log, log);
        // When the dots are done, the label is hidden and the progress bar is shown, with Timer2
        // running its ticks.
        QVERIFY(!w.LabelAve->isVisible());
        QVERIFY(w.PictureAve->isVisibleTo(&w));
        QVERIFY(w.Timer2->isActive());
        QCOMPARE(w.ImageMusic->borderStyle(), 1);
        QVERIFY(!w.ImagePlay->isEnabled() && !w.ImageRec->isEnabled() && !w.ImageMusic->isEnabled());
        // The port is closed: keys are silent while the song plays.
        QTest::keyClick(&w, Qt::Key_Z);
        QVERIFY(h.midi.delivered().empty());
    }

    void progressFollowsThePositionAndTheSongStopsTwoBeforeTheEnd()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        w.ImageMusic_Click();
        const std::string path = w.songPath();
        // The play command is dropped, so only what the ticks send is compared below.
        h.sequencer.commands.clear();

        // The bar's width follows the position one for one: position 300 gives 300 twips.
        h.sequencer.position = 300;
        w.Timer2_Timer();
        QCOMPARE(w.twipPlace(w.PictureAve).width(), 300.0);
        QCOMPARE(w.ImageMusic->borderStyle(), 1);

        // 654 is length − 2, so the length is 656. Reaching it ends the song at this tick.
        h.sequencer.position = 654;  // length - 2
        w.Timer2_Timer();
        QCOMPARE(w.ImageMusic->borderStyle(), 0);
        QCOMPARE(w.twipPlace(w.PictureAve).width(), 654.0);
        QVERIFY(!w.PictureAve->isVisibleTo(&w));
        QVERIFY(!w.Timer2->isActive());
        // Each tick asks for the length, then the position. The last tick adds stop and close.
        const std::vector<std::string> expected{"status " + path + " length", "status " + path + " position",
                                                "status " + path + " length", "status " + path + " position",
                                                "stop " + path, "close " + path};
        QCOMPARE(h.sequencer.texts(), expected);
        QVERIFY(w.ImagePlay->isEnabled() && w.ImageRec->isEnabled() && w.ImageMusic->isEnabled());
        // The port is open again: keys sound.
        QTest::keyClick(&w, Qt::Key_Z);
        QCOMPARE(h.midi.delivered().front(), noteOn(0, 48, 127));
    }

    void aSequencerThatCannotPlayStopsAtTheFirstTick()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // The failed status answers, −1, end the song at the first tick, just as reaching the end
        // does.
        h.sequencer.length = -1;
        h.sequencer.position = -1;
        w.ImageMusic_Click();
        w.Timer2_Timer();
        QCOMPARE(w.ImageMusic->borderStyle(), 0);
        QVERIFY(!w.Timer2->isActive());
    }

    void stopImageStopsTheSongAndAStopDuringTheStartEndsIt()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // The stop arrives at the second pump of the dots.
        h.pump.onPump = [&](int n) {
            if (n == 3)
                w.ImageStopRec_Click();
        };
        w.ImageMusic_Click();
        const std::string path = w.songPath();
        // Stopped before any tick, so only play, stop and close are sent, and no status queries.
        QCOMPARE(h.sequencer.texts(), (std::vector<std::string>{"play " + path, "stop " + path, "close " + path}));
        QVERIFY(!w.Timer2->isActive());
        QVERIFY(!w.PictureAve->isVisibleTo(&w));
        QVERIFY(!w.LabelAve->isVisibleTo(&w));
        // After the stop, the last MIDI call opens the port again.
        QCOMPARE(h.midi.calls.back().what, std::string("open"));
    }

    void closingTheWindowStopsTheSong()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        w.ImageMusic_Click();
        w.close();
        // Closing during the song closes the sequencer, and the program ends once.
        QCOMPARE(h.sequencer.texts().back(), "close " + w.songPath());
        QCOMPARE(h.programEnded, 1);
    }
};

// Supplies main and the application object that the window needs.
QTEST_MAIN(SongTest)
#include "song_test.moc"
