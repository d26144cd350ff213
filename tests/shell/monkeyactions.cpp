// What the monkey's user does, and the loop that has it do one thing per
// pass of the event loop.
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
#include "monkey.h"

#include "instrumentpicking.h"
#include "play/keytables.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/picturebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

namespace zembrak::monkey {

namespace {

// Every key the user may press on a US keyboard: letters, digits,
// punctuation, cursor keys, the keypad and the modifiers.
std::vector<KeyEntry> keyboard()
{
    // Builds the table in a fixed order: letters, digits, punctuation, cursor and editing keys,
    // the keypad, then the modifiers. m_held stores indices into this vector, and keyOf and
    // shiftKey return the first entry that matches, so reordering it changes which key a character
    // is typed with and replays of a seed.
    std::vector<KeyEntry> keys;
    // X keycodes are evdev + 8, and the Qt key is the same with and without Shift, since Qt names
    // a letter key by its capital. Only the text changes: 'c' at evdev 46 gives xcode 54,
    // Qt::Key_C, text 'c', shifted text 'C'.
    auto letter = [&](char c, unsigned evdev) {
        keys.push_back({{evdev + 8, Qt::Key_A + (c - 'a'), Qt::Key_A + (c - 'a'), c, char(c - 'a' + 'A')}});
    };
    const std::pair<char, unsigned> letters[] = {
        {'q', 16}, {'w', 17}, {'e', 18}, {'r', 19}, {'t', 20}, {'y', 21}, {'u', 22}, {'i', 23}, {'o', 24},
        {'p', 25}, {'a', 30}, {'s', 31}, {'d', 32}, {'f', 33}, {'g', 34}, {'h', 35}, {'j', 36}, {'k', 37},
        {'l', 38}, {'z', 44}, {'x', 45}, {'c', 46}, {'v', 47}, {'b', 48}, {'n', 49}, {'m', 50}};
    // Listed row by row. The order here fixes each letter's index, which the seed's draws select.
    for (const auto& [c, evdev] : letters)
        letter(c, evdev);
    const int shiftedDigits[] = {Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign,
                                 Qt::Key_Dollar,     Qt::Key_Percent,     Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                 Qt::Key_Asterisk,   Qt::Key_ParenLeft};
    const char shiftedDigitText[] = ")!@#$%^&*(";
    // Evdev puts 1 to 9 at codes 2 to 10 and 0 at 11. For example, d = 5 gives evdev 6 and xcode
    // 14, key Qt::Key_5 and text '5', and with Shift Qt::Key_Percent and '%'.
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
    // Space is the same key and text with or without Shift.
    keys.push_back({{57 + 8, Qt::Key_Space, Qt::Key_Space, ' ', ' '}});
    // Escape and the cursor keys carry no text (0), so sendKey builds events with an empty text
    // for them.
    keys.push_back({{1 + 8, Qt::Key_Escape, Qt::Key_Escape, 0, 0}});
    keys.push_back({{103 + 8, Qt::Key_Up, Qt::Key_Up, 0, 0}});
    keys.push_back({{108 + 8, Qt::Key_Down, Qt::Key_Down, 0, 0}});
    keys.push_back({{105 + 8, Qt::Key_Left, Qt::Key_Left, 0, 0}});
    keys.push_back({{106 + 8, Qt::Key_Right, Qt::Key_Right, 0, 0}});
    // Shift+Tab is reported as Qt::Key_Backtab and has no text.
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
    // For keypad entries the second Qt key is the one sent with Num Lock off. The text comes from
    // the Num Lock side: digits give '0' to '9' and operators their sign, while Enter gets none.
    // Evdev 76 gives Qt::Key_5 with '5', or Qt::Key_Clear with no text.
    for (const auto& [evdev, qt] : pad) {
        const int on = qt.first;
        const char text = on >= Qt::Key_0 && on <= Qt::Key_9 ? char('0' + (on - Qt::Key_0))
            : on == Qt::Key_Slash ? '/' : on == Qt::Key_Asterisk ? '*' : on == Qt::Key_Minus ? '-'
            : on == Qt::Key_Plus ? '+' : on == Qt::Key_Period ? '.' : 0;
        // Where both sides are the same key (slash, asterisk, minus, plus, Enter), the text is
        // kept with Num Lock off. The cursor side of the other keys has no text.
        const bool operatorKey = qt.first == qt.second;
        keys.push_back({{evdev + 8, qt.first, qt.second, text, operatorKey ? text : char(0), true}});
    }
    // Modifiers carry no text. Their Modifier tag is what lets pressKey and releaseKey keep
    // m_modifiers and m_numLock up to date.
    keys.push_back({{42 + 8, Qt::Key_Shift, Qt::Key_Shift, 0, 0}, ShiftKey});
    keys.push_back({{29 + 8, Qt::Key_Control, Qt::Key_Control, 0, 0}, ControlKey});
    keys.push_back({{56 + 8, Qt::Key_Alt, Qt::Key_Alt, 0, 0}, AltKey});
    keys.push_back({{69 + 8, Qt::Key_NumLock, Qt::Key_NumLock, 0, 0}, NumLockKey});
    return keys;
}

// Names a user types; a few cannot name a file, a few differ only in case.
const char* const kNames[] = {"song", "Song.REC", "take 2", "x.rec", "loop", "drums", "a.rec.txt", "z",
                              "q1",   "b/c",      "Take 2", "ab",    ".rec", "mix.Rec"};

} // namespace

// ---------------------------------------------------------------- setting up and starting

Monkey::Monkey(const Options& options, MidiOutput* inner)
    : m_options(options), m_random(options.seed), m_clock(startTime(options.seed)), m_pump(m_clock),
      m_boxes(m_random), m_output(inner), m_folders(m_dir.path().toStdString() + "/"), m_keys(keyboard())
{
    // m_folders was given this directory with a trailing slash. The two subfolders are created
    // before the window is built on those folders.
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    QDir(m_dir.path()).mkpath(QStringLiteral("recordings"));
    // Faults seen by the output seam and any message box the boxes seam does not know become
    // violations, which end the run.
    m_output.trace = options.trace;
    m_pump.trace = options.trace;
    m_output.onFault = [this](const std::string& what) { violation(what); };
    m_boxes.onUnknown = [this](const std::string& what) { violation("unexpected message box: " + what); };
    // The window runs only on the monkey's seams. Its request to end the program is turned into a
    // violation.
    m_window = std::make_unique<FrmPiano>(
        Services{m_output, m_boxes, m_clock, m_pump, m_folders,
                 [this] { violation("the program ended itself"); }, nullptr},
        Edition::main(), m_folders.tempFolder());
    // Stands in for another program's window. When it is active, keyTarget sends key events
    // nowhere.
    m_elsewhere.setWindowTitle(QStringLiteral("another program"));
    m_elsewhere.resize(200, 100);
}

// Prints the seed first so that a failing run can be repeated with --seed.
int Monkey::run()
{
    std::printf("monkey: seed %llu%s\n", static_cast<unsigned long long>(m_options.seed),
                m_options.synth ? " (built-in synthesiser, file driver)" : "");
    std::fflush(stdout);
    // A window that fails to load is a violation before any action is taken.
    m_window->Form_Load();
    if (!m_window->loaded())
        violation("the main window did not load");
    // Showing m_elsewhere can take the activation, so the main window is activated again
    // afterwards. Startup events are then processed before the pump's forgetStretches is called.
    activate(m_window.get());
    m_elsewhere.show();
    activate(m_window.get());
    QCoreApplication::processEvents();
    m_pump.forgetStretches();

    // The watchdog ticks every 10 ms. The tick time and run-queue wait are taken just before it
    // starts, so the first tick measures from here.
    m_watchdog.setTimerType(Qt::PreciseTimer);
    m_watchdog.setInterval(kWatchdogMs);
    QObject::connect(&m_watchdog, &QTimer::timeout, this, [this] { watchdogTick(); });
    m_elapsed.start();
    m_lastTick = m_elapsed.nsecsElapsed();
    m_lastRunQueueWait = runQueueWaitNs();
    m_watchdog.start();
    // The first step is queued before exec. Each step queues the next, and exec returns only when
    // a finished, quiet step calls exit(0). A violation never returns here.
    schedule();
    QCoreApplication::exec();
    return 0;
}

// A separate generator, seeded from the seed mixed with a constant, picks the start time. That way
// it draws nothing from m_random and the seed alone decides the result.
double Monkey::startTime(std::uint64_t seed)
{
    // One run in four starts half a minute before midnight.
    std::mt19937_64 r(seed ^ 0x9E3779B97F4A7C15ull);
    // The result is seconds since midnight. It is either 86370, 30 s before the day ends, or 36000
    // plus 0 to 29999, from 10:00:00 to 18:19:59. The second draw is made only in that branch.
    return r() % 4 == 0 ? 86400.0 - 30.0 : 36000.0 + double(r() % 30000);
}

// ---------------------------------------------------------------- the window system

void Monkey::activate(QWidget* window)
{
    // activateWindow asks the window system, while setActiveWindow makes Qt treat the window as
    // active at once. keyTarget and mousePress read QApplication::activeWindow.
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// Counts a widget as reachable only if it is visible and its centre lies inside its top-level
// window. A child laid out beyond the window edge counts as off screen.
bool Monkey::onScreen(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    QWidget* top = widget->window();
    const QPoint centre = widget->mapTo(top, widget->rect().center());
    return top->rect().contains(centre);
}

// Where a key event goes: the open pop-up, else the focus of the active
// window; nowhere of ours when another program is active.
QWidget* Monkey::keyTarget()
{
    // An open pop-up takes the keys ahead of everything else.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* active = QApplication::activeWindow();
    if (!active || active == &m_elsewhere)
        return nullptr;
    // A modal window blocks key input to every other window of ours.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && active != modal)
        return nullptr;
    // Keys go to the focus widget if it belongs to the active window, otherwise to the active
    // window itself.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == active ? focus : active;
}

void Monkey::sendKey(QEvent::Type type, const PhysicalKey& k, bool autoRepeat)
{
    QWidget* target = keyTarget();
    if (m_options.trace)
        std::printf("  key %s %u to %s\n", type == QEvent::KeyPress ? "press" : "release", k.xcode,
                    target ? qPrintable(target->objectName() + "/" + target->window()->objectName()) : "nowhere");
    if (!target)
        return;
    // Keypad keys switch on Num Lock only and ignore Shift. Every other key switches on Shift.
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
    // Ctrl turns a lowercase letter into its control character: Ctrl+c gives text 3. A Shift-ed
    // capital is left as it is.
    if ((m_modifiers & Qt::ControlModifier) && text >= 'a' && text <= 'z')
        text = char(text - 'a' + 1);
    Qt::KeyboardModifiers mods = m_modifiers;
    if (k.keypad)
        mods |= Qt::KeypadModifier;
    const QString t = text ? QString(QChar(text)) : QString();
    // The X keycode goes in as the native scan code and the text byte as the native virtual key.
    // sendEvent delivers the event synchronously.
    QKeyEvent event(type, key, mods, k.xcode, text ? quint32(uchar(text)) : 0u, 0, t, autoRepeat);
    QApplication::sendEvent(target, &event);
}

void Monkey::pressKey(std::size_t index)
{
    const KeyEntry& entry = m_keys[index];
    // A repeat changes neither m_held nor the modifiers, so a repeated Num Lock does not toggle it
    // again.
    if (std::find(m_held.begin(), m_held.end(), index) != m_held.end()) {
        // Held already: the X server repeats it as a release and a press.
        sendKey(QEvent::KeyRelease, entry.key, true);
        sendKey(QEvent::KeyPress, entry.key, true);
        return;
    }
    // State is updated before the press is sent, so a modifier's own press already carries its
    // modifier. Num Lock flips on each fresh press and never on release.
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

// heldAt is a position in m_held, not an index into m_keys.
void Monkey::releaseKey(std::size_t heldAt)
{
    const std::size_t index = m_held[heldAt];
    m_held.erase(m_held.begin() + long(heldAt));
    const KeyEntry& entry = m_keys[index];
    // The release is sent before the modifier is cleared, so the release of Shift still carries
    // ShiftModifier.
    sendKey(QEvent::KeyRelease, entry.key, false);
    switch (entry.modifier) {
    case ShiftKey: m_modifiers &= ~Qt::ShiftModifier; break;
    case ControlKey: m_modifiers &= ~Qt::ControlModifier; break;
    case AltKey: m_modifiers &= ~Qt::AltModifier; break;
    default: break;
    }
}

// Lets go of a physical key if it is down.
void Monkey::releaseIfHeld(std::size_t index)
{
    const auto at = std::find(m_held.begin(), m_held.end(), index);
    if (at != m_held.end())
        releaseKey(std::size_t(at - m_held.begin()));
}

// A key struck and let go (or, if it was held, a repeat and then let go).
void Monkey::tap(std::size_t index)
{
    pressKey(index);
    releaseIfHeld(index);
}

// Keypad keys are skipped, so typed characters come from the main block. For each key the plain
// text is tried before the shifted one: '/' is found unshifted, '?' on the same key needs Shift. A
// character no key produces gives index 0, the q key, with no Shift.
std::size_t Monkey::keyOf(char c, bool& needsShift)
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

// keyboard() always adds a Shift entry, so this finds one.
std::size_t Monkey::shiftKey()
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i].modifier == ShiftKey)
            return i;
    return 0;
}

