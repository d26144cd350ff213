// A player's options through the window's real events: the settings file
// written, read back and a broken one ignored; key labels as a table over
// keyboard layouts; sustain on Space; transpose; touch velocity; zoom.
#include "keyboardlayouts.h"
#include "panelactions.h"
#include "play/keytables.h"
#include "shell/imagewidget.h"
#include "shell/keylabels.h"
#include "shell/options.h"
#include "shell/pianokeybutton.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <map>
#include <tuple>

using namespace zembrak;
using namespace zembrak::test;

namespace {

using Messages = std::vector<std::uint32_t>;

constexpr std::uint32_t sustain(bool down)
{
    return 0xB0u | (64u << 8) | ((down ? 127u : 0u) << 16);
}

// The layout as the X server would give it: the plain character of each
// piano place, and a name for a dead key (which types none).
class TableKeyCaps : public KeyCaps {
public:
    explicit TableKeyCaps(const KeyboardLayout& layout) { use(layout); }
    void use(const KeyboardLayout& layout)
    {
        m_caps.clear();
        for (const KeyPosition& p : layout.piano) {
            const QString text = QString::fromUtf16(p.plain.text);
            m_caps[p.xkbKeycode] = text.isEmpty() ? QStringLiteral("dead key") : text;
        }
        m_changed = true;
    }
    QString capAt(unsigned keycode) override
    {
        const auto it = m_caps.find(keycode);
        return it == m_caps.end() ? QString() : it->second;
    }
    bool refresh() override
    {
        const bool changed = m_changed;
        m_changed = false;
        return changed;
    }

private:
    std::map<unsigned, QString> m_caps;
    bool m_changed = false;
};

void choose(WindowHarness& h, const QString& caption)
{
    std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
    QAction* a = menuAction(menu.get(), caption);
    QVERIFY2(a, qPrintable(caption));
    QVERIFY2(a->isEnabled(), qPrintable(caption));
    a->trigger();
}

void sendKey(FrmPiano& w, QEvent::Type type, int key, unsigned keycode = 0, const QString& text = {},
             bool autoRepeat = false)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QKeyEvent event(type, key, Qt::NoModifier, keycode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

// A click on a key at a height from its top (0) to its bottom (1).
void clickKeyAt(WindowHarness& h, int code, double depth)
{
    QWidget* key = h.window->CommandKey.at(code);
    const int y = std::clamp(static_cast<int>(depth * key->height()), 0, key->height() - 1);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(key->width() / 2, y));
}

int velocityOfFirstNoteOn(const Messages& messages)
{
    for (auto m : messages)
        if ((m & 0xF0) == 0x90)
            return static_cast<int>((m >> 16) & 0x7F);
    return -1;
}

struct StoreFile {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/config/Zembrak/Zembrak.ini"); }
    void write(const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path()).path());
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void everyOptionIsOffByDefault()
    {
        StoreFile file;
        OptionsStore store(file.path());
        QCOMPARE(store.load(), PlayOptions{});
        WindowHarness h(Edition::main(), nullptr, &store);
        h.load();
        QCOMPARE(h.window->windowTitle(), QStringLiteral(" Zembrak"));
        for (const auto& [code, key] : h.window->CommandKey)
            QCOMPARE(key->label(), QString());
        QVERIFY(!QFile::exists(file.path()));  // nothing written until chosen
    }

