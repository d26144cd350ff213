// Play along from the main window: the background menu's entries, files
// refused with a reason, and a piece that waits for the key shown on it.
#include "doubles/scriptedmidiinputs.h"
#include "practice/follower.h"
#include "shell/practicewindow.h"
#include "song/smfbytes.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// At 96 ticks a quarter and 120 beats a minute: an accompaniment note on
// channel 2 (track 1) at once, the player's C4 (track 2) at 0.5 s.
Bytes waitingPiece()
{
    const Bytes accompaniment = {0x00, 0x91, 45, 90, 0x60, 0x81, 45, 0, 0x00, 0xFF, 0x2F, 0x00};
    const Bytes player = {0x60, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    return smfFile(1, 96, {accompaniment, player});
}

bool sentMessage(const RecordingMidiOutput& midi, std::uint32_t message)
{
    return std::any_of(midi.sent.begin(), midi.sent.end(), [&](const auto& s) { return s.message == message; });
}

} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;

    QString write(const QString& name, const Bytes& bytes)
    {
        const QString path = m_files.filePath(name);
        writeFile(path.toStdString(), bytes);
        return path;
    }

    static void playAlong(WindowHarness& h, const QString& path)
    {
        h.window->askOpenPath = [path](const std::string&, const std::string&) { return path.toStdString(); };
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        QAction* action = menuAction(menu.get(), QStringLiteral("Play along…"));
        QVERIFY(action);
        action->trigger();
    }

