// Recording in the main window: name rules, overwriting, the bytes mouse
// clicks give, the blink and locks, a full disk, and closing meanwhile.
#include "panelactions.h"
#include "shell/eventlabel.h"
#include "shell/pianokeybutton.h"

#include <QLineEdit>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

using namespace zembrak;
using namespace zembrak::test;

namespace {

void keyEvent(QEvent::Type type, int key)
{
    // Sends the key to whichever widget has focus, the way a real keyboard press arrives, with the
    // lowercase character of the key as its text.
    QWidget* target = QApplication::focusWidget();
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key).toLower()));
    QApplication::sendEvent(target, &event);
}

// The clock readings of the reference recording: the start, then two per
// event (the one that ends the delay, the one the next delay starts from).
const std::deque<float> referenceClock{100.25f,     101.5f,       101.5078125f, 101.8828125f,
                                       101.8828125f, 102.5078125f, 102.51171875f, 103.01171875f,
                                       103.015625f,  103.2734375f,  103.2734375f};

// Records the reference performance with the mouse: Z, pad 38, Q.
void recordReference(WindowHarness& h, const QString& name)
{
    // The readings go in before the start so that the first one, 100.25, is taken by the start
    // itself. Each of the five events then takes two: Z gives a press and a release, pad 38 gives
    // one event, and Q gives a press and a release. That makes 1 + 5×2 = 11 readings, and the
    // reference test checks that all of them are used up.
    h.clock.readings = referenceClock;
    startRecording(h, name);
    clickKey(h, 90);
    clickPad(h, 38);
    clickKey(h, 81);
    clickStop(h);
}

// Lowers the file size limit for the scope: writes past it fail as on a
// full disk (EFBIG, with SIGXFSZ ignored).
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered, so a write past the limit fails with EFBIG
    // instead of ending the test process. Only the soft limit changes; the hard limit is kept, so
    // the destructor can raise the soft limit back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor in reverse order: the limit is restored first, then the earlier
    // signal disposition.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    // Both the soft and the hard limit as they were before the constructor lowered them.
    rlimit m_saved{};
    // The SIGXFSZ disposition that was in place before, returned by std::signal.
    void (*m_handler)(int) = nullptr;
};

} // namespace

