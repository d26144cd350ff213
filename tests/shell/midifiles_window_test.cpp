// MIDI files from the main window: the take of a scripted session saved and
// read back, a recording exported from the list's context menu, and context
// menus only where no key, pad or control is.
#include "../midifile/smfread.h"
#include "instrumentpicking.h"
#include "midifile/recordingexport.h"
#include "panelactions.h"
#include "shell/picturebox.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>

#include <map>
#include <memory>

using namespace zembrak;
using namespace zembrak::test;

namespace {

QAction* action(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

void keyboard(WindowHarness& h, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key).toLower()));
    QApplication::sendEvent(h.window.get(), &event);
}

void rightClickMenu(QWidget* target, QPoint pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
}

QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

class MidiFilesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The takes' disk refuses a write (here their folder goes away under
    // the window): the title says once that what is played is in memory
    // only, and again once it is safe on disk.
    void titleSaysWhenTakesAreInMemoryOnlyAndWhenSafeAgain()
    {
        WindowHarness h;
        h.window->take().setClock([&h] { return h.time.nowMs; });
        h.load();
        h.time.advance(40'000);
        auto note = [&](int key) {
            keyboard(h, QEvent::KeyPress, key);
            h.time.advance(200);
            keyboard(h, QEvent::KeyRelease, key);
            h.window->take().sync();
        };
        const QString inMemory = QStringLiteral("kept in memory only until there is room on disk");
        note(Qt::Key_Z);
        QCoreApplication::processEvents();
        QVERIFY(!h.window->windowTitle().contains(inMemory));

        const QString folder = QString::fromStdString(h.folders.takesFolder());
        QVERIFY(QDir(folder).removeRecursively());
        note(Qt::Key_X);
        QTRY_VERIFY(h.window->windowTitle().contains(inMemory));

        QVERIFY(QDir().mkpath(folder));
        h.time.advance(35'000);
        note(Qt::Key_C);  // a new take, written in the folder back again
        QTRY_VERIFY(h.window->windowTitle().contains(QStringLiteral("safe on disk again")));
        QVERIFY(!h.window->windowTitle().contains(inMemory));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.take")}).size(), 1);
    }

    // Chord on the keyboard held, mouse notes, a pad and an instrument
    // pick: saved, every note-on has its note-off, every message lies within
    // 1 ms of the scripted clock, and channels 0 and 9 have a track each.
    void takeOfAScriptedSessionReadsBack()
    {
        WindowHarness h;
        h.window->take().setClock([&h] { return h.time.nowMs; });
        h.load();
        std::string saved = h.folders.recordingsFolder() + "take.mid";
        std::string suggested;
        h.window->askSavePath = [&](const std::string&, const std::string& path) {
            suggested = path;
            return saved;
        };
        h.time.advance(40'000);  // the greeting lies well before the take

        // What the session sends, with the time each message should have
        // in the file, counted from the first.
        const std::int64_t start = h.time.nowMs;
        keyboard(h, QEvent::KeyPress, Qt::Key_Z);  // C3, E3, G3 held
        h.time.advance(10);
        keyboard(h, QEvent::KeyPress, Qt::Key_C);
        h.time.advance(7);
        keyboard(h, QEvent::KeyPress, Qt::Key_B);
        h.time.advance(480);
        QWidget* key = h.window->CommandKey.at(81);  // Q, with the mouse, any button
        const QPoint low(key->width() / 2, key->height() - 4);
        QTest::mousePress(key, Qt::LeftButton, {}, low);
        h.time.advance(250);
        QTest::mouseRelease(key, Qt::LeftButton, {}, low);
        h.time.advance(125);
        QTest::mousePress(key, Qt::RightButton, {}, low);
        h.time.advance(125);
        QTest::mouseRelease(key, Qt::RightButton, {}, low);
        h.time.advance(333);
        clickPad(h, 38);
        h.time.advance(1000);
        pickInstrument(h, 40);  // violin
        h.time.advance(2);
        keyboard(h, QEvent::KeyRelease, Qt::Key_Z);
        keyboard(h, QEvent::KeyRelease, Qt::Key_C);
        h.time.advance(301);
        QTest::mousePress(key, Qt::LeftButton, {}, low);  // held when saving
        h.time.advance(444);
        keyboard(h, QEvent::KeyRelease, Qt::Key_B);
        h.time.advance(56);

        QMenu* menu = h.window->backgroundMenu();
        QAction* save = action(menu, QStringLiteral("Save what I played as MIDI file…"));
        QVERIFY(save);
        save->trigger();
        delete menu;
        QTest::mouseRelease(key, Qt::LeftButton, {}, low);
        QVERIFY(h.boxes.shown.empty());
        QVERIFY(QString::fromStdString(suggested).endsWith(QStringLiteral(".mid")));
        QCOMPARE(suggested.rfind(h.folders.recordingsFolder(), 0), std::size_t{0});

        const SmfFile file = readSmf(fileBytes(saved));
        QCOMPARE(file.format, 1);
        QCOMPARE(file.division, 960);
        QCOMPARE(file.trackCount, 3);  // tempo, channel 0, channel 9

        struct Expected {
            std::int64_t ms;
            int status, data1, data2;
        };
        const std::int64_t end = h.time.nowMs - start;
        const std::vector<Expected> channel0 = {
            {0, 0x90, 48, 127},        {10, 0x90, 52, 127},      {17, 0x90, 55, 127},
            {497, 0x90, 65, 127},      {747, 0x80, 65, 0},       {872, 0x90, 65, 127},
            {997, 0x80, 65, 0},
            {2330, 0xB0, 0, 0},        {2330, 0xB0, 32, 0},      {2330, 0xC0, 40, 0},
            {2332, 0x80, 48, 0},       {2332, 0x80, 52, 0},      {2633, 0x90, 65, 127},
            {3077, 0x80, 55, 0},       {end, 0x80, 65, 64},
        };
        const std::vector<Expected> channel9 = {{1330, 0x99, 38, 127}, {end, 0x89, 38, 64}};
        std::map<int, std::vector<SmfEvent>> byTrack;
        for (const SmfEvent& e : file.events)
            if (e.status < 0xF0)
                byTrack[e.track].push_back(e);
        QCOMPARE(byTrack.size(), std::size_t{2});
        for (const auto& [track, expected] : {std::pair{1, channel0}, std::pair{2, channel9}}) {
            const auto& events = byTrack[track];
            QCOMPARE(events.size(), expected.size());
            for (std::size_t i = 0; i < events.size(); ++i) {
                const SmfEvent& e = events[i];
                QVERIFY2(std::abs(msOfTick(e.tick) - static_cast<double>(expected[i].ms)) <= 1.0,
                         qPrintable(QStringLiteral("track %1 event %2 at %3 ms, not %4")
                                        .arg(track).arg(i).arg(msOfTick(e.tick)).arg(expected[i].ms)));
                QCOMPARE(int(e.status), expected[i].status);
                QCOMPARE(int(e.data[0]), expected[i].data1);
                if (e.data.size() > 1)
                    QCOMPARE(int(e.data[1]), expected[i].data2);
            }
        }
        // Every note-on paired with a later note-off of its note.
        for (const auto& [track, events] : byTrack) {
            std::map<int, int> open;
            for (const SmfEvent& e : events) {
                const int key = (e.status & 0x0F) * 128 + e.data[0];
                if ((e.status & 0xF0) == 0x90 && e.data[1] > 0)
                    QVERIFY(open[key]++ == 0);
                else if ((e.status & 0xF0) == 0x80 || (e.status & 0xF0) == 0x90)
                    QVERIFY(open[key]-- == 1);
            }
            for (const auto& [note, count] : open)
                QCOMPARE(count, 0);
        }
    }

    // Three notes, a long pause, an instrument chosen: what was played is
    // still what "Save what I played" saves, and every take is in the
    // menu with its start and length, the one being played marked.
    void aPauseAndAnInstrumentLoseNothing()
    {
        WindowHarness h;
        h.window->take().setClock([&h] { return h.time.nowMs; });
        h.load();
        std::string saved;
        h.window->askSavePath = [&](const std::string&, const std::string&) { return saved; };
        for (const int key : {Qt::Key_Z, Qt::Key_X, Qt::Key_C}) {
            keyboard(h, QEvent::KeyPress, key);
            h.time.advance(200);
            keyboard(h, QEvent::KeyRelease, key);
        }
        h.time.advance(35'000);
        pickInstrument(h, 40);
        h.time.advance(1000);

        saved = h.folders.recordingsFolder() + "first.mid";
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        action(menu.get(), QStringLiteral("Save what I played as MIDI file…"))->trigger();
        QVERIFY(h.boxes.shown.empty());
        auto noteOns = [](const std::string& path) { return noteOnCount(fileBytes(path)); };
        QCOMPARE(noteOns(saved), 3);
        // Kept on disk as it was played.
        h.window->take().sync();
        QCOMPARE(QDir(QString::fromStdString(h.folders.takesFolder())).entryList({QStringLiteral("*.take")}).size(), 1);

        keyboard(h, QEvent::KeyPress, Qt::Key_V);  // a new take, with the violin
        h.time.advance(300);
        keyboard(h, QEvent::KeyRelease, Qt::Key_V);
        menu.reset(h.window->backgroundMenu());
        auto* takes = menu->findChild<QMenu*>(QStringLiteral("takesMenu"));
        QVERIFY(takes);
        QCOMPARE(takes->actions().size(), 2);
        QVERIFY(takes->actions()[0]->text().endsWith(QStringLiteral(", 2 s (playing now)")));
        QVERIFY(takes->actions()[1]->text().startsWith(QStringLiteral("Today ")));
        QVERIFY(takes->actions()[1]->text().endsWith(QStringLiteral(", 3 s")));
        saved = h.folders.recordingsFolder() + "second.mid";
        takes->actions()[1]->trigger();
        QCOMPARE(noteOns(saved), 3);
        saved = h.folders.recordingsFolder() + "newest.mid";
        takes->actions()[0]->trigger();
        QCOMPARE(noteOns(saved), 1);
        bool violin = false;
        for (const SmfEvent& e : readSmf(fileBytes(saved)).events)
            violin = violin || (e.status == 0xC0 && e.tick == 0 && e.data[0] == 40);
        QVERIFY(violin);
    }

    // The newest take rendered to WAV through the menu: a whole file that
    // sounds; a name that is neither .flac nor .wav is refused with a reason.
    void takeSavedAsAudio()
    {
        WindowHarness h;
        h.window->take().setClock([&h] { return h.time.nowMs; });
        h.load();
        for (const int key : {Qt::Key_Z, Qt::Key_C}) {
            keyboard(h, QEvent::KeyPress, key);
            h.time.advance(300);
            keyboard(h, QEvent::KeyRelease, key);
        }
        std::string saved = h.folders.recordingsFolder() + "take.wav";
        std::string suggested;
        h.window->askSavePath = [&](const std::string&, const std::string& path) {
            suggested = path;
            return saved;
        };
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        action(menu.get(), QStringLiteral("Save what I played as audio…"))->trigger();
        QVERIFY(h.boxes.shown.empty());
        QVERIFY(QString::fromStdString(suggested).endsWith(QStringLiteral(".flac")));
        const std::vector<std::uint8_t> wav = fileBytes(saved);
        QVERIFY(wav.size() > 44 + 48000 * 2 * 3);  // over a second of 24-bit stereo
        QCOMPARE(std::string(wav.begin(), wav.begin() + 4), std::string("RIFF"));
        int loudest = 0;
        for (std::size_t i = 44; i + 3 <= wav.size(); i += 3) {
            const int sample = static_cast<std::int32_t>(wav[i] << 8 | wav[i + 1] << 16 | wav[i + 2] << 24) >> 8;
            loudest = std::max(loudest, std::abs(sample));
        }
        QVERIFY2(loudest > (1 << 23) / 100, qPrintable(QString::number(loudest)));  // louder than -40 dBFS

        saved = h.folders.recordingsFolder() + "take.mp3";
        h.window->saveTakeAsAudio();
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].text, std::string("Cannot Create Audio File"));
        QVERIFY(!QFile::exists(QString::fromStdString(saved)));
    }

    void nothingPlayedSaysSoAndWritesNothing()
    {
        WindowHarness h;
        h.load();
        bool asked = false;
        h.window->askSavePath = [&](const std::string&, const std::string&) {
            asked = true;
            return std::string();
        };
        h.window->saveTakeAsMidi();
        QVERIFY(!asked);
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].text, std::string("Nothing Played Yet"));
    }

    // Beside the recording as <name>.mid, with the instrument and loudness
    // chosen now; asked before an existing file is replaced; elsewhere only
    // when the user asks for another place.
    void recordingExportedFromTheListMenu()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "Song.REC", referenceRecording);
        openPanel(h);
        QCOMPARE(listed(h), QStringList{QStringLiteral("Song.REC")});
        pickInstrument(h, 40);
        h.window->velocity() = 90;

        QMenu* menu = h.window->recordingsMenu(0);
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("Export as MIDI file…"), QStringLiteral("Export as MIDI file to…"),
                                     QStringLiteral("Export as audio file…"),
                                     QStringLiteral("Save what I played as MIDI file…"),
                                     QStringLiteral("Save a take as MIDI file"),
                                     QStringLiteral("Save what I played as audio…")}));
        action(menu, QStringLiteral("Export as MIDI file…"))->trigger();
        QVERIFY(h.boxes.shown.empty());
        const std::string folder = h.folders.recordingsFolder();
        const auto expected = exportRecording(folder + "Song.REC", 40, 90);
        QVERIFY(expected.ok());
        QCOMPARE(fileBytes(folder + "Song.mid"), expected.bytes);

        // Again: asked first; No leaves the file as it is, Yes replaces it.
        writeRecording(h, "Song.mid", "mine");
        h.boxes.answers = {MessageAnswer::No};
        action(menu, QStringLiteral("Export as MIDI file…"))->trigger();
        QCOMPARE(h.boxes.shown.back().text, std::string("Overwrite Existing File?"));
        QCOMPARE(readRecording(h, "Song.mid"), std::string("mine"));
        h.boxes.answers = {MessageAnswer::Yes};
        action(menu, QStringLiteral("Export as MIDI file…"))->trigger();
        QCOMPARE(fileBytes(folder + "Song.mid"), expected.bytes);

        // Another place, or none when the dialog is cancelled.
        const std::string elsewhere = h.dir.path().toStdString() + "/tmp/other.mid";
        std::string suggested;
        std::string answer = elsewhere;
        h.window->askSavePath = [&](const std::string&, const std::string& path) {
            suggested = path;
            return answer;
        };
        const std::size_t boxes = h.boxes.shown.size();
        action(menu, QStringLiteral("Export as MIDI file to…"))->trigger();
        QCOMPARE(suggested, folder + "Song.mid");
        QCOMPARE(fileBytes(elsewhere), expected.bytes);
        answer.clear();
        QFile::remove(QString::fromStdString(elsewhere));
        action(menu, QStringLiteral("Export as MIDI file to…"))->trigger();
        QVERIFY(!QFile::exists(QString::fromStdString(elsewhere)));
        QCOMPARE(h.boxes.shown.size(), boxes);

        // The recording gone since the list was read: said, nothing written.
        QFile::remove(QString::fromStdString(folder + "Song.REC"));
        QFile::remove(QString::fromStdString(folder + "Song.mid"));
        action(menu, QStringLiteral("Export as MIDI file…"))->trigger();
        QCOMPARE(h.boxes.shown.back().text, std::string("Cannot Export \"Song.REC\""));
        QVERIFY(!recordingExists(h, "Song.mid"));
        delete menu;

        // Off an entry, there is nothing to export.
        menu = h.window->recordingsMenu(-1);
        QVERIFY(!action(menu, QStringLiteral("Export as MIDI file…"))->isEnabled());
        QVERIFY(action(menu, QStringLiteral("Save what I played as MIDI file…"))->isEnabled());
        delete menu;
    }

    // A right click on a key plays it and opens no menu; on the background
    // and on the recordings list a menu opens.
    void menusOnlyWhereNoKeyOrControlIs()
    {
        WindowHarness h;
        h.load();
        writeRecording(h, "a.rec", referenceRecording);
        openPanel(h);

        QWidget* key = h.window->CommandKey.at(90);
        const QPoint low(key->width() / 2, key->height() - 4);
        QTest::mousePress(key, Qt::RightButton, {}, low);
        rightClickMenu(key, low);
        QVERIFY(!openMenu());
        QTest::mouseRelease(key, Qt::RightButton, {}, low);
        QCOMPARE(h.midi.sent.size(), std::size_t{2});
        QCOMPARE(h.midi.sent[0].message, noteOn(0, 48, 127));
        QCOMPARE(h.midi.sent[1].message, noteOff(0, 48));
        rightClickMenu(h.window->ImageDrum.at(38), QPoint(2, 2));
        QVERIFY(!openMenu());

        // A point of the window where only the background picture is.
        QPoint background(-1, -1);
        for (int y = 0; y < h.window->height() && background.x() < 0; y += 3)
            for (int x = 0; x < h.window->width() && background.x() < 0; x += 3)
                if (h.window->childAt(x, y) == h.window->Picture2)
                    background = QPoint(x, y);
        QVERIFY(background.x() >= 0);
        rightClickMenu(h.window->Picture2, h.window->Picture2->mapFrom(h.window.get(), background));
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("backgroundMenu"));
        menu->close();
        QCoreApplication::processEvents();

        auto* list = h.window->File1;
        rightClickMenu(list->viewport(), list->visualItemRect(list->item(0)).center());
        menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("recordingsMenu"));
        QVERIFY(action(menu, QStringLiteral("Export as MIDI file…"))->isEnabled());
        menu->close();
    }
};

QTEST_MAIN(MidiFilesWindowTest)
#include "midifiles_window_test.moc"