// A mouse button goes down over a widget. While a button is held every
// mouse event goes to the widget that took the first press.
void Monkey::mousePress(QWidget* widget, QPoint pos, Qt::MouseButton button)
{
    // While a button is held, the press is redirected to the grabbing widget, and the position is
    // converted through global coordinates.
    if (m_grab && m_buttons) {
        pos = m_grab->mapFromGlobal(widget->mapToGlobal(pos));
        widget = m_grab;
    } else {
        if (QWidget* popup = QApplication::activePopupWidget(); popup && widget->window() != popup) {
            popup->hide();  // a click outside a pop-up closes it, and goes on
        }
        // A modal window swallows presses on other windows: nothing is pressed and no state
        // changes.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && widget->window() != modal)
            return;
        if (!widget->isVisible())
            return;
        // Clicking a window activates it, except a pop-up, which does not take the activation.
        if (QApplication::activeWindow() != widget->window() && !widget->window()->windowFlags().testFlag(Qt::Popup))
            activate(widget->window());
    }
    // A button already down is not pressed again.
    if (m_buttons & button)
        return;
    m_grab = widget;
    m_grabPos = pos;
    m_buttons |= button;
    // QTest delivers the press synchronously, and the window may run nested event loops inside it
    // in which further steps act. The flight bracket ties the expectation to this press and cuts
    // m_inFlight back when it returns.
    const std::size_t inFlight = beginFlight();
    expectPress(widget);
    // KeypadModifier belongs to key events and is kept off mouse events.
    QTest::mousePress(widget, button, m_modifiers & ~Qt::KeypadModifier, pos);
    endFlight(inFlight);
}

