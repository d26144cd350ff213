// RecordingWriter: the two clock readings of each step, records written whole
// once complete, and steps that arrive while another is written.
#include "recorder/recordingwriter.h"

#include "platform/texts.h"
#include "recorder/recordlines.h"

#include <algorithm>

namespace zembrak {

RecordingWriter::RecordingWriter(Clock& clock, EventPump& pump) : m_clock(clock), m_pump(pump) {}

bool RecordingWriter::begin(const std::string& path)
{
    // Ending first changes the session when a file was open, so a step still waiting in the pump
    // drops its record instead of writing into the new file.
    end();
    if (!m_file.create(path))
        return false;
    m_path = path;
    ++m_session;
    // The first delay of the file is measured from this reading.
    m_lastEventTime = m_clock.secondsSinceMidnight();
    return true;
}

void RecordingWriter::end()
{
    // The session changes only when an open file is closed; clearing m_busy, the queue and the
    // held keys keeps queued steps and held presses of this recording out of a later file.
    if (m_file.isOpen())
        ++m_session;
    m_file.close();
    m_busy = false;
    m_pending.clear();
    m_heldKeys.clear();
}

// A release writes only its delay line; a press after 0.5 s on key 90 gives " .5 " then " 90 ",
// each ending in CR LF.
std::string RecordingWriter::eventLines(Kind kind, int code, float delay)
{
    std::string lines = delayLine(delay);
    if (kind == Kind::Press)
        lines += keyLine(code);
    else if (kind == Kind::Drum)
        lines += drumLine(code);
    return lines;
}

bool RecordingWriter::append(const std::string& lines, StepResult& result)
{
    if (m_file.appendRecord(lines))
        return true;
    result.ok = false;
    result.text = translatedText(ZEMBRAK_TEXT("Recorder", "Recording stopped: the recording file could not be written."));
    result.informative = m_path + ": " + m_file.error();
    // Keep what is there: the file already ends with the last complete record.
    end();
    return false;
}

bool RecordingWriter::writePending(float previousEventTime, StepResult& result)
{
    if (m_pending.empty())
        return true;
    while (!m_pending.empty()) {
        const Pending event = m_pending.front();
        m_pending.pop_front();
        if (!append(eventLines(event.kind, event.code, event.time - previousEventTime), result))
            return false;
        // Each queued delay runs from the first reading before it: a record read at 10.0 with
        // steps queued at 10.2 and 10.5 writes delays of .2 and .3.
        previousEventTime = event.time;
    }
    m_lastEventTime = m_clock.secondsSinceMidnight();
    return true;
}

StepResult RecordingWriter::twoLineRecord(Kind kind, int code)
{
    StepResult result;
    if (!isWriting())
        return result;
    const float eventTime = m_clock.secondsSinceMidnight();
    // A step arriving during the pump below is only queued with its time, so its lines follow this
    // record's lines.
    if (m_busy) {
        m_pending.push_back({kind, code, eventTime});
        return result;
    }
    m_busy = true;
    const unsigned session = m_session;
    // Handlers run here may queue steps, or end the recording, which changes m_session and already
    // clears m_busy and the queue.
    m_pump.pumpEvents();
    if (session != m_session)
        return result;  // the recording ended in the pump: the record is dropped whole
    const float second = m_clock.secondsSinceMidnight();
    if (append(eventLines(kind, code, eventTime - m_lastEventTime), result)) {
        m_lastEventTime = second;
        // A failure while writing the queue is carried in result; the record itself is already
        // whole in the file.
        writePending(eventTime, result);
    }
    m_busy = false;
    // m_busy is cleared before this pump, so steps handled now write directly instead of being
    // queued.
    m_pump.pumpEvents();
    return result;
}

StepResult RecordingWriter::press(int keyCode)
{
    if (!isWriting())
        return {};
    if (std::find(m_heldKeys.begin(), m_heldKeys.end(), keyCode) != m_heldKeys.end())
        return {};  // another button on a key already held
    // The key is marked held before the record is written, so a release handled inside the press's
    // pump finds it and is queued after the press.
    m_heldKeys.push_back(keyCode);
    return twoLineRecord(Kind::Press, keyCode);
}

StepResult RecordingWriter::drum(int note)
{
    return twoLineRecord(Kind::Drum, note);
}

StepResult RecordingWriter::release(int keyCode)
{
    StepResult result;
    if (!isWriting())
        return result;
    const auto held = std::find(m_heldKeys.begin(), m_heldKeys.end(), keyCode);
    if (held == m_heldKeys.end())
        return result;  // its press is not in the file
    m_heldKeys.erase(held);
    const float eventTime = m_clock.secondsSinceMidnight();
    if (m_busy) {
        m_pending.push_back({Kind::Release, keyCode, eventTime});
        return result;
    }
    if (append(eventLines(Kind::Release, keyCode, eventTime - m_lastEventTime), result))
        m_lastEventTime = m_clock.secondsSinceMidnight();
    m_pump.pumpEvents();
    return result;
}

} // namespace zembrak
