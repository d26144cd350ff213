// Randomised walk over the whole key path of the main window: keyboard keys
// pressed and released under changing modifiers, Num Lock and layouts, X11
// auto-repeat, mouse presses on the on-screen keys, the name field taking and
// giving back the focus, the window losing and regaining the activation, and
// a recording playing meanwhile. Whatever happens, once every key is let go
// and playback has ended, each piano note-on has had its note-off and no
// note-off came without a note-on.
//
// Replay a run with ZEMBRAK_KEYPATH_SEED=<seed> (and ZEMBRAK_KEYPATH_EVENTS=<n>).

#include "keyboardlayouts.h"
#include "play/keytables.h"
#include "panelactions.h"
#include "shell/pianokeybutton.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// Keys outside the piano: the ISO key beside the left Shift, space, Tab,
// Escape, F1 and an arrow. Their Qt key is the same on every layout here,
// except the ISO key, which Shift turns from '<' into '>'.
struct OtherKey {
    unsigned keycode;
    KeyCap plain;
    KeyCap shifted;
};
const std::array<OtherKey, 6> otherKeys{{
    {94, {Qt::Key_Less, u"<"}, {Qt::Key_Greater, u">"}},
    {65, {Qt::Key_Space, u" "}, {Qt::Key_Space, u" "}},
    {23, {Qt::Key_Tab, u"\t"}, {Qt::Key_Backtab, u""}},
    {9, {Qt::Key_Escape, u"\x1b"}, {Qt::Key_Escape, u"\x1b"}},
    {67, {Qt::Key_F1, u""}, {Qt::Key_F1, u""}},
    {113, {Qt::Key_Left, u""}, {Qt::Key_Left, u""}},
}};

constexpr unsigned shiftKeycode = 50;
constexpr unsigned altGrKeycode = 108;
constexpr unsigned capsLockKeycode = 66;
constexpr unsigned numLockKeycode = 77;

// A recording of key and drum records, short waits.
const std::string takeRecording = " .05 \r\n90\r\n .3 \r\n .05 \r\n188\r\n .2 \r\n .1 \r\n*38\r\n"
                                  " .05 \r\n81\r\n .4 \r\n .02 \r\n90\r\n .1 \r\n .05 \r\n219\r\n .25 \r\n";

class KeyPathWalk {
public:
    KeyPathWalk(WindowHarness& h, std::uint32_t seed) : m_h(h), m_rng(seed), m_seed(seed) {}

    // Runs `events` random actions, then lets go of everything. Returns an
    // empty string when every note paired, or what went wrong.
    std::string run(int events)
    {
        m_h.pump.onPump = [this](int) {
            // The player pumps after each record: the user acts meanwhile.
            const unsigned n = pick(4);
            for (unsigned i = 0; i < n && m_done < m_events; ++i)
                step(false);
        };
        m_events = events;
        while (m_done < m_events && m_fault.empty())
            step(true);
        m_h.pump.onPump = nullptr;
        finish();
        return m_fault;
    }

private:
    unsigned pick(unsigned n) { return static_cast<unsigned>(m_rng() % n); }

    void note(const std::string& what)
    {
        std::ostringstream line;
        line << '#' << m_done << ' ' << what;
        m_log.push_back(line.str());
        if (m_log.size() > 40)
            m_log.pop_front();
    }

    Qt::KeyboardModifiers modifiers(bool keypad) const
    {
        Qt::KeyboardModifiers mods;
        if (m_shift)
            mods |= Qt::ShiftModifier;
        if (m_altGr)
            mods |= Qt::GroupSwitchModifier;
        if (keypad)
            mods |= Qt::KeypadModifier;
        return mods;
    }

    // What the current layout and modifiers make of a physical key.
    KeyCap capOf(unsigned keycode, bool& keypad) const
    {
        keypad = false;
        for (const auto& pos : keyboardLayouts()[m_layout].piano) {
            if (pos.xkbKeycode != keycode)
                continue;
            KeyCap cap = m_altGr && pos.altGr.key ? pos.altGr : m_shift ? pos.shifted : pos.plain;
            if (m_capsLock && pos.plain.key == pos.shifted.key && !m_altGr)
                cap = m_shift ? pos.plain : pos.shifted;  // Caps Lock swaps the letters' case
            return cap;
        }
        for (const auto& pad : keypadKeys())
            if (pad.xkbKeycode == keycode) {
                keypad = true;
                return m_numLock ? pad.numLockOn : pad.numLockOff;
            }
        for (const auto& other : otherKeys)
            if (other.keycode == keycode)
                return m_shift ? other.shifted : other.plain;
        switch (keycode) {
        case shiftKeycode: return {Qt::Key_Shift, u""};
        case altGrKeycode: return {Qt::Key_AltGr, u""};
        case capsLockKeycode: return {Qt::Key_CapsLock, u""};
        case numLockKeycode: return {Qt::Key_NumLock, u""};
        default: return {};
        }
    }