void Monkey::mouseRelease(Qt::MouseButton button, std::optional<QPoint> at)
{
    // A button that is not down is not released.
    if (!(m_buttons & button))
        return;
    m_buttons &= ~button;
    // The grab is dropped only when the last button goes up. If the widget was deleted meanwhile,
    // only the button state changes.
    QPointer<QWidget> target = m_grab;
    if (!m_buttons)
        m_grab = nullptr;
    if (!target)
        return;
    // By default the release lands where the press did.
    const QPoint pos = at.value_or(m_grabPos);
    const std::size_t inFlight = beginFlight();
    expectRelease(target, pos, button);
    QTest::mouseRelease(target, button, m_modifiers & ~Qt::KeypadModifier, pos);
    endFlight(inFlight);
}

void Monkey::click(QWidget* widget, std::optional<QPoint> at)
{
    // No click while any button is held, since mousePress would redirect it to the grab.
    if (!widget || m_buttons)
        return;
    const QPoint pos = at.value_or(widget->rect().center());
    mousePress(widget, pos, Qt::LeftButton);
    mouseRelease(Qt::LeftButton, pos);
}

// ---------------------------------------------------------------- the run and the actions

bool Monkey::finished() const
{
    // --actions, when given, takes precedence over --seconds. For example, 2.5 seconds is compared
    // as 2500 ms.
    if (m_options.actions > 0)
        return m_actions >= m_options.actions;
    return m_elapsed.elapsed() >= qint64(m_options.seconds * 1000);
}

