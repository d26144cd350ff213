// The main window on a real X server (Xvfb of its own), on Qt's xcb
// platform: for each keyboard layout set with setxkbmap, the keys pressed by
// keycode through XTest, as a physical keyboard sends them, play notes 48 to
// 83 in order. The MIDI output is the recording double, so the messages seen
// are exactly those the window's real key handlers send. Exits with 77
// (skipped) and the reason where no X server can be started.

#include "keyboardlayouts.h"
#include "play/keytables.h"
#include "shell/pianokeybutton.h"
#include "windowfixture.h"
#include "xtestkeyboard.h"

#include "doubles/childprocess.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QtTest>

#include <poll.h>

#include <cstdio>
#include <memory>

using namespace zembrak;
using namespace zembrak::test;

namespace {

using Messages = std::vector<std::uint32_t>;

constexpr int skipped = 77;
constexpr unsigned shiftKeycode = 50;
constexpr unsigned altGrKeycode = 108;  // right Alt: AltGr where the layout has a third level
constexpr unsigned numLockKeycode = 77;

std::string g_display;

// An X server of the test's own; the display number comes back through
// -displayfd, so it never takes one that another server uses.
class Xvfb {
public:
    bool start(std::string& why)
    {
        const std::string path = ChildProcess::find("Xvfb");
        if (path.empty()) {
            why = "Xvfb is not installed (package xvfb)";
            return false;
        }
        if (!m_process.start({path, "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"}, "")) {
            why = "Xvfb could not be started";
            return false;
        }
        std::string number;
        pollfd fd{m_process.readFd(), POLLIN, 0};
        while (::poll(&fd, 1, 15000) > 0) {
            char c = 0;
            if (::read(fd.fd, &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        if (number.empty()) {
            why = "Xvfb did not report a display";
            return false;
        }
        display = ":" + number;
        return true;
    }

    std::string display;

private:
    ChildProcess m_process;
};

// Runs a program to its end; its exit status, or -1.
int run(const std::vector<std::string>& args)
{
    ChildProcess child;
    if (!child.start(args, "/dev/null"))
        return -1;
    while (!child.exited())
        ::usleep(10000);
    return WIFEXITED(child.status()) ? WEXITSTATUS(child.status()) : -1;
}

bool setLayout(const char* setxkbmapArgs)
{
    std::vector<std::string> args{ChildProcess::find("setxkbmap"), "-display", g_display};
    const QStringList words = QString::fromLatin1(setxkbmapArgs).split(' ');
    for (const auto& w : words)
        args.push_back(w.toStdString());
    return run(args) == 0;
}

// The key presses that reach the window from the X server. The window
// passes a copy on to the control with the focus, which passes it on to
// its parents: one event is seen several times, with one time stamp.
struct SeenKey {
    int key;
    QString text;
    unsigned scanCode;
    quint64 timestamp;
};
class KeyWatcher : public QObject {
public:
    std::vector<SeenKey> presses;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (presses.empty() || presses.back().timestamp != key->timestamp()
                || presses.back().scanCode != key->nativeScanCode())
                presses.push_back({key->key(), key->text(), key->nativeScanCode(), key->timestamp()});
        }
        return QObject::eventFilter(watched, event);
    }
};

Messages allPianoNotes()
{
    Messages expected;
    for (int i = 0; i < 36; ++i) {
        expected.push_back(noteOn(0, 48 + i, 127));
        expected.push_back(noteOff(0, 48 + i));
    }
    return expected;
}

QString describe(const Messages& messages)
{
    QStringList parts;
    for (auto m : messages)
        parts << QStringLiteral("%1%2:%3")
                     .arg((m & 0xF0) == 0x90 ? "on" : "off")
                     .arg(m & 0x0F)
                     .arg((m >> 8) & 0x7F);
    return parts.join(' ');
}

} // namespace

class XServerKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    XTestKeyboard keyboard;
    KeyWatcher watcher;

