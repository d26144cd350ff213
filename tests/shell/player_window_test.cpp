// Playing recordings in the main window: waits and stops, the loop, changes
// during playback, unreadable files, and the window closed meanwhile.
#include "panelactions.h"
#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace zembrak;
using namespace zembrak::test;

namespace {

using Messages = std::vector<std::uint32_t>;

// A message as the device got it, with its time in milliseconds; the defaulted == lets QCOMPARE
// match a whole vector against referencePlayback.
struct Stamped {
    std::int64_t atMs;
    std::uint32_t message;
    bool operator==(const Stamped&) const = default;
};

// What reached the device, with times relative to the first message.
std::vector<Stamped> stamped(const WindowHarness& h)
{
    // Only messages sent to an open handle are kept, each timed from the first message sent.
    // front() is read only inside the loop, so an empty log gives an empty vector.
    std::vector<Stamped> out;
    for (const auto& s : h.midi.sent)
        if (s.toOpenHandle)
            out.push_back({s.atMs - h.midi.sent.front().atMs, s.message});
    return out;
}

// The drum notes played, in order.
std::vector<int> drums(const WindowHarness& h)
{
    // Low byte 0x99 is a MIDI note-on on channel 9 counted from zero, the drum channel; the note
    // is the next byte. For example, noteOn(9, 38, 127) yields 38, as drums() expects below.
    std::vector<int> notes;
    for (auto m : h.midi.delivered())
        if ((m & 0xFF) == 0x99)
            notes.push_back(static_cast<int>((m >> 8) & 0x7F));
    return notes;
}

// A recording of drum records, one tenth of a second apart.
std::string drumRecording(std::initializer_list<int> notes)
{
    // drumRecording({38, 40}) gives " .1 \r\n*38\r\n .1 \r\n*40\r\n": each record is a delay line
    // followed by a drum line that starts with '*'.
    std::string bytes;
    for (int n : notes)
        bytes += " .1 \r\n*" + std::to_string(n) + "\r\n";
    return bytes;
}

bool loopOn(WindowHarness& h)
{
    // The loop state is read from the check box's background colour, converted to BGR, and not
    // from its checked state. One particular colour counts as on.
    return toBgr(controlBackColour(h.window->CheckLoop)) == 0xF4A724u;
}

// The reference recording as it must sound: Z for 375 ms after 1250 ms,
// drum 38, Q for 258 ms.
const std::vector<Stamped> referencePlayback{{0, noteOn(0, 48, 127)},
                                             {375, noteOff(0, 48)},
                                             {1000, noteOn(9, 38, 127)},
                                             {1500, noteOn(0, 65, 127)},
                                             {1758, noteOff(0, 65)}};

} // namespace