// Quiet means this is the outermost step, no pump is nested, and nothing modal or pop-up is open.
bool Monkey::quiet() const
{
    return m_depth == 1 && m_pump.depth == 0 && !QApplication::activeModalWidget()
        && !QApplication::activePopupWidget();
}

void Monkey::step()
{
    if (m_done)
        return;
    // The next step is queued first, so nested event loops run by the window also take actions,
    // and an early return still keeps the run going.
    schedule();
    ++m_depth;
    if (m_options.trace && (m_verifying || m_depth > 8))
        std::printf("  step waits (depth %d%s)\n", m_depth, m_verifying ? ", hands off" : "");
    if (m_verifying) {
        --m_depth;
        return;
    }
    // Past the end, the run stops only at a quiet step. Until then each step unwinds one more
    // layer.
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
        // Each action moves virtual time forward by 0 to 3 ms.
        ++m_actions;
        m_lastActionNs = m_elapsed.nsecsElapsed();
        m_clock.advance(double(m_random() % 4) / 1000.0);
        act();
        // The flag stays set until a step is quiet. Action 400 taken at depth 2 under a modal
        // window gets its quiet point later, at depth 1.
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
void Monkey::unwind()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->hide();
    // After closing a modal window it returns, letting the nested loop end. The next step
    // continues the unwinding.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        return;
    }
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        mouseRelease(b);
    // While ImagePlay's border style is 1, Stop is clicked, first toggling the panel if Stop is
    // not on screen.
    if (w().ImagePlay->borderStyle() == 1) {
        if (!onScreen(w().ImageStopRec))
            click(w().ImageShowPlayer);
        click(w().ImageStopRec);
    }
}

