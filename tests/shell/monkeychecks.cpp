// What the monkey checks while it plays.
//
// Checked all along: every MIDI message well formed; no note-on over a
// sounding note; no external port closed with a note sounding; no message
// box the program has no reason to show (those four by the seams in
// monkeyparts.h); the event loop answers (a watchdog timer never later than
// the longest blocking wait plus 100 ms). At every quiet point (everything
// released, nothing playing): no channel-0 note sounds; every recording file
// consists of whole lines and records; the last finished recording holds the
// events played into it and plays them back; and, after warm-up, the heap
// grows by less than 1 MiB per 10,000 actions.
#include "monkey.h"

#include "heapinuse.h"
#include "play/keytables.h"
#include "recorder/player.h"
#include "recorder/recordingname.h"
#include "recorder/recordnumber.h"
#include "shell/controlcolours.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/picturebox.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zembrak::monkey {

using test::heapInUse;

// ---------------------------------------------------------------- the event loop answers

// Nanoseconds this thread has spent ready to run but waiting for a CPU:
// on a loaded machine the watchdog is late for reasons of the machine's,
// and that time is not held against the program.
long long Monkey::runQueueWaitNs()
{
    long long running = 0, waiting = 0;
    if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(f, "%lld %lld", &running, &waiting) != 2)
            waiting = 0;
        std::fclose(f);
    }
    return waiting;
}

void Monkey::watchdogTick()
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

// ---------------------------------------------------------------- what a recording should hold

bool Monkey::recording() { return w().ImageRec->borderStyle() == 1; }

void Monkey::expect(FileEvent e)
{
    if (m_recording)
        m_expected.push_back({e, false});
}

void Monkey::expectPress(QWidget* widget)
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

void Monkey::expectRelease(QWidget* widget, QPoint pos, Qt::MouseButton button)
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
std::size_t Monkey::beginFlight()
{
    m_inFlight.push_back(m_expected.size());
    return m_inFlight.size();
}

void Monkey::recordingMayHaveStarted(const std::string& typed)
{
    if (m_recording || !recording())
        return;
    m_recording = true;
    m_recordingPath = recordingPath(typed, m_folders.recordingsFolder());
    m_expected.clear();
    m_keysHeld.clear();
}

void Monkey::recordingMayHaveStopped()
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

// ---------------------------------------------------------------- quiet points

// Everything let go, nothing playing: the notes, the files and the heap.
void Monkey::quietPoint()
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

void Monkey::checkFiles()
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
void Monkey::replayLastRecording()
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

std::vector<std::string> Monkey::splitLines(const std::string& bytes)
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

void Monkey::measureHeap()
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

} // namespace zembrak::monkey
