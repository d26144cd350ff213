// The monkey: plays the real main window hard, in random order and fast, the
// way a child or a live performer would, for as long as asked, and checks as
// it goes that nothing sticks, nothing is lost and nothing hangs.
//
//   zembrak_monkey [--seconds N | --actions N] [--seed N] [--synth] [--trace]
//
// The class is declared here and defined by job: monkeyactions.cpp is the
// simulated user and the loop that takes its actions, monkeychecks.cpp what
// is checked along the way and at quiet points, monkeyreport.cpp what is
// printed, monkeymain.cpp the options. The seams the window runs with are in
// monkeyparts.h, what a recording file holds in monkeyfiles.h.
//
// A run depends on its seed alone: time is virtual for the recordings (the
// sleeps of playback are real), and the actions come one per pass of the
// event loop, so "--seed S --actions N" replays a run up to action N.
#pragma once

#include "monkeyfiles.h"
#include "monkeyparts.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zembrak::monkey {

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

struct Options {
    std::uint64_t seed = 0;
    double seconds = 0;
    long actions = 0;
    bool synth = false;
    bool trace = false;
};

class Monkey : public QObject {
public:
    Monkey(const Options& options, MidiOutput* inner);

    int run();

private:
    static constexpr int kWatchdogMs = 10;
    static constexpr long kQuietEvery = 400;
    static constexpr qint64 kStuckNs = 60'000'000'000;

    // ---------------------------------------------------------------- the run (monkeyactions.cpp)

    static double startTime(std::uint64_t seed);
    void schedule() { QMetaObject::invokeMethod(this, [this] { step(); }, Qt::QueuedConnection); }
    bool finished() const;
    bool quiet() const;
    void step();
    void unwind();

    // ---------------------------------------------------------------- the window system (monkeyactions.cpp)

    FrmPiano& w() { return *m_window; }
    void activate(QWidget* window);
    static bool onScreen(QWidget* widget);
    QWidget* keyTarget();
    bool shift() const { return m_modifiers & Qt::ShiftModifier; }
    void sendKey(QEvent::Type type, const PhysicalKey& k, bool autoRepeat);
    void pressKey(std::size_t index);
    void releaseKey(std::size_t heldAt);
    void releaseIfHeld(std::size_t index);
    void tap(std::size_t index);
    std::size_t keyOf(char c, bool& needsShift);
    std::size_t shiftKey();
    void mousePress(QWidget* widget, QPoint pos, Qt::MouseButton button);
    void mouseRelease(Qt::MouseButton button, std::optional<QPoint> at = std::nullopt);
    void click(QWidget* widget, std::optional<QPoint> at = std::nullopt);

    // ---------------------------------------------------------------- actions (monkeyactions.cpp)

    template <typename T>
    T pick(const std::vector<T>& items)
    {
        return items[m_random() % items.size()];
    }
    int chance(int n) { return int(m_random() % unsigned(n)); }
    void act();
    void instruments();
    void devices();
    void nameField();

    // ---------------------------------------------------------------- checks (monkeychecks.cpp)

    static long long runQueueWaitNs();
    void watchdogTick();

    // What a recording should hold.
    bool recording();
    void expect(FileEvent e);
    void expectPress(QWidget* widget);
    void expectRelease(QWidget* widget, QPoint pos, Qt::MouseButton button);
    std::size_t beginFlight();
    void endFlight(std::size_t depth) { m_inFlight.resize(depth - 1); }
    void recordingMayHaveStarted(const std::string& typed);
    void recordingMayHaveStopped();

    // Quiet points.
    void quietPoint();
    void checkFiles();
    void replayLastRecording();
    static std::vector<std::string> splitLines(const std::string& bytes);
    void measureHeap();

    // ---------------------------------------------------------------- report (monkeyreport.cpp)

    [[noreturn]] void violation(const std::string& what);
    void trace(const char* what, const std::string& detail = {});
    void progress();
    void report();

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

} // namespace zembrak::monkey