    void tap(unsigned keycode)
    {
        keyboard.key(keycode, true);
        keyboard.key(keycode, false);
    }

    // Waits until the window has handled what the X server sent.
    bool waitForMessages(std::size_t count)
    {
        keyboard.flush();
        return QTest::qWaitFor([&] { return h->midi.delivered().size() >= count; }, 20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(keyboard.open(g_display), keyboard.error().c_str());
        h = std::make_unique<WindowHarness>();
        h->load();
        h->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h->window.get()));
        qApp->installEventFilter(&watcher);
    }

    void init()
    {
        QVERIFY(QTest::qWaitFor([&] { return h->window->isActiveWindow(); }, 5000));
        h->midi.clear();
        watcher.presses.clear();
    }

    void everyLayoutPlaysByPlace_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("level");  // 0 plain, 1 Shift, 2 AltGr
        for (int l = 0; l < int(keyboardLayouts().size()); ++l) {
            const QString name = QString::fromLatin1(keyboardLayouts()[std::size_t(l)].name);
            QTest::newRow(qPrintable(name)) << l << 0;
            QTest::newRow(qPrintable(name + " with Shift")) << l << 1;
            QTest::newRow(qPrintable(name + " with AltGr")) << l << 2;
        }
    }
    void everyLayoutPlaysByPlace()
    {
        QFETCH(int, layout);
        QFETCH(int, level);
        const auto& table = keyboardLayouts()[std::size_t(layout)];
        QVERIFY2(setLayout(table.setxkbmap), table.setxkbmap);
        const unsigned modifier = level == 1 ? shiftKeycode : level == 2 ? altGrKeycode : 0;
        if (modifier)
            keyboard.key(modifier, true);
        for (const auto& pos : table.piano)
            tap(pos.xkbKeycode);
        if (modifier)
            keyboard.key(modifier, false);
        QVERIFY2(waitForMessages(72), qPrintable(describe(h->midi.delivered())));
        QCoreApplication::processEvents();
        const Messages sent = h->midi.delivered();
        QVERIFY2(sent == allPianoNotes(), qPrintable(describe(sent)));

        // The layout was in force: each key gave the key and text that the
        // table of layouts says, with its keycode as the native scan code.
        // (The table lists AltGr characters for a few keys only.)
        if (level == 2)
            return;
        std::vector<SeenKey> piano;
        for (const auto& seen : watcher.presses)
            if (seen.scanCode != modifier)
                piano.push_back(seen);
        QCOMPARE(piano.size(), table.piano.size());
        for (std::size_t i = 0; i < piano.size(); ++i) {
            const auto& pos = table.piano[i];
            const KeyCap& cap = level == 1 ? pos.shifted : pos.plain;
            const QString where = QStringLiteral("position %1, keycode %2").arg(i).arg(table.piano[i].xkbKeycode);
            QVERIFY2(piano[i].scanCode == table.piano[i].xkbKeycode, qPrintable(where));
            QVERIFY2(piano[i].key == cap.key,
                     qPrintable(where + QStringLiteral(": key 0x%1").arg(piano[i].key, 0, 16)));
            QVERIFY2(piano[i].text == QString::fromUtf16(cap.text), qPrintable(where + ": text " + piano[i].text));
        }
    }

    // Labels read from the server's layout: switched with setxkbmap, the
    // keys show the new layout's characters within a second; a dead key
    // shows its name.
    void labelsFollowTheLayout()
    {
        PlayOptions labels;
        labels.labels = PlayOptions::Labels::ComputerKeys;
        h->window->setOptions(labels);
        for (const auto& table : keyboardLayouts()) {
            QVERIFY2(setLayout(table.setxkbmap), table.setxkbmap);
            QElapsedTimer switched;
            switched.start();
            const auto shown = [&](QString* wrong = nullptr) {
                for (std::size_t i = 0; i < table.piano.size(); ++i) {
                    const QString text = QString::fromUtf16(table.piano[i].plain.text);
                    const QString label = h->window->CommandKey.at(pianoKeyCodes[i])->label();
                    const QString capital = text.toUpper().size() == 1 ? text.toUpper() : text;
                    const bool right = text.isEmpty() ? label.size() > 1 : label == capital;
                    if (!right) {
                        if (wrong)
                            *wrong = QStringLiteral("%1 key %2: %3").arg(QLatin1String(table.name)).arg(i).arg(label);
                        return false;
                    }
                }
                return true;
            };
            QVERIFY(QTest::qWaitFor([&] { return shown(); }, 3000));
            QString wrong;
            QVERIFY2(shown(&wrong), qPrintable(wrong));
            QVERIFY2(switched.elapsed() < 1000, qPrintable(QString::number(switched.elapsed())));
        }
        h->window->setOptions(PlayOptions{});
    }

    void keypadWithAndWithoutNumLock()
    {
        QVERIFY(setLayout("us"));
        Messages expected;
        for (bool numLock : {true, false}) {
            keyboard.setNumLock(numLock);
            for (const auto& pad : keypadKeys()) {
                tap(pad.xkbKeycode);
                if (numLock || pad.numLockOn.key == pad.numLockOff.key) {
                    expected.push_back(noteOn(9, pad.drumNote, 127));
                    expected.push_back(noteOff(9, pad.drumNote));
                }
            }
        }
        QVERIFY2(waitForMessages(expected.size()), qPrintable(describe(h->midi.delivered())));
        // Keys that send nothing may still be on their way: a last drum
        // closes the run.
        tap(keypadKeys()[0].xkbKeycode);
        expected.push_back(noteOn(9, keypadKeys()[0].drumNote, 127));
        expected.push_back(noteOff(9, keypadKeys()[0].drumNote));
        QVERIFY(waitForMessages(expected.size()));
        QCOMPARE(h->midi.delivered(), expected);
    }

    // Shift or Num Lock changing while a key is held: the release still
    // ends the note its press started.
    void releaseMatchesItsPress()
    {
        QVERIFY(setLayout("de"));
        keyboard.key(59, true);  // ','
        keyboard.key(shiftKeycode, true);
        keyboard.key(59, false);  // released as ';'
        keyboard.key(shiftKeycode, false);
        keyboard.setNumLock(true);
        keyboard.key(88, true);  // keypad 2
        keyboard.setNumLock(false);
        keyboard.key(88, false);  // released as Down
        tap(52);  // a last note closes the run
        QVERIFY(waitForMessages(6));
        QCOMPARE(h->midi.delivered(), (Messages{noteOn(0, 60, 127), noteOff(0, 60), noteOn(9, 36, 127),
                                                noteOff(9, 36), noteOn(0, 48, 127), noteOff(0, 48)}));
    }

    void cleanupTestCase()
    {
        qApp->removeEventFilter(&watcher);
        h.reset();
    }
};

int main(int argc, char** argv)
{
#if defined(__SANITIZE_ADDRESS__)
    // libxkbcommon-x11, which Qt's xcb platform uses to read the keymap,
    // hands strndup an atom name without a terminating NUL: AddressSanitizer's
    // strict string checks stop the process inside that system library.
    std::printf("SKIP: not run under AddressSanitizer (libxkbcommon-x11 trips its strict string checks)\n");
    return skipped;
#endif
    std::string why;
    Xvfb server;
    if (!server.start(why)) {
        std::printf("SKIP: %s\n", why.c_str());
        return skipped;
    }
    if (ChildProcess::find("setxkbmap").empty()) {
        std::printf("SKIP: setxkbmap is not installed (package x11-xkb-utils)\n");
        return skipped;
    }
    g_display = server.display;
    qputenv("DISPLAY", QByteArray::fromStdString(g_display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    QApplication app(argc, argv);
    XServerKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "xserver_keys_test.moc"