void Monkey::act()
{
    // While a modal window is up, only it takes input.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // Out of 10 draws: 0 to 2 close the window, 3 to 7 tap a random key into it, and 8 to 9
        // let 20 to 219 ms of virtual time pass.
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
    // The weights add up to 110, and the draw walks down them. For example, r = 25 passes the 22
    // of action 0, leaving 3, which is below 20, so action 1 is taken.
    int r = chance(total);
    int action = 0;
    while (r >= weights[action])
        r -= weights[action++];
    switch (action) {
    case 0: {
        // Any key, modifiers and Num Lock included. A key already held becomes a repeat.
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
        // One press in five uses another button, split evenly between right and middle.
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
            // Each held button, in the order left, right, middle, becomes the choice and stops the
            // search with odds of one half. If none stops, the last held button is taken.
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (m_buttons & b) {
                    button = b;
                    if (chance(2))
                        break;
                }
            std::optional<QPoint> at;
            // In one release in four, a random point of the main window is mapped into the grab's
            // coordinates.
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
        // The flag is set only for a click that starts with no button down, and is cleared
        // afterwards.
        if (!m_buttons)
            m_padPressedLeft = true;
        click(w().ImageDrum.at(note));
        m_padPressedLeft = false;
        break;
    }
    case 6: {
        QWidget* slider = w().lblVolume;
        // x runs from -10 to width + 9, so the press may land just outside either end of the
        // slider.
        const QPoint pos(int(m_random() % unsigned(slider->width() + 20)) - 10, slider->height() / 2);
        trace("slider", std::to_string(pos.x()));
        if (!m_buttons) {
            mousePress(slider, pos, Qt::LeftButton);
            QTest::mouseMove(slider, QPoint(int(m_random() % unsigned(slider->width())), pos.y()));
            // Two times in three the button is released. Otherwise it stays down for later actions
            // to move or release.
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
            // Scrolled into view first so that the item's rectangle lies inside the viewport being
            // clicked.
            list->scrollToItem(item);
            trace("pick entry", item->text().toStdString());
            click(list->viewport(), list->visualItemRect(item).center());
        }
        break;
    case 13:
        if (onScreen(w().ImageRec)) {
            // The name is read before the click and passed on as it stood when Record was pressed.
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
            // The expectation is made before the click, inside its own flight bracket, because the
            // click may not return until the about window closes.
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
        // Thinking lets 10 to 149 ms of virtual time pass.
        m_clock.advance(double(10 + m_random() % 140) / 1000.0);
        break;
    }
}

void Monkey::instruments()
{
    Form1* form = test::instrumentWindow();
    const int r = chance(6);
    // One time in six the label is clicked even when the window is already open.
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
        // Only a main-block arrow key is used, never the keypad's 8 or 2.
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

void Monkey::devices()
{
    QMenu* menu = w().mnuMain.at(3);
    // The cursor is placed over the window before the device label is clicked to open the menu.
    if (!menu->isVisible()) {
        trace("device menu");
        QCursor::setPos(w().mapToGlobal(QPoint(100, 50)));
        click(w().lblDevice);
        return;
    }
    if (chance(4) == 0) {
        trace("device menu dismissed");
        // A click outside the menu: mousePress hides the pop-up, then goes on to click Picture2.
        click(w().Picture2, QPoint(5, 5));
        return;
    }
    QAction* entry = pick(w().mnuDevice);
    trace("device", entry->text().toStdString());
    click(menu, menu->actionGeometry(entry).center());
}

void Monkey::nameField()
{
    if (!onScreen(w().Text1))
        return;
    // The double-click bypasses mousePress and its grab bookkeeping, so it is done only with no
    // button held.
    const int r = chance(4);
    if (r == 0) {
        trace("clear name");
        if (!m_buttons)
            QTest::mouseDClick(w().Text1, Qt::LeftButton);
        return;
    }
    // A click that moves the focus takes the whole action. Typing waits for a later action.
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
        // Shift is pressed around a character only if it is not already down. Modifiers the user
        // holds still apply: with Shift held, "song" comes out as "SONG", and with Ctrl held,
        // letters become control characters.
        const bool shiftWasHeld = shift();
        if (needsShift && !shiftWasHeld)
            pressKey(shiftKey());
        tap(k);
        if (needsShift && !shiftWasHeld)
            releaseIfHeld(shiftKey());
    }
}

} // namespace zembrak::monkey
