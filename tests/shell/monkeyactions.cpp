// The monkey: plays the real main window hard, in random order and fast, the
// way a child or a live performer would, for as long as asked, and checks as
// it goes that nothing sticks, nothing is lost and nothing hangs.
//
//   zembrak_monkey [--seconds N | --actions N] [--seed N] [--synth] [--trace]
//
// User actions (from the seed): computer keys pressed, held, repeated and
// released, with and without Shift, Ctrl, Alt and Num Lock; mouse buttons
// pressed and released on piano keys, pads and the volume slider; the
// instrument window (clicks and arrow keys), the device menu, the panel
// toggle, names typed and picked, record / stop / play / loop / delete with
// every question answered at random, the about window, and the window
// losing and regaining the activation. The window is driven as the window
// system would: key events go to the focus of the active window, a held
// mouse button keeps every mouse event on the widget it went down on, a
// modal window blocks the others, a click outside a pop-up menu closes it.
//
// Checked all along: every MIDI message well formed; no note-on over a
// sounding note; no external port closed with a note sounding; no message
// box the program has no reason to show; the event loop answers (a watchdog
// timer never later than the longest blocking wait plus 100 ms). At every
// quiet point (everything released, nothing playing): no channel-0 note
// sounds; every recording file consists of whole lines and records; the last
// finished recording holds the events played into it and plays them back;
// and, after warm-up, the heap grows by less than 1 MiB per 10,000 actions.
//
// A run depends on its seed alone: time is virtual for the recordings (the
// sleeps of playback are real), and the actions come one per pass of the
// event loop, so "--seed S --actions N" replays a run up to action N.
#include "heapinuse.h"
#include "instrumentpicking.h"
#include "monkeyfiles.h"
#include "monkeyparts.h"

#include "audio/fluidsynthengine.h"
#include "midi/externalmidiports.h"
#include "midi/systemmidioutput.h"
#include "play/keytables.h"
#include "recorder/player.h"
#include "recorder/recordingname.h"
#include "recorder/recordnumber.h"
#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/picturebox.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

using namespace zembrak;
using namespace zembrak::monkey;
using zembrak::test::heapInUse;