    // A key event as Qt's xcb platform delivers it, to the widget with the
    // focus. Keys typed while another window is active never reach ours.
    void sendKey(QEvent::Type type, unsigned keycode, bool autoRepeat)
    {
        if (!m_active)
            return;
        bool keypad = false;
        const KeyCap cap = capOf(keycode, keypad);
        QKeyEvent event(type, cap.key, modifiers(keypad), keycode, 0, 0, QString::fromUtf16(cap.text), autoRepeat);
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != m_h.window.get())
            target = m_h.window.get();
        QApplication::sendEvent(target, &event);
    }

    void pressKey(unsigned keycode)
    {
        if (m_down.count(keycode)) {
            // Held: X11 repeats it as a release and press pair.
            note("repeat " + std::to_string(keycode));
            sendKey(QEvent::KeyRelease, keycode, true);
            sendKey(QEvent::KeyPress, keycode, true);
            return;
        }
        note("press " + std::to_string(keycode));
        m_down.insert(keycode);
        sendKey(QEvent::KeyPress, keycode, false);
    }

    void releaseKey(unsigned keycode)
    {
        note("release " + std::to_string(keycode));
        m_down.erase(keycode);
        sendKey(QEvent::KeyRelease, keycode, false);
    }

    void toggleHeldModifier(unsigned keycode, bool& held)
    {
        if (held) {
            releaseKey(keycode);
            held = false;
        } else {
            pressKey(keycode);
            held = true;
        }
    }

    void tapLock(unsigned keycode, bool& lock)
    {
        pressKey(keycode);
        lock = !lock;
        releaseKey(keycode);
    }

    unsigned anyKey()
    {
        const unsigned group = pick(10);
        if (group < 6)
            return keyboardLayouts()[m_layout].piano[pick(36)].xkbKeycode;
        if (group < 8)
            return keypadKeys()[pick(12)].xkbKeycode;
        return otherKeys[pick(static_cast<unsigned>(otherKeys.size()))].keycode;
    }

    void activate(bool active)
    {
        if (active == m_active)
            return;
        note(active ? "activate" : "deactivate");
        m_active = active;
        QApplication::setActiveWindow(active ? static_cast<QWidget*>(m_h.window.get()) : &m_other);
        QCoreApplication::processEvents();
    }

    void mouse(bool press)
    {
        if (press) {
            if (!m_active)
                activate(true);  // a click brings the window to the front
            const int code = pianoKeyCodes[pick(36)];
            QWidget* key = m_h.window->CommandKey.at(code);
            note("mouse down " + std::to_string(code));
            m_mouseKey = key;
            QTest::mousePress(key, pick(2) ? Qt::LeftButton : Qt::RightButton, {},
                              QPoint(key->width() / 2, key->height() - 4));
        } else {
            note("mouse up");
            QWidget* key = m_mouseKey;
            m_mouseKey = nullptr;
            QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(key->width() / 2, key->height() - 4));
        }
    }

    // Keys held now, not counting Shift and AltGr.
    std::size_t keysHeld() const
    {
        return m_down.size() - m_down.count(shiftKeycode) - m_down.count(altGrKeycode);
    }

    void releaseAnyKey()
    {
        if (m_down.empty())
            return;
        auto it = m_down.begin();
        std::advance(it, pick(static_cast<unsigned>(m_down.size())));
        const unsigned keycode = *it;
        if (keycode == shiftKeycode)
            m_shift = false;
        if (keycode == altGrKeycode)
            m_altGr = false;
        releaseKey(keycode);
    }

    void step(bool topLevel)
    {
        ++m_done;
        const unsigned action = pick(100);
        if (action < 30) {
            // A hand holds a few keys at most.
            if (keysHeld() < 4)
                pressKey(anyKey());
            else
                releaseAnyKey();
        } else if (action < 60) {
            releaseAnyKey();
        } else if (action < 67) {
            toggleHeldModifier(shiftKeycode, m_shift);
        } else if (action < 70) {
            toggleHeldModifier(altGrKeycode, m_altGr);
        } else if (action < 72) {
            tapLock(capsLockKeycode, m_capsLock);
        } else if (action < 76) {
            tapLock(numLockKeycode, m_numLock);
        } else if (action < 79) {
            m_layout = pick(static_cast<unsigned>(keyboardLayouts().size()));
            note(std::string("layout ") + keyboardLayouts()[m_layout].name);
        } else if (action < 86) {
            mouse(m_mouseKey == nullptr);
        } else if (action < 88) {
            note("focus name field");
            m_h.window->Text1->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
        } else if (action < 92) {
            note("focus a key");
            m_h.window->CommandKey.at(pianoKeyCodes[pick(36)])->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
        } else if (action < 94) {
            activate(false);
        } else if (action < 97) {
            // The user comes back to the window soon.
            if (!m_active)
                activate(true);
        } else if (topLevel && m_mouseKey == nullptr) {
            note("play the recording");
            if (!m_active)
                activate(true);
            clickPlay(m_h);
            note("playback ended");
        }
        if (m_fault.empty())
            check();
        if (m_fault.empty() && quiet())
            checkSilent("with no key and no mouse button held");
    }

    // No key held but modifiers, no mouse button held: nothing may sound.
    // (The player holds its keys only between two pumps.)
    bool quiet() const
    {
        if (m_mouseKey)
            return false;
        for (unsigned keycode : m_down)
            if (keycode != shiftKeycode && keycode != altGrKeycode)
                return false;
        return true;
    }

    void checkSilent(const std::string& when)
    {
        for (unsigned n = 0; n < 128; ++n)
            if (m_sounding[n])
                return fail("note " + std::to_string(n) + " still sounds " + when);
        const auto& engine = m_h.window->engine();
        for (int code = 0; code < 256; ++code)
            if (engine.keySounding[static_cast<std::size_t>(code)])
                return fail("key code " + std::to_string(code) + " still sounds " + when);
    }

    // Lets go of every key and the mouse, with the window active.
    void finish()
    {
        if (!m_fault.empty())
            return;
        if (m_mouseKey)
            mouse(false);
        if (!m_active)
            activate(true);
        m_h.window->CommandSetfocus->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        while (!m_down.empty()) {
            const unsigned keycode = *m_down.begin();
            if (keycode == shiftKeycode)
                m_shift = false;
            if (keycode == altGrKeycode)
                m_altGr = false;
            releaseKey(keycode);
        }
        check();
        if (m_fault.empty())
            checkSilent("after everything was let go");
    }

    // Walks the messages sent since the last check.
    void check()
    {
        const auto messages = m_h.midi.delivered();
        for (; m_checked < messages.size(); ++m_checked) {
            const std::uint32_t m = messages[m_checked];
            const unsigned status = m & 0xFF;
            const unsigned noteNumber = (m >> 8) & 0x7F;
            const unsigned velocity = (m >> 16) & 0x7F;
            if (status == 0x90 && velocity > 0) {
                if (m_sounding[noteNumber])
                    return fail("note " + std::to_string(noteNumber) + " started again while sounding");
                m_sounding[noteNumber] = true;
            } else if (status == 0x80) {
                if (!m_sounding[noteNumber])
                    return fail("note-off for note " + std::to_string(noteNumber) + " that was not sounding");
                m_sounding[noteNumber] = false;
            }
        }
    }

    void fail(const std::string& what)
    {
        std::ostringstream out;
        out << "seed " << m_seed << ", after event " << m_done << ": " << what << "\nlast events:";
        for (const auto& line : m_log)
            out << "\n  " << line;
        m_fault = out.str();
    }

    WindowHarness& m_h;
    std::mt19937 m_rng;
    std::uint32_t m_seed;
    QWidget m_other;
    int m_events = 0;
    int m_done = 0;
    std::string m_fault;
    std::deque<std::string> m_log;
    std::size_t m_checked = 0;
    std::array<bool, 128> m_sounding{};

    std::set<unsigned> m_down;  // physical keys held
    unsigned m_layout = 0;
    bool m_shift = false;
    bool m_altGr = false;
    bool m_capsLock = false;
    bool m_numLock = true;
    bool m_active = true;
    QWidget* m_mouseKey = nullptr;
};