private slots:
    void badFilesAreRefusedWithTheirReason()
    {
        Bytes format2 = waitingPiece();
        format2[9] = 2;
        const Bytes good = waitingPiece();
        struct Case {
            QString name;
            Bytes bytes;
            QString reason;
        };
        const std::string text = "not music";
        const Case cases[] = {
            {QStringLiteral("text.mid"), Bytes(text.begin(), text.end()), QStringLiteral("not a MIDI file")},
            {QStringLiteral("cut.mid"), Bytes(good.begin(), good.end() - 5), QStringLiteral("cut short")},
            {QStringLiteral("format2.mid"), format2, QStringLiteral("format 2")},
            {QStringLiteral("silent.mid"), smfFile(0, 96, {{0x00, 0xFF, 0x2F, 0x00}}), QStringLiteral("no notes")},
        };
        for (const Case& c : cases) {
            WindowHarness h;
            h.load();
            playAlong(h, write(c.name, c.bytes));
            QCOMPARE(h.boxes.shown.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(h.boxes.shown[0].text), QStringLiteral("Cannot Play Along"));
            const QString informative = QString::fromStdString(h.boxes.shown[0].informative);
            QVERIFY2(informative.startsWith(c.name) && informative.contains(c.reason), qPrintable(informative));
            QVERIFY(!h.window->findChild<PracticeWindow*>());
        }
        // A file that is not there.
        WindowHarness h;
        h.load();
        playAlong(h, m_files.filePath(QStringLiteral("gone.mid")));
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    }

    // Wait for me (the way a window opens in): the accompaniment plays up to
    // the player's first note and stops there until its key is pressed.
    void waitsForTheKeyShown()
    {
        WindowHarness h;
        h.load();
        playAlong(h, write(QStringLiteral("piece.mid"), waitingPiece()));
        auto* practice = h.window->findChild<PracticeWindow*>();
        QVERIFY(practice);
        QVERIFY(practice->isVisible());
        for (const char* name : {"practicePart", "practiceMode", "practiceTempo", "practiceLoop", "practiceLoopFrom",
                                 "practiceLoopTo", "practiceRestart", "fallingNotes"}) {
            auto* control = practice->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control && !control->accessibleName().isEmpty(), name);
        }
        QCOMPARE(practice->findChild<QComboBox*>(QStringLiteral("practicePart"))->currentText(),
                 QStringLiteral("Track 2 (1 notes)"));

        QTRY_VERIFY_WITH_TIMEOUT(practice->follower().waiting(), 5000);
        QVERIFY(sentMessage(h.midi, noteOn(1, 45, 90)));
        QCOMPARE(practice->follower().awaitedKeys(), std::vector<int>{60});
        QTest::qWait(300);
        QVERIFY(practice->follower().waiting());
        QVERIFY(!sentMessage(h.midi, noteOn(0, 60, 100))); // the player's own note is theirs to play

        // A control of the window keeps its keys.
        auto* tempo = practice->findChild<QWidget*>(QStringLiteral("practiceTempo"));
        QTest::keyClick(tempo, Qt::Key_Comma);
        QVERIFY(practice->follower().waiting());
        // C4 is the comma key on the computer keyboard, played with the
        // focus on the falling notes, where the window puts it.
        auto* notes = practice->findChild<QWidget*>(QStringLiteral("fallingNotes"));
        QTest::keyPress(notes, Qt::Key_Comma);
        QTest::keyRelease(notes, Qt::Key_Comma);
        QVERIFY(!practice->follower().waiting());
        // ...and sounds, at the keyboard's own velocity.
        QVERIFY(std::any_of(h.midi.sent.begin(), h.midi.sent.end(),
                            [](const auto& s) { return (s.message & 0xFFFFu) == (noteOn(0, 60, 0) & 0xFFFFu); }));
        QTRY_VERIFY_WITH_TIMEOUT(!practice->follower().running(), 5000);
        QVERIFY(sentMessage(h.midi, noteOff(1, 45)));
        QTRY_VERIFY(!practice->findChild<QWidget*>(QStringLiteral("practiceSummary"))->property("text").toString().isEmpty());
        const QString summary = practice->findChild<QWidget*>(QStringLiteral("practiceSummary"))->property("text").toString();
        QVERIFY2(summary.startsWith(QStringLiteral("Hit 1 of 1, missed 0, wrong 0.")), qPrintable(summary));
        practice->close();
    }

    // A note from a MIDI keyboard plays the awaited key as the computer key does.
    void aMidiKeyboardPlaysTheAwaitedNote()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        playAlong(h, write(QStringLiteral("keyboard.mid"), waitingPiece()));
        auto* practice = h.window->findChild<PracticeWindow*>();
        QVERIFY(practice);
        QTRY_VERIFY_WITH_TIMEOUT(practice->follower().waiting(), 5000);
        inputs.play("keyboard", {0x90, 62, 100}); // D4: not the note
        QTest::qWait(100);
        QVERIFY(practice->follower().waiting());
        inputs.play("keyboard", {0x90, 60, 100});
        QTRY_VERIFY_WITH_TIMEOUT(!practice->follower().waiting(), 2000);
        inputs.play("keyboard", {0x80, 60, 0, 0x80, 62, 0});
        practice->close();
    }

    // A MIDI key struck and let go at once, before the window looks, still plays.
    void aMidiKeyStruckAndLetGoAtOncePlays()
    {
        ScriptedMidiInputs inputs;
        WindowHarness h(Edition::main(), &inputs);
        h.load();
        playAlong(h, write(QStringLiteral("quick.mid"), waitingPiece()));
        auto* practice = h.window->findChild<PracticeWindow*>();
        QVERIFY(practice);
        QTRY_VERIFY_WITH_TIMEOUT(practice->follower().waiting(), 5000);
        inputs.play("keyboard", {0x90, 60, 100, 0x80, 60, 0});
        QTRY_VERIFY_WITH_TIMEOUT(!practice->follower().waiting(), 2000);
        practice->close();
    }

    // The main window going with the play-along window open lets the
    // accompaniment's sounding note go through its port.
    void closingTheMainWindowLetsTheAccompanimentGo()
    {
        WindowHarness h;
        h.load();
        playAlong(h, write(QStringLiteral("going.mid"), waitingPiece()));
        auto* practice = h.window->findChild<PracticeWindow*>();
        QVERIFY(practice);
        QTRY_VERIFY_WITH_TIMEOUT(practice->follower().waiting(), 5000);
        QVERIFY(sentMessage(h.midi, noteOn(1, 45, 90)));
        QVERIFY(!sentMessage(h.midi, noteOff(1, 45)));
        h.window.reset();
        QVERIFY(sentMessage(h.midi, noteOff(1, 45)));
    }

    // The keys play on channel 0; a piece's channel 0 is moved to a free
    // channel, so its program does not become the keys' instrument.
    void thePiecesChannelZeroLeavesTheKeysAlone()
    {
        const Bytes accompaniment = {0x00, 0xC0, 40, 0x00, 0x90, 45, 90, 0x60, 0x80, 45, 0, 0x00, 0xFF, 0x2F, 0x00};
        const Bytes player = {0x60, 0x91, 60, 100, 0x60, 0x81, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
        WindowHarness h;
        h.load();
        h.midi.clear();
        playAlong(h, write(QStringLiteral("zero.mid"), smfFile(1, 96, {accompaniment, player})));
        auto* practice = h.window->findChild<PracticeWindow*>();
        QVERIFY(practice);
        QTRY_VERIFY_WITH_TIMEOUT(sentMessage(h.midi, noteOn(2, 45, 90)), 5000);
        QVERIFY(sentMessage(h.midi, 0x28C2));
        QVERIFY(std::none_of(h.midi.sent.begin(), h.midi.sent.end(),
                             [](const auto& s) { return (s.message & 0xFFu) == 0xC0u; }));
        practice->close();
    }

    void demoSongOpensWithAPart()
    {
        WindowHarness h;
        h.load();
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        QAction* demo = menuAction(menu.get(), QStringLiteral("Play along with the demo song"));
        QVERIFY(demo);
        demo->trigger();
        auto* practice = h.window->findChild<PracticeWindow*>();
        QVERIFY(practice);
        QVERIFY(!practice->follower().playerNotes().empty());
        QVERIFY(h.boxes.shown.empty());
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