namespace {

long peakRssKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// ---- The keyboard, as an X server reports it (keycodes are evdev + 8).

struct PhysicalKey {
    unsigned xcode;
    int key;         // Qt key without Shift (with Num Lock on the keypad)
    int shiftedKey;  // with Shift (on the keypad: with Num Lock off)
    char text;       // 0: none
    char shiftedText;
    bool keypad = false;
};

enum Modifier { NotModifier, ShiftKey, ControlKey, AltKey, NumLockKey };

struct KeyEntry {
    PhysicalKey key;
    Modifier modifier = NotModifier;
};

std::vector<KeyEntry> keyboard()
{
    std::vector<KeyEntry> keys;
    auto letter = [&](char c, unsigned evdev) {
        keys.push_back({{evdev + 8, Qt::Key_A + (c - 'a'), Qt::Key_A + (c - 'a'), c, char(c - 'a' + 'A')}});
    };
    const std::pair<char, unsigned> letters[] = {
        {'q', 16}, {'w', 17}, {'e', 18}, {'r', 19}, {'t', 20}, {'y', 21}, {'u', 22}, {'i', 23}, {'o', 24},
        {'p', 25}, {'a', 30}, {'s', 31}, {'d', 32}, {'f', 33}, {'g', 34}, {'h', 35}, {'j', 36}, {'k', 37},
        {'l', 38}, {'z', 44}, {'x', 45}, {'c', 46}, {'v', 47}, {'b', 48}, {'n', 49}, {'m', 50}};
    for (const auto& [c, evdev] : letters)
        letter(c, evdev);
    const int shiftedDigits[] = {Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign,
                                 Qt::Key_Dollar,     Qt::Key_Percent,     Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                 Qt::Key_Asterisk,   Qt::Key_ParenLeft};
    const char shiftedDigitText[] = ")!@#$%^&*(";
    for (int d = 0; d <= 9; ++d)
        keys.push_back({{unsigned(d == 0 ? 11 : d + 1) + 8, Qt::Key_0 + d, shiftedDigits[d], char('0' + d),
                         shiftedDigitText[d]}});
    keys.push_back({{51 + 8, Qt::Key_Comma, Qt::Key_Less, ',', '<'}});
    keys.push_back({{52 + 8, Qt::Key_Period, Qt::Key_Greater, '.', '>'}});
    keys.push_back({{39 + 8, Qt::Key_Semicolon, Qt::Key_Colon, ';', ':'}});
    keys.push_back({{53 + 8, Qt::Key_Slash, Qt::Key_Question, '/', '?'}});
    keys.push_back({{12 + 8, Qt::Key_Minus, Qt::Key_Underscore, '-', '_'}});
    keys.push_back({{26 + 8, Qt::Key_BracketLeft, Qt::Key_BraceLeft, '[', '{'}});
    keys.push_back({{27 + 8, Qt::Key_BracketRight, Qt::Key_BraceRight, ']', '}'}});
    keys.push_back({{40 + 8, Qt::Key_Apostrophe, Qt::Key_QuoteDbl, '\'', '"'}});
    keys.push_back({{57 + 8, Qt::Key_Space, Qt::Key_Space, ' ', ' '}});
    keys.push_back({{1 + 8, Qt::Key_Escape, Qt::Key_Escape, 0, 0}});
    keys.push_back({{103 + 8, Qt::Key_Up, Qt::Key_Up, 0, 0}});
    keys.push_back({{108 + 8, Qt::Key_Down, Qt::Key_Down, 0, 0}});
    keys.push_back({{105 + 8, Qt::Key_Left, Qt::Key_Left, 0, 0}});
    keys.push_back({{106 + 8, Qt::Key_Right, Qt::Key_Right, 0, 0}});
    keys.push_back({{15 + 8, Qt::Key_Tab, Qt::Key_Backtab, '\t', 0}});
    keys.push_back({{14 + 8, Qt::Key_Backspace, Qt::Key_Backspace, '\b', '\b'}});
    // The keypad: with Num Lock, digits and operators; without, cursor keys.
    const std::pair<unsigned, std::pair<int, int>> pad[] = {
        {98, {Qt::Key_Slash, Qt::Key_Slash}},  {55, {Qt::Key_Asterisk, Qt::Key_Asterisk}},
        {74, {Qt::Key_Minus, Qt::Key_Minus}},  {71, {Qt::Key_7, Qt::Key_Home}},
        {72, {Qt::Key_8, Qt::Key_Up}},         {73, {Qt::Key_9, Qt::Key_PageUp}},
        {75, {Qt::Key_4, Qt::Key_Left}},       {76, {Qt::Key_5, Qt::Key_Clear}},
        {77, {Qt::Key_6, Qt::Key_Right}},      {79, {Qt::Key_1, Qt::Key_End}},
        {80, {Qt::Key_2, Qt::Key_Down}},       {81, {Qt::Key_3, Qt::Key_PageDown}},
        {82, {Qt::Key_0, Qt::Key_Insert}},     {83, {Qt::Key_Period, Qt::Key_Delete}},
        {78, {Qt::Key_Plus, Qt::Key_Plus}},    {96, {Qt::Key_Enter, Qt::Key_Enter}}};
    for (const auto& [evdev, qt] : pad) {
        const int on = qt.first;
        const char text = on >= Qt::Key_0 && on <= Qt::Key_9 ? char('0' + (on - Qt::Key_0))
            : on == Qt::Key_Slash ? '/' : on == Qt::Key_Asterisk ? '*' : on == Qt::Key_Minus ? '-'
            : on == Qt::Key_Plus ? '+' : on == Qt::Key_Period ? '.' : 0;
        const bool operatorKey = qt.first == qt.second;
        keys.push_back({{evdev + 8, qt.first, qt.second, text, operatorKey ? text : char(0), true}});
    }
    keys.push_back({{42 + 8, Qt::Key_Shift, Qt::Key_Shift, 0, 0}, ShiftKey});
    keys.push_back({{29 + 8, Qt::Key_Control, Qt::Key_Control, 0, 0}, ControlKey});
    keys.push_back({{56 + 8, Qt::Key_Alt, Qt::Key_Alt, 0, 0}, AltKey});
    keys.push_back({{69 + 8, Qt::Key_NumLock, Qt::Key_NumLock, 0, 0}, NumLockKey});
    return keys;
}

// Names a user types; a few cannot name a file, a few differ only in case.
const char* const kNames[] = {"song", "Song.REC", "take 2", "x.rec", "loop", "drums", "a.rec.txt", "z",
                              "q1",   "b/c",      "Take 2", "ab",    ".rec", "mix.Rec"};

class NoPorts : public ExternalMidiPorts {
public:
    std::vector<std::string> list() override { return {}; }
    std::unique_ptr<ExternalMidiConnection> open(std::size_t, std::string& error) override
    {
        error = "none";
        return nullptr;
    }
};

struct Options {
    std::uint64_t seed = 0;
    double seconds = 0;
    long actions = 0;
    bool synth = false;
    bool trace = false;
};

class Monkey : public QObject {
public:
    Monkey(const Options& options, MidiOutput* inner)
        : m_options(options), m_random(options.seed), m_clock(startTime(options.seed)), m_pump(m_clock),
          m_boxes(m_random), m_output(inner), m_folders(m_dir.path().toStdString() + "/"), m_keys(keyboard())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(m_dir.path()).mkpath(QStringLiteral("recordings"));
        m_output.trace = options.trace;
        m_pump.trace = options.trace;
        m_output.onFault = [this](const std::string& what) { violation(what); };
        m_boxes.onUnknown = [this](const std::string& what) { violation("unexpected message box: " + what); };
        m_window = std::make_unique<FrmPiano>(
            Services{m_output, m_boxes, m_clock, m_pump, m_folders,
                     [this] { violation("the program ended itself"); }, nullptr},
            Edition::main(), m_folders.tempFolder());
        m_elsewhere.setWindowTitle(QStringLiteral("another program"));
        m_elsewhere.resize(200, 100);
    }

    int run()
    {
        std::printf("monkey: seed %llu%s\n", static_cast<unsigned long long>(m_options.seed),
                    m_options.synth ? " (built-in synthesiser, file driver)" : "");
        std::fflush(stdout);
        m_window->Form_Load();
        if (!m_window->loaded())
            violation("the main window did not load");
        activate(m_window.get());
        m_elsewhere.show();
        activate(m_window.get());
        QCoreApplication::processEvents();
        m_pump.forgetStretches();

        m_watchdog.setTimerType(Qt::PreciseTimer);
        m_watchdog.setInterval(kWatchdogMs);
        QObject::connect(&m_watchdog, &QTimer::timeout, this, [this] { watchdogTick(); });
        m_elapsed.start();
        m_lastTick = m_elapsed.nsecsElapsed();
        m_lastRunQueueWait = runQueueWaitNs();
        m_watchdog.start();
        schedule();
        QCoreApplication::exec();
        return 0;
    }

private:
    static constexpr int kWatchdogMs = 10;
    static constexpr long kQuietEvery = 400;
    static constexpr qint64 kStuckNs = 60'000'000'000;

    static double startTime(std::uint64_t seed)
    {
        // One run in four starts half a minute before midnight.
        std::mt19937_64 r(seed ^ 0x9E3779B97F4A7C15ull);
        return r() % 4 == 0 ? 86400.0 - 30.0 : 36000.0 + double(r() % 30000);
    }