std::uint32_t envNumber(const char* name, std::uint32_t fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const auto n = value.toUInt(&ok);
    return ok ? n : fallback;
}

} // namespace

class KeyPathRandomTest : public QObject {
    Q_OBJECT

private slots:
    void everyNoteOnMeetsItsNoteOff_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        if (qEnvironmentVariableIsSet("ZEMBRAK_KEYPATH_SEED")) {
            const std::uint32_t seed = envNumber("ZEMBRAK_KEYPATH_SEED", 0);
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
            return;
        }
        for (std::uint32_t seed : {20261212u, 7u, 4242u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void everyNoteOnMeetsItsNoteOff()
    {
        QFETCH(std::uint32_t, seed);
        WindowHarness h;
        h.load();
        h.window->activateWindow();
        QApplication::setActiveWindow(h.window.get());
        writeRecording(h, "take.rec", takeRecording);
        openPanel(h);
        clickEntry(h, QStringLiteral("take.rec"));
        h.midi.clear();

        KeyPathWalk walk(h, seed);
        const std::string fault = walk.run(static_cast<int>(envNumber("ZEMBRAK_KEYPATH_EVENTS", 2500)));
        QVERIFY2(fault.empty(), fault.c_str());
        // The walk did play: many notes went out.
        QVERIFY(h.midi.delivered().size() > 100);
    }
};

QTEST_MAIN(KeyPathRandomTest)
#include "keypath_random_test.moc"
