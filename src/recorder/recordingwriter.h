// Writing a running recording: the steps that turn presses, releases and drums
// into whole records on disk (RecordingWriter).
#pragma once

#include "platform/clock.h"
#include "platform/eventpump.h"
#include "recorder/recordingfile.h"

#include <deque>
#include <string>
#include <vector>

namespace zembrak {

// What a writing step reports. When a write fails the recording has ended
// (the file is closed and holds every complete record); the window shows
// the message and runs its stop action to restore its controls.
struct StepResult {
    bool ok = true;
    std::string text;         // message box text when !ok
    std::string informative;  // the file and the system's reason
};

// Writes the records of a running recording. Each step takes two clock
// readings: the first ends the delay that is written, the second becomes
// lastEventTime; the time between them belongs to no delay. Steps pump
// window events where the window's handlers expect them, so other steps
// may run inside a step.
//
// The lines of a record are written together, once the record is
// complete: a key release handled in the pump between a press's two
// readings would otherwise land between the press's delay line and key
// line and shift the meaning of every later line. A step that arrives
// while a record is being written takes its reading at once and is written
// right after that record; its delay is measured from the event before it
// (by first readings), and a fresh reading after the last of them becomes
// lastEventTime.
//
// A file can hold only whole records: a key's press and then its release.
// A second mouse button pressed on a key already held sounds nothing new and
// is not written, nor is its release; a release whose press is not in the
// file (the key went down before the recording began) is not written
// either. Otherwise a press line without its hold line would shift the
// meaning of every later line: the next key code would be waited as seconds.
class RecordingWriter {
public:
    RecordingWriter(Clock& clock, EventPump& pump);

    // Creates (or empties) the file and sets lastEventTime to the clock.
    // On failure answers false with error() saying why; nothing changed.
    bool begin(const std::string& path);
    // Closes the file. A step in progress drops its unfinished record.
    void end();

    bool isWriting() const { return m_file.isOpen(); }
    float lastEventTime() const { return m_lastEventTime; }
    const std::string& path() const { return m_path; }
    const std::string& error() const { return m_file.error(); }

    // Mouse press on an on-screen key: delay line, key line.
    StepResult press(int keyCode);
    // Mouse release of an on-screen key: delay line (the hold time).
    StepResult release(int keyCode);
    // Drum-pad entry point: delay line, drum line.
    StepResult drum(int note);

private:
    enum class Kind { Press, Release, Drum };
    struct Pending {
        Kind kind;
        int code;
        float time;
    };

    StepResult twoLineRecord(Kind kind, int code);
    static std::string eventLines(Kind kind, int code, float delay);
    bool append(const std::string& lines, StepResult& result);
    bool writePending(float previousEventTime, StepResult& result);

    Clock& m_clock;
    EventPump& m_pump;
    RecordingFile m_file;
    std::string m_path;
    float m_lastEventTime = 0.0f;
    bool m_busy = false;         // a two-line record waits for its second reading
    unsigned m_session = 0;      // changes when a recording begins or ends
    std::deque<Pending> m_pending;
    std::vector<int> m_heldKeys;  // keys whose press is written (or queued) and release not yet
};

} // namespace zembrak