    void optionsChosenInTheMenuAreWrittenAndReadBack()
    {
        StoreFile file;
        OptionsStore store(file.path());
        {
            WindowHarness h(Edition::main(), nullptr, &store);
            h.load();
            choose(h, QStringLiteral("Note names"));
            choose(h, QStringLiteral("Sustain pedal on Space"));
            choose(h, QStringLiteral("Up an octave"));
            choose(h, QStringLiteral("Down a semitone"));
            choose(h, QStringLiteral("Touch: mouse loud at the front of a key, soft at the back"));
            choose(h, QStringLiteral("200 %"));
        }
        PlayOptions expected;
        expected.labels = PlayOptions::Labels::NoteNames;
        expected.sustainOnSpace = true;
        expected.transpose = 11;
        expected.touch = true;
        expected.zoomPercent = 200;
        QCOMPARE(OptionsStore(file.path()).load(), expected);

        // A new run starts with them: the title, the labels, the menu's checks.
        WindowHarness again(Edition::main(), nullptr, &store);
        again.load();
        QCOMPARE(again.window->windowTitle(), QStringLiteral(" Zembrak (transposed +11)"));
        // The Z key plays 48 + 11 now, and its label says so.
        QCOMPARE(again.window->CommandKey.at(90)->label(), QStringLiteral("B3"));
        std::unique_ptr<QMenu> menu(again.window->backgroundMenu());
        QVERIFY(menuAction(menu.get(), QStringLiteral("Sustain pedal on Space"))->isChecked());
        QVERIFY(menuAction(menu.get(), QStringLiteral("200 %"))->isChecked());
        QVERIFY(menuAction(menu.get(), QStringLiteral("Transpose (+11)")));

        // Other groups of the same file (the sound's) are left alone.
        QSettings other(file.path(), QSettings::IniFormat);
        other.setValue(QStringLiteral("sound/reverb"), true);
        other.sync();
        choose(again, QStringLiteral("No transpose"));
        QSettings after(file.path(), QSettings::IniFormat);
        QCOMPARE(after.value(QStringLiteral("sound/reverb")).toBool(), true);
        QCOMPARE(after.value(QStringLiteral("play/transpose")).toInt(), 0);
    }

    void aBrokenFileGivesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("folder");
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[\x01=\n\x80", 10) << false;
        QTest::newRow("values out of range") << QByteArray("[play]\ntranspose=99\nzoom=175\n") << false;
        QTest::newRow("values of the wrong kind")
            << QByteArray("[play]\nkeyLabels=sideways\nsustainOnSpace=maybe\ntouch=2\ntranspose=up\n") << false;
        QTest::newRow("a folder where the file should be") << QByteArray() << true;
    }