// Each test builds its own WindowHarness. h.pump.onPump runs at each pump with its running count
// n, which lets a test click while playback is under way. h.pump.sleeps logs every wait in
// milliseconds.
class PlayerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void playsTheReferenceRecording()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "example.rec", referenceRecording);
        openPanel(h);
        clickEntry(h, QStringLiteral("example.rec"));
        auto& w = *h.window;
        bool checkedWhilePlaying = false;
        // Only the first pump checks, while the piece plays: Play is drawn pressed (border 1), and
        // Play, Rec and Music are disabled.
        h.pump.onPump = [&](int) {
            if (checkedWhilePlaying)
                return;
            checkedWhilePlaying = true;
            QCOMPARE(w.ImagePlay->borderStyle(), 1);
            QVERIFY(!w.ImagePlay->isEnabled());
            QVERIFY(!w.ImageRec->isEnabled());
            QVERIFY(!w.ImageMusic->isEnabled());
        };
        const auto start = h.time.nowMs;
        clickPlay(h);
        QVERIFY(checkedWhilePlaying);
        // The first message comes 1250 ms after the click, because the first record's delay is
        // waited out before anything sounds.
        QCOMPARE(h.midi.sent.front().atMs - start, 1250);
        QCOMPARE(stamped(h), referencePlayback);
        // The waits are the reference delays in milliseconds. .2578125 s is 257.8 ms and becomes
        // 258, which puts Q's note-off at 1500 + 258 = 1758.
        QCOMPARE(h.pump.sleeps, (std::vector<unsigned>{1250, 375, 625, 500, 258}));
        QVERIFY(idle(h));
        QVERIFY(h.boxes.shown.empty());
    }

    void needsAListAndASelection()
    {
        WindowHarness h;
        h.load();
        openPanel(h);
        clickPlay(h);  // empty list: nothing at all
        QVERIFY(h.boxes.shown.empty());
        writeRecording(h, "a.rec", drumRecording({38}));
        startRecording(h, QStringLiteral("b"));
        clickStop(h);  // the list is read again, with nothing selected
        QCOMPARE(listed(h), (QStringList{"a.rec", "b.rec"}));
        clickPlay(h);
        // With entries listed but none selected, one "Select File" box is shown and nothing is
        // played.
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(h.boxes.shown[0].text, std::string("Select File"));
        QVERIFY(h.midi.delivered().empty());
        QVERIFY(idle(h));
    }

    void stopDuringALongDelayActsAfterTheNextRecord()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "long.rec", " .1 \r\n*38\r\n 5 \r\n*40\r\n .1 \r\n*42\r\n .1 \r\n*44\r\n");
        openPanel(h);
        clickEntry(h, QStringLiteral("long.rec"));
        QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);  // looping, too
        QVERIFY(loopOn(h));
        h.pump.onPump = [&](int n) {
            // Clicked during the 5 s wait of the second record: the click
            // waits in the queue until the pump that ends that record.
            if (n == 1)
                queueClick(h.window->ImageStopRec);
            // By the second pump the stop has been handled: Music is enabled again while Play is
            // still disabled.
            if (n == 2) {
                QVERIFY(h.window->ImageMusic->isEnabled());
                QVERIFY(!h.window->ImagePlay->isEnabled());
            }
        };
        clickPlay(h);
        // The stop handled at pump 2 lets the record after it, 42, still play. Neither 44 nor a
        // second loop pass follows.
        QCOMPARE(drums(h), (std::vector<int>{38, 40, 42}));
        // Playback ends without another pump.
        QCOMPARE(h.pump.pumps, 2);
        QVERIFY(idle(h));
        // Stopping leaves the loop switched on.
        QVERIFY(loopOn(h));
    }

    void loopSwitchedDuringPasses()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "two.rec", drumRecording({38, 40}));
        openPanel(h);
        clickEntry(h, QStringLiteral("two.rec"));
        QVERIFY(!loopOn(h));
        h.pump.onPump = [&](int n) {
            // On during the first pass: a second pass follows. Off during
            // the second: it finishes and no third starts.
            if (n == 1 || n == 3)
                QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        };
        clickPlay(h);
        QCOMPARE(drums(h), (std::vector<int>{38, 40, 38, 40}));
        QVERIFY(!loopOn(h));
        QVERIFY(!h.window->CheckLoop->isChecked());
        // When the loop ends, focus is expected on CommandSetfocus.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h.window->CommandSetfocus));
        QVERIFY(idle(h));
    }

    // Deleting the file being played leaves it in place, without a message:
    // the loop goes on over it until it is switched off.
    void deletingTheFileBeingPlayedLeavesItAndTheLoop()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "two.rec", drumRecording({38, 40}));
        openPanel(h);
        clickEntry(h, QStringLiteral("two.rec"));
        QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        h.pump.onPump = [&](int n) {
            // The delete is asked at pump 1, during the first pass, and is shown as one question
            // box.
            if (n == 1)
                QTest::mouseClick(h.window->LabelDel, Qt::LeftButton);  // answered Yes
            if (n == 3)
                QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        };
        clickPlay(h);
        QCOMPARE(drums(h), (std::vector<int>{38, 40, 38, 40}));
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QCOMPARE(h.boxes.shown[0].text, std::string("Delete Selected File?"));
        QVERIFY(recordingExists(h, "two.rec"));
        // The entry stays selected, so the next delete acts on the same file.
        QCOMPARE(h.window->File1->currentItem()->text(), QStringLiteral("two.rec"));

        // Once playback has ended the file can go.
        QTest::mouseClick(h.window->LabelDel, Qt::LeftButton);
        // The same click that left the file during playback removes it once playback is idle.
        QVERIFY(!recordingExists(h, "two.rec"));
    }

    void aNewSelectionPlaysFromTheNextPass()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", drumRecording({38, 39}));
        writeRecording(h, "b.rec", drumRecording({40}));
        openPanel(h);
        clickEntry(h, QStringLiteral("a.rec"));
        QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        // b.rec is chosen at pump 1, in a.rec's first pass. That pass still finishes with 39, the
        // next pass plays b's 40, and turning the loop off at pump 3 ends it.
        h.pump.onPump = [&](int n) {
            if (n == 1)
                clickEntry(h, QStringLiteral("b.rec"));
            if (n == 3)
                QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        };
        clickPlay(h);
        QCOMPARE(drums(h), (std::vector<int>{38, 39, 40}));
        // The name box follows the new selection.
        QCOMPARE(h.window->Text1->text(), QStringLiteral("b.rec"));
    }

    void typingANameSilencesKeysButNotDrums()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "example.rec", referenceRecording);
        openPanel(h);
        clickEntry(h, QStringLiteral("example.rec"));
        // With focus in the name box, key notes are not sent but the drum is. The waits stay the
        // same, so the timing is kept.
        h.window->Text1->setFocus();
        clickPlay(h);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(9, 38, 127)}));
        QCOMPARE(h.pump.sleeps, (std::vector<unsigned>{1250, 375, 625, 500, 258}));
    }

    void aFileThatCannotBeReadIsReported()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "gone.rec", drumRecording({38}));
        openPanel(h);
        clickEntry(h, QStringLiteral("gone.rec"));
        // The file goes after it was listed and selected. Play then shows one box that names it.
        QVERIFY(QFile::remove(QString::fromStdString(recordingsFolder(h) + "gone.rec")));
        clickPlay(h);
        QCOMPARE(h.boxes.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(h.boxes.shown[0].text).contains(QStringLiteral("gone.rec")));
        QVERIFY(h.midi.delivered().empty());
        QVERIFY(idle(h));
    }

    void loopingAnEmptyFileStillAnswersTheStopImage()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "empty.rec", "");
        openPanel(h);
        clickEntry(h, QStringLiteral("empty.rec"));
        QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        h.pump.onPump = [&](int n) {
            if (n == 3)
                queueClick(h.window->ImageStopRec);
        };
        clickPlay(h);
        // An empty file still pumps once per pass. The stop queued at pump 3 is handled at pump 4,
        // as in the long-delay test.
        QCOMPARE(h.pump.pumps, 4);
        QVERIFY(idle(h));
    }

    void closingDuringPlaybackEndsTheProgram()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", drumRecording({38, 40, 42}));
        openPanel(h);
        clickEntry(h, QStringLiteral("a.rec"));
        QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        size_t sentAtClose = 0;
        h.pump.onPump = [&](int n) {
            if (n == 1) {
                // sent's size is taken right after close(); the later QCOMPARE proves nothing more
                // reached the device.
                h.window->close();
                sentAtClose = h.midi.sent.size();
            }
        };
        clickPlay(h);
        // Closing during playback ends the program once.
        QCOMPARE(h.programEnded, 1);
        // Nothing more was played once the window had closed its file.
        QCOMPARE(h.midi.sent.size(), sentAtClose);
        QCOMPARE(drums(h), (std::vector<int>{38}));
        QCOMPARE(h.pump.pumps, 1);
        QVERIFY(idle(h));
    }

    void aWindowDestroyedDuringPlaybackIsNotTouched()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", drumRecording({38, 40, 42}));
        openPanel(h);
        clickEntry(h, QStringLiteral("a.rec"));
        QTest::mouseClick(h.window->CheckLoop, Qt::LeftButton);
        h.pump.onPump = [&](int n) {
            if (n == 1)
                h.window.reset();
        };
        // The raw pointer is taken first because h.window is reset inside the pump, during this
        // call.
        FrmPiano* window = h.window.get();
        window->ImagePlay_Click();  // returns: the player found no window and ended
        QVERIFY(!h.window);
        QCOMPARE(h.pump.pumps, 1);
        // Only the first drum sounded before the window was gone.
        QCOMPARE(drums(h), (std::vector<int>{38}));
    }

    void aLegacyRecordingPlaysTheSameInTheMainEdition()
    {
        std::string bytes;
        {
            // The legacy edition records with a scripted clock. Differences between readings give
            // the delays: 101.5 − 100.25 = 1.25, 101.8828125 − 101.5078125 = .375, and 103.2734375
            // − 103.015625 = .2578125.
            WindowHarness legacy(Edition::legacyEdition());
            legacy.load();
            openPanel(legacy);
            legacy.clock.readings = {100.25f,      101.5f,       101.5078125f, 101.8828125f,
                                     101.8828125f, 102.5078125f, 102.51171875f, 103.01171875f,
                                     103.015625f,  103.2734375f,  103.2734375f};
            startRecording(legacy, QStringLiteral("legacy"));
            clickKey(legacy, 90);
            clickPad(legacy, 38);
            clickKey(legacy, 81);
            clickStop(legacy);
            // The bytes are copied out inside the block, so they outlive the legacy harness.
            bytes = readRecording(legacy, "legacy.rec");
        }
        WindowHarness h;
        h.load();
        writeRecording(h, "legacy.rec", bytes);
        openPanel(h);
        clickEntry(h, QStringLiteral("legacy.rec"));
        clickPlay(h);
        // The legacy file played in the main edition must sound like the reference: same messages,
        // same times, same waits.
        QCOMPARE(stamped(h), referencePlayback);
        QCOMPARE(h.pump.sleeps, (std::vector<unsigned>{1250, 375, 625, 500, 258}));
    }
};

// QTEST_MAIN supplies main(), which runs every private slot as a test.
QTEST_MAIN(PlayerWindowTest)
#include "player_window_test.moc"