    // ---------------------------------------------------------------- checks

    [[noreturn]] void violation(const std::string& what)
    {
        std::printf("VIOLATION at action %ld: %s\n", m_actions, what.c_str());
        std::printf("replay: zembrak_monkey --seed %llu --actions %ld%s --trace\n",
                    static_cast<unsigned long long>(m_options.seed), m_actions, m_options.synth ? " --synth" : "");
        std::fflush(stdout);
        std::_Exit(1);
    }

    // Nanoseconds this thread has spent ready to run but waiting for a CPU:
    // on a loaded machine the watchdog is late for reasons of the machine's,
    // and that time is not held against the program.
    static long long runQueueWaitNs()
    {
        long long running = 0, waiting = 0;
        if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
            if (std::fscanf(f, "%lld %lld", &running, &waiting) != 2)
                waiting = 0;
            std::fclose(f);
        }
        return waiting;
    }

    void watchdogTick()
    {
        const qint64 now = m_elapsed.nsecsElapsed();
        const long long waited = runQueueWaitNs();
        const double lateMs = double(now - m_lastTick) / 1e6 - kWatchdogMs;
        const double programLateMs = lateMs - double(waited - m_lastRunQueueWait) / 1e6;
        m_lastTick = now;
        m_lastRunQueueWait = waited;
        m_worstLateMs = std::max(m_worstLateMs, lateMs);
        m_worstProgramLateMs = std::max(m_worstProgramLateMs, programLateMs);
        // The loop answers, yet nothing can be done: a window or a wait that
        // never ends, or the driver stuck on its own rules.
        if (!m_done && now - m_lastActionNs > kStuckNs)
            violation("no action could be taken for " + std::to_string((now - m_lastActionNs) / 1'000'000'000)
                      + " s (steps nested " + std::to_string(m_depth) + " deep, event pumps "
                      + std::to_string(m_pump.depth) + ")");
        const double allowed = m_pump.longestStretchMs() + 100.0;
        if (programLateMs > allowed)
            violation("the event loop did not answer for " + std::to_string(int(programLateMs)) + " ms (allowed "
                      + std::to_string(int(allowed)) + " ms; " + std::to_string(int(lateMs - programLateMs))
                      + " ms more waiting for a CPU)");
    }

    // ---------------------------------------------------------------- the window system

    FrmPiano& w() { return *m_window; }

    void activate(QWidget* window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }

    static bool onScreen(QWidget* widget)
    {
        if (!widget || !widget->isVisible())
            return false;
        QWidget* top = widget->window();
        const QPoint centre = widget->mapTo(top, widget->rect().center());
        return top->rect().contains(centre);
    }

    // Where a key event goes: the open pop-up, else the focus of the active
    // window; nowhere of ours when another program is active.
    QWidget* keyTarget()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        QWidget* active = QApplication::activeWindow();
        if (!active || active == &m_elsewhere)
            return nullptr;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && active != modal)
            return nullptr;
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == active ? focus : active;
    }

    bool shift() const { return m_modifiers & Qt::ShiftModifier; }

    void sendKey(QEvent::Type type, const PhysicalKey& k, bool autoRepeat)
    {
        QWidget* target = keyTarget();
        if (m_options.trace)
            std::printf("  key %s %u to %s\n", type == QEvent::KeyPress ? "press" : "release", k.xcode,
                        target ? qPrintable(target->objectName() + "/" + target->window()->objectName()) : "nowhere");
        if (!target)
            return;
        int key = k.key;
        char text = k.text;
        if (k.keypad) {
            if (!m_numLock) {
                key = k.shiftedKey;
                text = k.shiftedText;
            }
        } else if (shift()) {
            key = k.shiftedKey;
            text = k.shiftedText;
        }
        if ((m_modifiers & Qt::ControlModifier) && text >= 'a' && text <= 'z')
            text = char(text - 'a' + 1);
        Qt::KeyboardModifiers mods = m_modifiers;
        if (k.keypad)
            mods |= Qt::KeypadModifier;
        const QString t = text ? QString(QChar(text)) : QString();
        QKeyEvent event(type, key, mods, k.xcode, text ? quint32(uchar(text)) : 0u, 0, t, autoRepeat);
        QApplication::sendEvent(target, &event);
    }

    void pressKey(std::size_t index)
    {
        const KeyEntry& entry = m_keys[index];
        if (std::find(m_held.begin(), m_held.end(), index) != m_held.end()) {
            // Held already: the X server repeats it as a release and a press.
            sendKey(QEvent::KeyRelease, entry.key, true);
            sendKey(QEvent::KeyPress, entry.key, true);
            return;
        }
        m_held.push_back(index);
        switch (entry.modifier) {
        case ShiftKey: m_modifiers |= Qt::ShiftModifier; break;
        case ControlKey: m_modifiers |= Qt::ControlModifier; break;
        case AltKey: m_modifiers |= Qt::AltModifier; break;
        case NumLockKey: m_numLock = !m_numLock; break;
        case NotModifier: break;
        }
        sendKey(QEvent::KeyPress, entry.key, false);
    }

    void releaseKey(std::size_t heldAt)
    {
        const std::size_t index = m_held[heldAt];
        m_held.erase(m_held.begin() + long(heldAt));
        const KeyEntry& entry = m_keys[index];
        sendKey(QEvent::KeyRelease, entry.key, false);
        switch (entry.modifier) {
        case ShiftKey: m_modifiers &= ~Qt::ShiftModifier; break;
        case ControlKey: m_modifiers &= ~Qt::ControlModifier; break;
        case AltKey: m_modifiers &= ~Qt::AltModifier; break;
        default: break;
        }
    }

    // Lets go of a physical key if it is down.
    void releaseIfHeld(std::size_t index)
    {
        const auto at = std::find(m_held.begin(), m_held.end(), index);
        if (at != m_held.end())
            releaseKey(std::size_t(at - m_held.begin()));
    }

    // A key struck and let go (or, if it was held, a repeat and then let go).
    void tap(std::size_t index)
    {
        pressKey(index);
        releaseIfHeld(index);
    }

    std::size_t keyOf(char c, bool& needsShift)
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i].key.keypad)
                continue;
            if (m_keys[i].key.text == c) {
                needsShift = false;
                return i;
            }
            if (m_keys[i].key.shiftedText == c) {
                needsShift = true;
                return i;
            }
        }
        needsShift = false;
        return 0;
    }

    std::size_t shiftKey()
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i].modifier == ShiftKey)
                return i;
        return 0;
    }

    // A mouse button goes down over a widget. While a button is held every
    // mouse event goes to the widget that took the first press.
    void mousePress(QWidget* widget, QPoint pos, Qt::MouseButton button)
    {
        if (m_grab && m_buttons) {
            pos = m_grab->mapFromGlobal(widget->mapToGlobal(pos));
            widget = m_grab;
        } else {
            if (QWidget* popup = QApplication::activePopupWidget(); popup && widget->window() != popup) {
                popup->hide();  // a click outside a pop-up closes it, and goes on
            }
            if (QWidget* modal = QApplication::activeModalWidget(); modal && widget->window() != modal)
                return;
            if (!widget->isVisible())
                return;
            if (QApplication::activeWindow() != widget->window() && !widget->window()->windowFlags().testFlag(Qt::Popup))
                activate(widget->window());
        }
        if (m_buttons & button)
            return;
        m_grab = widget;
        m_grabPos = pos;
        m_buttons |= button;
        const std::size_t inFlight = beginFlight();
        expectPress(widget);
        QTest::mousePress(widget, button, m_modifiers & ~Qt::KeypadModifier, pos);
        endFlight(inFlight);
    }

    void mouseRelease(Qt::MouseButton button, std::optional<QPoint> at = std::nullopt)
    {
        if (!(m_buttons & button))
            return;
        m_buttons &= ~button;
        QPointer<QWidget> target = m_grab;
        if (!m_buttons)
            m_grab = nullptr;
        if (!target)
            return;
        const QPoint pos = at.value_or(m_grabPos);
        const std::size_t inFlight = beginFlight();
        expectRelease(target, pos, button);
        QTest::mouseRelease(target, button, m_modifiers & ~Qt::KeypadModifier, pos);
        endFlight(inFlight);
    }

    void click(QWidget* widget, std::optional<QPoint> at = std::nullopt)
    {
        if (!widget || m_buttons)
            return;
        const QPoint pos = at.value_or(widget->rect().center());
        mousePress(widget, pos, Qt::LeftButton);
        mouseRelease(Qt::LeftButton, pos);
    }

    // ---------------------------------------------------------------- what a recording should hold

    bool recording() { return w().ImageRec->borderStyle() == 1; }

    void expect(FileEvent e)
    {
        if (m_recording)
            m_expected.push_back({e, false});
    }

    void expectPress(QWidget* widget)
    {
        if (!recording())
            return;
        if (auto* key = dynamic_cast<PianoKeyButton*>(widget); key && key->window() == m_window.get()) {
            // Another button on a key already held adds nothing.
            const int code = key->property("index").toInt();
            if (m_recording && std::find(m_keysHeld.begin(), m_keysHeld.end(), code) == m_keysHeld.end()) {
                m_keysHeld.push_back(code);
                expect({FileEvent::Press, code});
            }
        }
    }

    void expectRelease(QWidget* widget, QPoint pos, Qt::MouseButton button)
    {
        if (!recording())
            return;
        if (auto* key = dynamic_cast<PianoKeyButton*>(widget); key && key->window() == m_window.get()) {
            // Only the release that ends a written press.
            const auto held = std::find(m_keysHeld.begin(), m_keysHeld.end(), key->property("index").toInt());
            if (held != m_keysHeld.end()) {
                m_keysHeld.erase(held);
                expect({FileEvent::Release, 0});
            }
        } else if (auto* pad = dynamic_cast<ImageWidget*>(widget)) {
            const int note = pad->property("index").toInt();
            if (pad->objectName() == QLatin1String("ImageDrum") && note > 0 && pad->isEnabled()
                && button == Qt::LeftButton && pad->rect().contains(pos) && m_padPressedLeft)
                expect({FileEvent::Drum, note});
        }
    }

    // Events whose step is still running: a stop handled inside it may drop
    // them and whatever they queued.
    std::size_t beginFlight()
    {
        m_inFlight.push_back(m_expected.size());
        return m_inFlight.size();
    }
    void endFlight(std::size_t depth) { m_inFlight.resize(depth - 1); }

    void recordingMayHaveStarted(const std::string& typed)
    {
        if (m_recording || !recording())
            return;
        m_recording = true;
        m_recordingPath = recordingPath(typed, m_folders.recordingsFolder());
        m_expected.clear();
        m_keysHeld.clear();
    }

    void recordingMayHaveStopped()
    {
        if (!m_recording || recording())
            return;
        m_recording = false;
        if (!m_inFlight.empty()) {
            const std::size_t from = *std::min_element(m_inFlight.begin(), m_inFlight.end());
            for (std::size_t i = from; i < m_expected.size(); ++i)
                m_expected[i].optional = true;
        }
        ++m_recordingsFinished;
        const std::string bytes = readAll(m_recordingPath);
        std::vector<FileEvent> events;
        if (const auto problem = readEvents(bytes, events))
            violation(m_recordingPath + ": " + *problem);
        if (!agrees(m_expected, events)) {
            std::string text = m_recordingPath + " does not hold what was played: played";
            for (const auto& e : m_expected)
                text += " [" + describe(e.event) + (e.optional ? "?" : "") + "]";
            text += ", file";
            for (const auto& e : events)
                text += " [" + describe(e) + "]";
            violation(text);
        }
        m_lastFinished = {m_recordingPath, bytes, events};
        m_expected.clear();
        m_expected.shrink_to_fit();
    }

    // ---------------------------------------------------------------- actions

    template <typename T>
    T pick(const std::vector<T>& items)
    {
        return items[m_random() % items.size()];
    }
    int chance(int n) { return int(m_random() % unsigned(n)); }

    void trace(const char* what, const std::string& detail = {})
    {
        if (m_options.trace)
            std::printf("%ld %s%s%s (depth %d)\n", m_actions, what, detail.empty() ? "" : " ", detail.c_str(),
                        m_depth);
    }

    void schedule() { QMetaObject::invokeMethod(this, [this] { step(); }, Qt::QueuedConnection); }

    bool finished() const
    {
        if (m_options.actions > 0)
            return m_actions >= m_options.actions;
        return m_elapsed.elapsed() >= qint64(m_options.seconds * 1000);
    }

    bool quiet() const
    {
        return m_depth == 1 && m_pump.depth == 0 && !QApplication::activeModalWidget()
            && !QApplication::activePopupWidget();
    }

    void step()
    {
        if (m_done)
            return;
        schedule();
        ++m_depth;
        if (m_options.trace && (m_verifying || m_depth > 8))
            std::printf("  step waits (depth %d%s)\n", m_depth, m_verifying ? ", hands off" : "");
        if (m_verifying) {
            --m_depth;
            return;
        }
        if (finished()) {
            if (quiet()) {
                m_done = true;
                quietPoint();
                report();
                --m_depth;
                QCoreApplication::exit(0);
                return;
            }
            unwind();
        } else if (m_depth > 8) {
            // A user is not that fast: let the pumps below return first. A
            // modal window or a pop-up on top keeps them from returning until
            // it closes, so the user closes it (the soak once waited 50
            // minutes on an about window opened at depth 8).
            if (QWidget* popup = QApplication::activePopupWidget()) {
                trace("deep: close the pop-up");
                popup->hide();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                trace("deep: close the modal window");
                modal->close();
            }
        } else {
            ++m_actions;
            m_lastActionNs = m_elapsed.nsecsElapsed();
            m_clock.advance(double(m_random() % 4) / 1000.0);
            act();
            if (m_actions % kQuietEvery == 0)
                m_quietWanted = true;
            if (m_quietWanted && quiet()) {
                m_quietWanted = false;
                quietPoint();
            }
        }
        --m_depth;
    }

    // Past the end: close what keeps the stack deep.
    void unwind()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            return;
        }
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            mouseRelease(b);
        if (w().ImagePlay->borderStyle() == 1) {
            if (!onScreen(w().ImageStopRec))
                click(w().ImageShowPlayer);
            click(w().ImageStopRec);
        }
    }

    void act()
    {
        // While a modal window is up, only it takes input.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            const int r = chance(10);
            if (r < 3) {
                trace("close the modal window");
                modal->close();
            } else if (r < 8) {
                const std::size_t k = m_random() % m_keys.size();
                trace("key to the modal window");
                tap(k);
            } else {
                trace("think");
                m_clock.advance(double(20 + m_random() % 200) / 1000.0);
            }
            return;
        }
        static const int weights[] = {
            22,  // 0 press a computer key
            20,  // 1 release a held computer key
            4,   // 2 repeat a held key
            12,  // 3 mouse down on a piano key
            11,  // 4 mouse up
            7,   // 5 click a pad
            3,   // 6 volume slider
            2,   // 7 mouse moves while held
            3,   // 8 instrument window
            2,   // 9 device menu
            2,   // 10 panel toggle
            4,   // 11 name field: type, clear
            3,   // 12 pick a list entry
            3,   // 13 record
            3,   // 14 stop
            2,   // 15 play
            1,   // 16 loop toggle
            1,   // 17 delete
            1,   // 18 about window
            1,   // 19 lose / regain the activation
            3,   // 20 think a moment
        };
        int total = 0;
        for (int weight : weights)
            total += weight;
        int r = chance(total);
        int action = 0;
        while (r >= weights[action])
            r -= weights[action++];
        switch (action) {
        case 0: {
            const std::size_t k = m_random() % m_keys.size();
            trace("key press", std::to_string(m_keys[k].key.xcode));
            pressKey(k);
            break;
        }
        case 1:
            if (!m_held.empty()) {
                const std::size_t at = m_random() % m_held.size();
                trace("key release", std::to_string(m_keys[m_held[at]].key.xcode));
                releaseKey(at);
            }
            break;
        case 2:
            if (!m_held.empty()) {
                const std::size_t k = m_held[m_random() % m_held.size()];
                trace("key repeat", std::to_string(m_keys[k].key.xcode));
                pressKey(k);
            }
            break;
        case 3: {
            std::vector<int> codes(pianoKeyCodes.begin(), pianoKeyCodes.end());
            const int code = pick(codes);
            QWidget* key = w().CommandKey.at(code);
            const Qt::MouseButton button = chance(5) == 0 ? (chance(2) ? Qt::RightButton : Qt::MiddleButton)
                                                          : Qt::LeftButton;
            const QPoint pos(int(m_random() % unsigned(key->width())), int(m_random() % unsigned(key->height())));
            trace("mouse down on key", std::to_string(code) + " button " + std::to_string(int(button)));
            m_padPressedLeft = false;
            mousePress(key, pos, button);
            break;
        }
        case 4:
            if (m_buttons) {
                Qt::MouseButton button = Qt::LeftButton;
                for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                    if (m_buttons & b) {
                        button = b;
                        if (chance(2))
                            break;
                    }
                std::optional<QPoint> at;
                if (chance(4) == 0 && m_grab)  // released somewhere else
                    at = m_grab->mapFromGlobal(w().mapToGlobal(QPoint(int(m_random() % unsigned(w().width())),
                                                                     int(m_random() % unsigned(w().height())))));
                trace("mouse up", std::to_string(int(button)));
                mouseRelease(button, at);
            }
            break;
        case 5: {
            std::vector<int> notes;
            for (const auto& [note, pad] : w().ImageDrum)
                if (note > 0)
                    notes.push_back(note);
            const int note = pick(notes);
            trace("click pad", std::to_string(note));
            if (!m_buttons)
                m_padPressedLeft = true;
            click(w().ImageDrum.at(note));
            m_padPressedLeft = false;
            break;
        }
        case 6: {
            QWidget* slider = w().lblVolume;
            const QPoint pos(int(m_random() % unsigned(slider->width() + 20)) - 10, slider->height() / 2);
            trace("slider", std::to_string(pos.x()));
            if (!m_buttons) {
                mousePress(slider, pos, Qt::LeftButton);
                QTest::mouseMove(slider, QPoint(int(m_random() % unsigned(slider->width())), pos.y()));
                if (chance(3))
                    mouseRelease(Qt::LeftButton, QPoint(int(m_random() % unsigned(slider->width())), pos.y()));
            }
            break;
        }
        case 7:
            if (m_grab) {
                const QPoint to(int(m_random() % unsigned(w().width())), int(m_random() % unsigned(w().height())));
                trace("mouse move");
                QTest::mouseMove(m_grab, m_grab->mapFromGlobal(w().mapToGlobal(to)));
            }
            break;
        case 8: instruments(); break;
        case 9: devices(); break;
        case 10:
            trace("panel toggle");
            click(w().ImageShowPlayer);
            break;
        case 11: nameField(); break;
        case 12:
            if (onScreen(w().File1) && w().File1->count() > 0) {
                auto* list = w().File1;
                QListWidgetItem* item = list->item(int(m_random() % unsigned(list->count())));
                list->scrollToItem(item);
                trace("pick entry", item->text().toStdString());
                click(list->viewport(), list->visualItemRect(item).center());
            }
            break;
        case 13:
            if (onScreen(w().ImageRec)) {
                const std::string typed = w().Text1->text().toStdString();
                trace("record", typed);
                click(w().ImageRec);
                recordingMayHaveStarted(typed);
            }
            break;
        case 14:
            if (onScreen(w().ImageStopRec)) {
                trace("stop");
                click(w().ImageStopRec);
                recordingMayHaveStopped();
            }
            break;
        case 15:
            if (onScreen(w().ImagePlay)) {
                trace("play");
                click(w().ImagePlay);
                trace("play returned");
            }
            break;
        case 16:
            if (onScreen(w().CheckLoop)) {
                trace("loop toggle");
                click(w().CheckLoop);
            }
            break;
        case 17:
            if (onScreen(w().LabelDel)) {
                trace("delete");
                click(w().LabelDel);
            }
            break;
        case 18:
            if (QWidget* label = chance(2) ? static_cast<QWidget*>(w().LabelCC) : w().LabelHelp;
                !m_buttons && onScreen(label)) {
                trace("about window");
                const std::size_t inFlight = beginFlight();
                if (recording())
                    expect({FileEvent::Drum, 57});
                click(label);
                endFlight(inFlight);
                trace("about window returned");
            }
            break;
        case 19:
            if (QApplication::activeWindow() == &m_elsewhere) {
                trace("come back");
                activate(m_window.get());
            } else {
                trace("another program comes to the front");
                activate(&m_elsewhere);
            }
            break;
        default:
            trace("think");
            m_clock.advance(double(10 + m_random() % 140) / 1000.0);
            break;
        }
    }

    void instruments()
    {
        Form1* form = test::instrumentWindow();
        const int r = chance(6);
        if (!form || !form->isVisible() || r == 0) {
            trace("open instruments");
            click(w().lblInstrument);
            return;
        }
        if (r < 3) {
            QListWidgetItem* item = form->List1->item(int(m_random() % unsigned(form->List1->count())));
            form->List1->scrollToItem(item);
            trace("instrument click", std::to_string(form->List1->row(item)));
            click(form->List1->viewport(), form->List1->visualItemRect(item).center());
        } else if (r < 5) {
            trace("instrument arrow");
            activate(form);
            for (std::size_t i = 0; i < m_keys.size(); ++i)
                if (m_keys[i].key.key == (chance(2) ? Qt::Key_Up : Qt::Key_Down) && !m_keys[i].key.keypad) {
                    tap(i);
                    break;
                }
        } else {
            trace("close instruments");
            form->close();
        }
    }

    void devices()
    {
        QMenu* menu = w().mnuMain.at(3);
        if (!menu->isVisible()) {
            trace("device menu");
            QCursor::setPos(w().mapToGlobal(QPoint(100, 50)));
            click(w().lblDevice);
            return;
        }
        if (chance(4) == 0) {
            trace("device menu dismissed");
            click(w().Picture2, QPoint(5, 5));
            return;
        }
        QAction* entry = pick(w().mnuDevice);
        trace("device", entry->text().toStdString());
        click(menu, menu->actionGeometry(entry).center());
    }

    void nameField()
    {
        if (!onScreen(w().Text1))
            return;
        const int r = chance(4);
        if (r == 0) {
            trace("clear name");
            if (!m_buttons)
                QTest::mouseDClick(w().Text1, Qt::LeftButton);
            return;
        }
        if (QApplication::focusWidget() != w().Text1) {
            trace("click name field");
            click(w().Text1);
            return;
        }
        const std::string name = kNames[m_random() % std::size(kNames)];
        trace("type", name);
        if (!m_buttons)
            QTest::mouseDClick(w().Text1, Qt::LeftButton);
        for (char c : name) {
            bool needsShift = false;
            const std::size_t k = keyOf(c, needsShift);
            const bool shiftWasHeld = shift();
            if (needsShift && !shiftWasHeld)
                pressKey(shiftKey());
            tap(k);
            if (needsShift && !shiftWasHeld)
                releaseIfHeld(shiftKey());
        }
    }

    // ---------------------------------------------------------------- quiet points

    // Everything let go, nothing playing: the notes, the files and the heap.
    void quietPoint()
    {
        trace("quiet point");
        // The user's hands are off the keyboard and the mouse meanwhile.
        m_verifying = true;
        if (QApplication::activeWindow() != m_window.get())
            activate(m_window.get());
        while (!m_held.empty())
            releaseKey(m_held.size() - 1);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            mouseRelease(b);
        if (recording()) {
            if (!onScreen(w().ImageStopRec))
                click(w().ImageShowPlayer);
            click(w().ImageStopRec);
            recordingMayHaveStopped();
        }
        QCoreApplication::processEvents();
        if (const auto notes = m_output.soundingNotes(); !notes.empty()) {
            std::string list;
            for (int n : notes)
                list += " " + std::to_string(n);
            violation("channel-0 notes still sound with every key released and nothing playing:" + list);
        }
        checkFiles();
        replayLastRecording();
        if (const auto notes = m_output.soundingNotes(); !notes.empty())
            violation("a replayed recording left channel-0 notes sounding");
        m_verifying = false;
        ++m_quietPoints;
        measureHeap();
        progress();
    }

    void checkFiles()
    {
        const QDir dir(QString::fromStdString(m_folders.recordingsFolder()));
        for (const QString& name : dir.entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden)) {
            const std::string path = m_folders.recordingsFolder() + name.toStdString();
            std::vector<FileEvent> events;
            if (const auto problem = readEvents(readAll(path), events))
                violation(path + ": " + *problem);
            if (const auto problem = wholeRecords(events))
                violation(path + " does not read back as whole records: " + *problem);
        }
    }

    // Plays the last finished recording, with nothing else happening, and
    // compares what reaches the output with what the file holds.
    void replayLastRecording()
    {
        const std::string path = m_lastFinished.path;
        if (path.empty())
            return;
        const std::string bytes = readAll(path);
        const std::vector<FileEvent> events = m_lastFinished.events;
        const bool same = bytes == m_lastFinished.bytes;
        m_lastFinished = {};
        if (!same || wholeRecords(events) || events.empty())
            return;
        double waitMs = 0;
        for (const std::string& line : splitLines(bytes))
            if (line[0] != '*' && !(line.size() > 1 && line[0] == ' ' && line.find('.') == std::string::npos
                                    && std::atoi(line.c_str()) >= 48))
                waitMs += playbackWait(readNumber(line)).value_or(0);
        if (waitMs > 8000) {
            ++m_replaysSkipped;
            return;
        }
        if (!onScreen(w().File1))
            click(w().ImageShowPlayer);
        const QString name = QString::fromStdString(path.substr(path.find_last_of('/') + 1));
        const auto found = w().File1->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            violation(path + " is not listed");
        w().File1->scrollToItem(found.first());
        click(w().File1->viewport(), w().File1->visualItemRect(found.first()).center());
        if (toBgr(controlBackColour(w().CheckLoop)) == kLoopOnColour)
            click(w().CheckLoop);
        w().CommandSetfocus->setFocus();
        std::vector<std::uint32_t> heard;
        std::vector<std::uint32_t> wanted;
        const int velocity = w().velocity();
        for (const FileEvent& e : events) {
            if (e.kind == FileEvent::Press) {
                for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i)
                    if (pianoKeyCodes[i] == e.code) {
                        const std::uint32_t note = std::uint32_t(firstPianoNote + int(i));
                        wanted.push_back(0x90u | note << 8 | std::uint32_t(velocity) << 16);
                        wanted.push_back(0x80u | note << 8);
                    }
            } else if (e.kind == FileEvent::Drum && e.code >= 10 && e.code <= 99) {
                wanted.push_back(0x99u | std::uint32_t(e.code) << 8 | 127u << 16);
            }
        }
        m_output.capture = &heard;
        click(w().ImagePlay);
        m_output.capture = nullptr;
        if (heard != wanted)
            violation(path + " did not play back what it holds (" + std::to_string(heard.size()) + " messages, "
                      + std::to_string(wanted.size()) + " expected)");
        ++m_replaysChecked;
    }

    static std::vector<std::string> splitLines(const std::string& bytes)
    {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            if (end == std::string::npos)
                break;
            at = end + 2;
        }
        return lines;
    }

    void measureHeap()
    {
        const long long heap = heapInUse();
        const bool warm = m_options.actions > 0 ? m_actions >= m_options.actions / 5
                                                : m_elapsed.elapsed() >= qint64(m_options.seconds * 200);
        if (!warm)
            return;
        if (m_warmHeap < 0) {
            m_warmHeap = heap;
            m_warmActions = m_actions;
            return;
        }
        m_heapGrowth = heap - m_warmHeap;
        const long actions = m_actions - m_warmActions;
        const double allowed = 1024.0 * 1024.0 * std::max(1.0, double(actions) / 10000.0);
        // The real synthesiser loads an instrument's samples when it is first
        // chosen and keeps them: its heap fills up to the SoundFont's size, so
        // the growth is only reported there.
        if (double(m_heapGrowth) > allowed && !m_options.synth)
            violation("the heap grew by " + std::to_string(m_heapGrowth) + " bytes in " + std::to_string(actions)
                      + " actions after warm-up");
    }

    // A line of figures every five minutes, so that a long run shows how it
    // goes while it goes.
    void progress()
    {
        const qint64 minutes = m_elapsed.elapsed() / 60000;
        if (minutes < m_nextProgressMinute)
            return;
        m_nextProgressMinute = minutes + 5;
        std::printf("monkey: %lld min: %ld actions, %ld note-ons, %ld recordings, %ld replayed; worst lateness "
                    "%.1f ms (%.1f ms less waits for a CPU, longest wait %u ms); peak RSS %.1f MiB; heap growth "
                    "%lld bytes over %ld actions\n",
                    static_cast<long long>(minutes), m_actions, m_output.noteOns, m_recordingsFinished,
                    m_replaysChecked, m_worstLateMs, m_worstProgramLateMs, m_pump.longestStretchMs(),
                    double(peakRssKiB()) / 1024.0, m_warmHeap < 0 ? 0 : m_heapGrowth,
                    m_warmHeap < 0 ? 0 : m_actions - m_warmActions);
        std::fflush(stdout);
    }

    void report()
    {
        std::printf("monkey: seed %llu: %ld actions, %ld note-ons, %ld messages, %ld recordings made, %ld replayed "
                    "and compared (%ld too long to replay), %ld quiet points\n",
                    static_cast<unsigned long long>(m_options.seed), m_actions, m_output.noteOns, m_output.messages,
                    m_recordingsFinished, m_replaysChecked, m_replaysSkipped, m_quietPoints);
        std::printf("monkey: worst watchdog lateness %.1f ms, %.1f ms less waits for a CPU (longest wait between "
                    "pumps %u ms); peak RSS %.1f MiB; heap growth after warm-up %lld bytes over %ld actions\n",
                    m_worstLateMs, m_worstProgramLateMs, m_pump.longestStretchMs(), double(peakRssKiB()) / 1024.0,
                    m_warmHeap < 0 ? 0 : m_heapGrowth, m_warmHeap < 0 ? 0 : m_actions - m_warmActions);
        std::string boxes;
        for (const auto& [text, count] : m_boxes.shown)
            boxes += " \"" + text + "\" " + std::to_string(count) + ";";
        std::printf("monkey: message boxes:%s\n", boxes.c_str());
        std::printf("monkey: no violation\n");
        std::fflush(stdout);
    }

    Options m_options;
    std::mt19937_64 m_random;
    VirtualClock m_clock;
    MonkeyPump m_pump;
    MonkeyBoxes m_boxes;
    MonkeyOutput m_output;
    QTemporaryDir m_dir;
    test::TempFolders m_folders;
    std::unique_ptr<FrmPiano> m_window;
    QWidget m_elsewhere;
    std::vector<KeyEntry> m_keys;

    // Input state, as the window system keeps it.
    std::vector<std::size_t> m_held;  // physical keys down, in the order pressed
    Qt::KeyboardModifiers m_modifiers;
    bool m_numLock = true;
    QPointer<QWidget> m_grab;
    QPoint m_grabPos;
    Qt::MouseButtons m_buttons;
    bool m_padPressedLeft = false;

    // The running recording and the last finished one.
    bool m_recording = false;
    std::string m_recordingPath;
    std::vector<ExpectedEvent> m_expected;
    std::vector<int> m_keysHeld;  // keys whose press went into the recording, not yet released
    std::vector<std::size_t> m_inFlight;
    struct Finished {
        std::string path;
        std::string bytes;
        std::vector<FileEvent> events;
    } m_lastFinished;

    // The run.
    QTimer m_watchdog;
    QElapsedTimer m_elapsed;
    qint64 m_lastTick = 0;
    qint64 m_lastActionNs = 0;
    long long m_lastRunQueueWait = 0;
    double m_worstLateMs = 0;         // by the wall clock
    double m_worstProgramLateMs = 0;  // less the time spent waiting for a CPU
    int m_depth = 0;
    bool m_done = false;
    bool m_verifying = false;  // at a quiet point: no user actions
    bool m_quietWanted = false;
    long m_actions = 0;
    long m_recordingsFinished = 0;
    long m_replaysChecked = 0;
    long m_replaysSkipped = 0;
    long m_quietPoints = 0;
    long long m_warmHeap = -1;
    long m_warmActions = 0;
    long long m_heapGrowth = 0;
    qint64 m_nextProgressMinute = 5;
};

} // namespace