    void aBrokenFileGivesTheDefaults()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, folder);
        StoreFile file;
        if (folder)
            QDir().mkpath(file.path());
        else
            file.write(bytes);
        OptionsStore store(file.path());
        QCOMPARE(store.load(), PlayOptions{});
        WindowHarness h(Edition::main(), nullptr, &store);
        h.load();
        QCOMPARE(h.window->windowTitle(), QStringLiteral(" Zembrak"));
        QTest::keyClick(h.window.get(), Qt::Key_Z);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
    }

    // The bounds of a saved transpose: the menu reaches ±24, which must
    // come back at the next start; one more is refused.
    void aSavedTransposeIsReadWithinItsBounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("shortcuts");
        QTest::newRow("24") << QByteArray("[play]\ntranspose=24\n") << 24 << false;
        QTest::newRow("-24") << QByteArray("[play]\ntranspose=-24\n") << -24 << false;
        QTest::newRow("25") << QByteArray("[play]\ntranspose=25\n") << 0 << false;
        QTest::newRow("-25") << QByteArray("[play]\ntranspose=-25\n") << 0 << false;
        QTest::newRow("shortcuts on") << QByteArray("[play]\nshortcutsWhilePlaying=true\n") << 0 << true;
        QTest::newRow("shortcuts garbled") << QByteArray("[play]\nshortcutsWhilePlaying=2\n") << 0 << false;
    }

    void aSavedTransposeIsReadWithinItsBounds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, transpose);
        QFETCH(bool, shortcuts);
        StoreFile file;
        file.write(bytes);
        const PlayOptions loaded = OptionsStore(file.path()).load();
        QCOMPARE(loaded.transpose, transpose);
        QCOMPARE(loaded.shortcutsWhilePlaying, shortcuts);
    }

    // Labels and sound through the same places: on every layout, the key
    // that types a label's character plays the note of the key it labels.
    void computerKeyLabelsFollowTheLayout()
    {
        WindowHarness h;
        h.load();
        PlayOptions o;
        o.labels = PlayOptions::Labels::ComputerKeys;
        h.window->setOptions(o);
        auto caps = std::make_unique<TableKeyCaps>(keyboardLayouts()[0]);
        TableKeyCaps* table = caps.get();
        h.window->setKeyCaps(std::move(caps));
        for (const KeyboardLayout& layout : keyboardLayouts()) {
            table->use(layout);
            h.window->refreshKeyLabels();
            for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i) {
                const KeyPosition& place = layout.piano[i];
                const QString text = QString::fromUtf16(place.plain.text);
                // Capitals as printed on keys, but ß stays ß.
                const QString expected = text.isEmpty()        ? QStringLiteral("dead key")
                    : text.toUpper().size() == 1 ? text.toUpper()
                                                 : text;
                PianoKeyButton* key = h.window->CommandKey.at(pianoKeyCodes[i]);
                QVERIFY2(key->label() == expected,
                         qPrintable(QStringLiteral("%1 key %2: %3, not %4")
                                        .arg(QLatin1String(layout.name))
                                        .arg(i)
                                        .arg(key->label(), expected)));
                h.midi.clear();
                sendKey(*h.window, QEvent::KeyPress, place.plain.key, place.xkbKeycode, text);
                sendKey(*h.window, QEvent::KeyRelease, place.plain.key, place.xkbKeycode, text);
                QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48 + static_cast<int>(i), 127),
                                                       noteOff(0, 48 + static_cast<int>(i))}));
            }
        }
        // The keypad's drums are labelled with their keypad keys.
        QCOMPARE(h.window->ImageDrum.at(40)->label(), QStringLiteral("3"));
        QCOMPARE(h.window->ImageDrum.at(42)->label(), QStringLiteral("5"));
        QCOMPARE(h.window->ImageDrum.at(49)->label(), QStringLiteral("/"));
        QCOMPARE(h.window->ImageDrum.at(38)->label(), QString());  // no key plays it
    }

    void noteNamesMarkEveryC()
    {
        WindowHarness h;
        h.load();
        PlayOptions o;
        o.labels = PlayOptions::Labels::NoteNames;
        h.window->setOptions(o);
        const std::pair<std::size_t, const char*> cases[] = {{0, "C3"}, {1, "C#3"}, {11, "B3"},
                                                             {12, "C4"}, {24, "C5"}, {35, "B5"}};
        for (const auto& [index, name] : cases)
            QCOMPARE(h.window->CommandKey.at(pianoKeyCodes[index])->label(), QString::fromLatin1(name));
        // Off again: no labels.
        h.window->setOptions(PlayOptions{});
        QCOMPARE(h.window->CommandKey.at(90)->label(), QString());
    }

    // A label never covers the key's colour: pressed, the key's face is
    // still mostly the pressed colour, and the label still shows.
    void aLabelLeavesThePressColour()
    {
        WindowHarness h;
        h.load();
        PianoKeyButton* key = h.window->CommandKey.at(90);
        const QColor pressed(255, 0, 0);
        key->setInputColour(pressed);
        const QImage bare = key->grab().toImage();
        PlayOptions o;
        o.labels = PlayOptions::Labels::NoteNames;
        h.window->setOptions(o);
        const QImage face = key->grab().toImage();
        QCOMPARE(face.size(), bare.size());
        int red = 0;
        int text = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                red += face.pixelColor(x, y) == pressed;
                text += face.pixel(x, y) != bare.pixel(x, y);
            }
        QVERIFY2(red > face.width() * face.height() / 2, qPrintable(QString::number(red)));
        QVERIFY2(text > 5, qPrintable(QString::number(text)));
    }

    void spaceHoldsTheSustainPedal()
    {
        WindowHarness h;
        h.load();
        // Off: Space sends nothing, as always.
        QTest::keyClick(h.window.get(), Qt::Key_Space);
        QCOMPARE(h.midi.delivered(), Messages{});

        PlayOptions o;
        o.sustainOnSpace = true;
        h.window->setOptions(o);
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Space, 65, QStringLiteral(" "));
        // X11's auto-repeat: release and press pairs, both marked.
        sendKey(*h.window, QEvent::KeyRelease, Qt::Key_Space, 65, QStringLiteral(" "), true);
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Space, 65, QStringLiteral(" "), true);
        QTest::keyClick(h.window.get(), Qt::Key_Z);
        sendKey(*h.window, QEvent::KeyRelease, Qt::Key_Space, 65, QStringLiteral(" "));
        QCOMPARE(h.midi.delivered(),
                 (Messages{sustain(true), noteOn(0, 48, 127), noteOff(0, 48), sustain(false)}));

        // Released when the window loses the activation...
        h.midi.clear();
        h.window->activateWindow();
        QApplication::setActiveWindow(h.window.get());
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Space, 65, QStringLiteral(" "));
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QCoreApplication::processEvents();
        QCOMPARE(h.midi.delivered(), (Messages{sustain(true), sustain(false)}));

        // ...and when the option is turned off while it is held.
        h.midi.clear();
        QApplication::setActiveWindow(h.window.get());
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Space, 65, QStringLiteral(" "));
        choose(h, QStringLiteral("Sustain pedal on Space"));
        QVERIFY(!h.window->options().sustainOnSpace);
        QCOMPARE(h.midi.delivered(), (Messages{sustain(true), sustain(false)}));
        sendKey(*h.window, QEvent::KeyRelease, Qt::Key_Space, 65, QStringLiteral(" "));
        QCOMPARE(h.midi.delivered().size(), std::size_t(2));
    }

    // The output changed while Space holds the pedal: the old device hears
    // the pedal let up before it closes, or it would sustain the notes let
    // go at the close for ever.
    void thePedalHeldThroughADeviceChangeIsLetUpOnTheOldDevice()
    {
        WindowHarness h;
        h.midi.names = {"Zembrak Synthesizer", "USB MIDI Cable"};
        h.load();
        PlayOptions o;
        o.sustainOnSpace = true;
        h.window->setOptions(o);
        h.midi.clear();
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Space, 65, QStringLiteral(" "));
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Z, 52, QStringLiteral("z"));
        const MidiHandle old = h.window->port().hMidiOut;
        h.window->mnuDevice_Click(2);
        Messages onOld;
        for (const auto& sent : h.midi.sent)
            if (sent.handle == old && sent.toOpenHandle)
                onOld.push_back(sent.message);
        QCOMPARE(onOld, (Messages{sustain(true), noteOn(0, 48, 127), noteOff(0, 48), sustain(false)}));
        sendKey(*h.window, QEvent::KeyRelease, Qt::Key_Space, 65, QStringLiteral(" "));
    }

    void spaceTypesInTheNameField()
    {
        WindowHarness h;
        h.load();
        PlayOptions o;
        o.sustainOnSpace = true;
        h.window->setOptions(o);
        openPanel(h);
        h.window->Text1->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(h.window->Text1, QStringLiteral("a b"));
        QCOMPARE(h.window->Text1->text(), QStringLiteral("a b"));
        QCOMPARE(h.midi.delivered(), Messages{});
    }

    void transposeMovesKeysAndMouseAndRecordsWhatSounded()
    {
        WindowHarness h;
        h.load();
        choose(h, QStringLiteral("Up an octave"));
        QCOMPARE(h.window->windowTitle(), QStringLiteral(" Zembrak (transposed +12)"));
        // A computer key (Z, by its place) and a mouse click.
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Z, 52, QStringLiteral("z"));
        QCOMPARE(QApplication::focusWidget(), h.window->CommandKey.at(90));  // the key played shows
        sendKey(*h.window, QEvent::KeyRelease, Qt::Key_Z, 52, QStringLiteral("z"));
        clickKey(h, 83);  // S, C#3
        QCOMPARE(h.midi.delivered(),
                 (Messages{noteOn(0, 60, 127), noteOff(0, 60), noteOn(0, 61, 127), noteOff(0, 61)}));

        // Recorded: the key that plays the sounded note (C4 is the comma
        // key); a note beyond the 36 keys is left out of the recording.
        openPanel(h);
        startRecording(h, QStringLiteral("up"));
        clickKey(h, 90);
        clickKey(h, 219);  // B5 + 12: no key plays it
        clickStop(h);
        const std::string rec = readRecording(h, "up.rec");
        QVERIFY2(rec.find(" 188 \r\n") != std::string::npos, rec.c_str());
        QVERIFY2(rec.find(" 219 \r\n") == std::string::npos, rec.c_str());

        // Played back, the recording sounds as it was heard, untransposed.
        h.midi.clear();
        clickEntry(h, QStringLiteral("up.rec"));
        clickPlay(h);
        QVERIFY(velocityOfFirstNoteOn(h.midi.delivered()) > 0);
        QCOMPARE(h.midi.delivered().front(), noteOn(0, 60, 127));

        // A note held while the transpose changes ends the note it started.
        h.midi.clear();
        sendKey(*h.window, QEvent::KeyPress, Qt::Key_Z, 52, QStringLiteral("z"));
        choose(h, QStringLiteral("No transpose"));
        sendKey(*h.window, QEvent::KeyRelease, Qt::Key_Z, 52, QStringLiteral("z"));
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 60, 127), noteOff(0, 60)}));
        QCOMPARE(h.window->windowTitle(), QStringLiteral(" Zembrak"));
    }

    void transposeStopsAtTwoOctaves()
    {
        WindowHarness h;
        h.load();
        choose(h, QStringLiteral("Down an octave"));
        choose(h, QStringLiteral("Down an octave"));
        QCOMPARE(h.window->options().transpose, -24);
        std::unique_ptr<QMenu> menu(h.window->backgroundMenu());
        QVERIFY(!menuAction(menu.get(), QStringLiteral("Down a semitone"))->isEnabled());
        QVERIFY(menuAction(menu.get(), QStringLiteral("Up a semitone"))->isEnabled());
        QTest::keyClick(h.window.get(), Qt::Key_Z);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 24, 127), noteOff(0, 24)}));
    }

    void touchTakesTheVelocityFromWhereTheKeyIsStruck()
    {
        WindowHarness h;
        h.load();
        clickKeyAt(h, 90, 0.05);
        QCOMPARE(velocityOfFirstNoteOn(h.midi.delivered()), 127);  // the slider's
        choose(h, QStringLiteral("Touch: mouse loud at the front of a key, soft at the back"));
        const std::tuple<int, double, int, int> cases[] = {
            {90, 1.0, 120, 127},  // white key, front edge: loud
            {90, 0.0, 1, 8},      // white key, back edge: soft
            {90, 0.5, 55, 72},
            {83, 1.0, 120, 127},  // black key
            {83, 0.0, 1, 8},
        };
        for (const auto& [code, depth, low, high] : cases) {
            h.midi.clear();
            clickKeyAt(h, code, depth);
            const int v = velocityOfFirstNoteOn(h.midi.delivered());
            QVERIFY2(v >= low && v <= high, qPrintable(QStringLiteral("%1 at %2: %3").arg(code).arg(depth).arg(v)));
        }
        // The computer keys and the slider are left alone.
        h.midi.clear();
        QTest::keyClick(h.window.get(), Qt::Key_Z);
        QCOMPARE(h.midi.delivered(), (Messages{noteOn(0, 48, 127), noteOff(0, 48)}));
    }

    void zoomIsQtsScaleFactorAtStart()
    {
        qunsetenv("QT_SCALE_FACTOR");
        PlayOptions o;
        applyZoomAtStart(o);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        o.zoomPercent = 300;
        applyZoomAtStart(o);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("3"));
        // A desktop's own factor is kept and multiplied.
        qputenv("QT_SCALE_FACTOR", "2");
        o.zoomPercent = 150;
        const ScaleFactorBefore desktops = applyZoomAtStart(o);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("3"));
        // Once the application is made, the desktop's factor is back.
        desktops.restore();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        qunsetenv("QT_SCALE_FACTOR");
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