class RecorderWindowTest : public QObject {
    Q_OBJECT

private slots:
    // ".rec" is added unless the last four characters already read ".rec" in any letter case.
    // "a.rec.txt" ends in ".txt", so it still gets ".rec". A name shorter than four characters
    // always gets it.
    void nameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::newRow("extension added") << "song" << "song.rec";
        QTest::newRow("any letter case kept") << "Song.REC" << "Song.REC";
        QTest::newRow("only the last four count") << "a.rec.txt" << "a.rec.txt.rec";
        QTest::newRow("shorter than four") << "ab" << "ab.rec";
        QTest::newRow("spaces kept") << " take 2 " << " take 2 .rec";
    }
    void nameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        WindowHarness h;
        h.load();
        openPanel(h);
        startRecording(h, typed);
        // Border style 1 on the record image is the sign that recording began. The full-disk test
        // checks the same sign after it starts again.
        QCOMPARE(h.window->ImageRec->borderStyle(), 1);
        clickStop(h);
        // Started and stopped without a note: an empty file, now listed.
        QCOMPARE(readRecording(h, file.toStdString()), std::string());
        QVERIFY(listed(h).contains(file));
        // A new name raises no question and no message.
        QVERIFY(h.boxes.shown.empty());
        QVERIFY(idle(h));
    }

    void namesThatCannotStart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Enter File Name or Select Existing File";
        // A name that leads out of the recordings folder cannot be created.
        QTest::newRow("into another folder") << "../elsewhere" << "Cannot Create Recording File";
        // "folder.rec" is made a directory further down, so this name's target exists but cannot
        // be opened as a file.
        QTest::newRow("a folder of that name") << "folder" << "Cannot Create Recording File";
    }
    void namesThatCannotStart()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        WindowHarness h;
        h.load();
        // Made before the panel opens, so the directory is already present when the panel lists
        // the recordings folder.
        QDir(QString::fromStdString(recordingsFolder(h))).mkdir(QStringLiteral("folder.rec"));
        openPanel(h);
        const QStringList before = listed(h);
        startRecording(h, typed);
        // Exactly one message, with only an OK button, and nothing else happens afterwards.
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h.boxes.shown[0].text), message);
        QCOMPARE(h.boxes.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(idle(h));
        // Timer1 drives the blink, so the blink never starts.
        QVERIFY(!h.window->Timer1->isActive());
        // QDir::Files leaves out the folder.rec directory, so an empty list means no recording
        // file was left behind.
        QCOMPARE(QDir(QString::fromStdString(recordingsFolder(h))).entryList(QDir::Files), QStringList());
        QCOMPARE(listed(h), before);
    }

    void overwriteDeclinedLeavesTheFile()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", " 1 \r\n*38\r\n");
        openPanel(h);
        // Answers are queued before the question comes, and the message boxes take them in order.
        h.boxes.answers.push_back(MessageAnswer::No);
        startRecording(h, QStringLiteral("a"));
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(h.boxes.shown[0].text, std::string("Overwrite Existing File?"));
        QCOMPARE(h.boxes.shown[0].buttons, MessageButtons::YesNo);
        QVERIFY(idle(h));
        // Answering No leaves the old bytes untouched.
        QCOMPARE(readRecording(h, "a.rec"), std::string(" 1 \r\n*38\r\n"));
    }

    void overwritingTheSelectedEntrySelectsItAgain()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", " 1 \r\n*38\r\n");
        writeRecording(h, "b.rec", " 1 \r\n*40\r\n");
        openPanel(h);
        clickEntry(h, QStringLiteral("b.rec"));
        // No answer is queued, so the harness's default answers the overwrite question. The file
        // is empty at the end, which shows the overwrite went ahead.
        QTest::mouseClick(h.window->ImageRec, Qt::LeftButton);
        QCOMPARE(h.boxes.shown.at(0).text, std::string("Overwrite Existing File?"));
        // Double-clicking the name box during recording clears it. Stop still restores the
        // selection.
        QTest::mouseDClick(h.window->Text1, Qt::LeftButton);
        QCOMPARE(h.window->Text1->text(), QString());
        clickStop(h);
        // a.rec is row 0 and b.rec is row 1, so the entry that was overwritten is selected again
        // and its name is back in the box.
        QCOMPARE(h.window->File1->currentRow(), 1);
        QCOMPARE(h.window->Text1->text(), QStringLiteral("b.rec"));
        QCOMPARE(readRecording(h, "b.rec"), std::string());
    }

    // The entry of the recording being written (an overwritten file is
    // still listed) cannot be deleted from under the recorder: no message,
    // and the recording is whole after Stop.
    void deletingTheRecordingBeingWrittenLeavesIt()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", " 1 \r\n*38\r\n");
        openPanel(h);
        clickEntry(h, QStringLiteral("a.rec"));
        QTest::mouseClick(h.window->ImageRec, Qt::LeftButton);  // overwrite: Yes
        // One second of delay is written as " 1 " before the pad record "*40".
        h.time.advance(1000);
        clickPad(h, 40);
        QTest::mouseClick(h.window->LabelDel, Qt::LeftButton);  // Yes
        // 500 ms is written as " .5 ". The old " 1 \r\n*38\r\n" content is gone from the final
        // bytes, because the file was overwritten.
        h.time.advance(500);
        clickPad(h, 41);
        clickStop(h);

        // The two messages are the overwrite question and the delete question. There is no error
        // about the delete.
        QCOMPARE(h.boxes.shown.size(), size_t(2));
        QCOMPARE(h.boxes.shown[1].text, std::string("Delete Selected File?"));
        QCOMPARE(readRecording(h, "a.rec"), std::string(" 1 \r\n*40\r\n .5 \r\n*41\r\n"));
        QCOMPARE(listed(h), QStringList{QStringLiteral("a.rec")});
    }

    void overwritingWithoutSelectionLeavesNoneSelected()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", " 1 \r\n*38\r\n");
        openPanel(h);
        startRecording(h, QStringLiteral("a"));
        clickStop(h);
        // Without a selection, nothing is selected after Stop, and the box keeps the typed "a"
        // rather than "a.rec".
        QCOMPARE(h.window->File1->currentRow(), -1);
        QCOMPARE(h.window->Text1->text(), QStringLiteral("a"));
        QCOMPARE(readRecording(h, "a.rec"), std::string());
    }

    void mouseClicksGiveTheReferenceBytes()
    {
        WindowHarness h;
        h.load();
        openPanel(h);
        recordReference(h, QStringLiteral("example"));
        // Every reading was taken, so the number of clock reads per event is part of what is
        // checked.
        QVERIFY(h.clock.readings.empty());
        const std::string expected = referenceRecording;
        // Fixing the length of referenceRecording here makes any change to that shared constant
        // show up in this test.
        QCOMPARE(expected.size(), size_t(59));
        QCOMPARE(readRecording(h, "example.rec"), expected);
        // The clicks were played while being recorded.
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{noteOn(0, 48, 127), noteOff(0, 48),
                                                                 noteOn(9, 38, 127), noteOn(0, 65, 127),
                                                                 noteOff(0, 65)}));
    }

    void keyboardPlayedKeysAreNotRecorded()
    {
        WindowHarness h;
        h.load();
        openPanel(h);
        h.clock.readings = {10.0f};
        startRecording(h, QStringLiteral("keys"));
        // Only two readings, enough for the pad click. If a keyboard key read the clock, it would
        // shift the pad's delay or run out of readings.
        h.clock.readings = {10.5f, 10.5f};
        keyEvent(QEvent::KeyPress, Qt::Key_Z);
        keyEvent(QEvent::KeyRelease, Qt::Key_Z);
        clickPad(h, 40);
        clickStop(h);
        // Keyboard keys still sound on channel 0, but only the pad reaches the file. The pad
        // started at 10.0 and clicked at 10.5 gives " .5 ".
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{noteOn(0, 48, 127), noteOff(0, 48),
                                                                 noteOn(9, 40, 127)}));
        QCOMPARE(readRecording(h, "keys.rec"), std::string(" .5 \r\n*40\r\n"));
    }

    void recordingBlinksAndLocksThePlayer()
    {
        WindowHarness h;
        h.load();
        openPanel(h);
        auto& w = *h.window;
        startRecording(h, QStringLiteral("blink"));
        // While recording, all three images are disabled: record, play and music.
        QVERIFY(!w.ImageRec->isEnabled());
        QVERIFY(!w.ImagePlay->isEnabled());
        QVERIFY(!w.ImageMusic->isEnabled());
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Timer1->interval(), 500);
        // The three waits see the image hidden, shown, then hidden again. Each step is one 500 ms
        // tick, well inside the 2000 ms allowed.
        QTRY_VERIFY_WITH_TIMEOUT(w.ImageRec->isHidden(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.ImageRec->isHidden(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(w.ImageRec->isHidden(), 2000);
        // A new file is listed only once the recording stops.
        QVERIFY(!listed(h).contains(QStringLiteral("blink.rec")));
        clickStop(h);
        QVERIFY(idle(h));
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(listed(h), QStringList{"blink.rec"});
        // Stop with nothing running changes nothing.
        clickStop(h);
        QVERIFY(idle(h));
        QVERIFY(h.boxes.shown.empty());
    }

    void fullDiskStopsTheRecordingWithItsCompleteRecords()
    {
        WindowHarness h;
        h.load();
        openPanel(h);
        // The readings follow the reference pattern: 10.0 for the start, then two per event, for
        // the key press, the key release and the pad.
        h.clock.readings = {10.0f, 10.5f, 10.5f, 10.75f, 10.75f, 11.0f, 11.0f};
        startRecording(h, QStringLiteral("full"));
        {
            // Scoped so the limit is lifted again before the file is read and the window records
            // again. A limit of 20 lets the 19 bytes of the key through; the pad's record would
            // cross it.
            const FileSizeLimit limit(20);
            clickKey(h, 90);  // " .5 \r\n 90 \r\n .25 \r\n": 19 bytes
            clickPad(h, 38);  // does not fit
        }
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        // The message names the failure in its text and the file in its informative text.
        QVERIFY(QString::fromStdString(h.boxes.shown[0].text).contains(QStringLiteral("could not be written")));
        QVERIFY(QString::fromStdString(h.boxes.shown[0].informative).contains(QStringLiteral("full.rec")));
        QVERIFY(idle(h));
        QVERIFY(!h.window->Timer1->isActive());
        QCOMPARE(listed(h), QStringList{"full.rec"});
        // Only the complete records reach the file; nothing of the pad's record is kept.
        QCOMPARE(readRecording(h, "full.rec"), std::string(" .5 \r\n 90 \r\n .25 \r\n"));
        // Nothing more is written, and the window records again.
        clickKey(h, 88);
        QCOMPARE(readRecording(h, "full.rec"), std::string(" .5 \r\n 90 \r\n .25 \r\n"));
        // full.rec now exists, so the new start asks whether to overwrite it, and the queued Yes
        // lets it go ahead.
        h.boxes.answers.push_back(MessageAnswer::Yes);
        startRecording(h, QStringLiteral("full"));
        QCOMPARE(h.window->ImageRec->borderStyle(), 1);
    }

    void closingWhileRecordingKeepsWhatWasWritten()
    {
        WindowHarness h;
        h.load();
        openPanel(h);
        h.clock.readings = {10.0f, 10.5f, 10.5f, 10.75f, 10.75f};
        startRecording(h, QStringLiteral("closed"));
        clickKey(h, 90);
        // Closing the window ends the program once and closes the file with what was already
        // written in it.
        h.window->close();
        QCOMPARE(h.programEnded, 1);
        QCOMPARE(readRecording(h, "closed.rec"), std::string(" .5 \r\n 90 \r\n .25 \r\n"));
        QVERIFY(idle(h));
        // The file is closed: a click after the close writes nothing.
        clickPad(h, 38);
        QCOMPARE(readRecording(h, "closed.rec"), std::string(" .5 \r\n 90 \r\n .25 \r\n"));
    }

    void legacyEditionRecordsTheSameBytes()
    {
        // The legacy edition has to write exactly the same bytes as the main edition's reference
        // recording.
        WindowHarness h(Edition::legacyEdition());
        h.load();
        openPanel(h);
        recordReference(h, QStringLiteral("legacy"));
        QCOMPARE(readRecording(h, "legacy.rec"), referenceRecording);
    }
};

// QTEST_MAIN creates the application object that the widgets and QApplication::focusWidget need.
// The moc include is needed because Q_OBJECT sits in this .cpp file.
QTEST_MAIN(RecorderWindowTest)
#include "recorder_window_test.moc"