// The offscreen platform says at every pop-up and raise what it cannot do.
void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

int main(int argc, char** argv)
{
    Options options;
    options.seed = std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32);
    options.seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue)
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--seconds" && hasValue)
            options.seconds = std::atof(argv[++i]);
        else if (arg == "--actions" && hasValue)
            options.actions = std::atol(argv[++i]);
        else if (arg == "--synth")
            options.synth = true;
        else if (arg == "--trace")
            options.trace = true;
        else {
            std::fprintf(stderr,
                         "usage: %s [--seconds N | --actions N] [--seed N] [--synth] [--trace]\n", argv[0]);
            return 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);

    // The built-in synthesiser renders through FluidSynth's file driver,
    // into a file in a folder of the run's own.
    QTemporaryDir audioDir;
    std::unique_ptr<FluidSynthEngine> engine;
    NoPorts ports;
    std::unique_ptr<SystemMidiOutput> system;
    if (options.synth) {
        QDir::setCurrent(audioDir.path());
        FluidSynthEngine::Config config;
        config.audioDrivers = {"file"};
        engine = std::make_unique<FluidSynthEngine>(config);
        system = std::make_unique<SystemMidiOutput>(*engine, ports);
    }
    Monkey monkey(options, system.get());
    const int result = monkey.run();
    if (options.synth) {
        const QFileInfo rendered(audioDir.filePath(QStringLiteral("fluidsynth.wav")));
        std::printf("monkey: the synthesiser rendered %lld bytes of audio\n", rendered.size());
        if (rendered.size() <= 44) {
            std::printf("VIOLATION: the built-in synthesiser rendered nothing\n");
            return 1;
        }
    }
    return result;
}
