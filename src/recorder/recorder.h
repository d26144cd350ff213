// Recording from the window: starting with its questions, stopping, and the
// writing steps (Recorder).
#pragma once

#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/messageboxes.h"
#include "recorder/recordingwriter.h"

#include <optional>
#include <string>

namespace zembrak {

// The recorder behind the record and stop images: the start sequence with
// its questions, the recording branch of the stop action, and the writing
// steps that the key and drum handlers call while isRecording() is true.
// The window sets its images and Timer1 from the results.
class Recorder {
public:
    enum class StartResult {
        Started,           // recording runs: disable ImagePlay/ImageMusic, start Timer1
        NoName,            // "Enter File Name or Select Existing File" was shown
        Declined,          // overwrite answered No: nothing changed
        Rejected,          // the file cannot be created; the reason was shown
        AlreadyRecording,  // ignored
    };

    Recorder(MessageBoxes& boxes, Clock& clock, EventPump& pump);

    // ImageRec_Click. typedName is the text of the name field, folder the
    // recordings folder, currentListIndex the file list's selection (-1 for
    // none), remembered when an existing file is overwritten.
    StartResult start(const std::string& typedName, const std::string& folder, int currentListIndex);

    // Recording branch of the stop action: closes the file and leaves the
    // recording state. Answers the list index to select again after the
    // list is refreshed (-1: no selection), when an existing file was
    // overwritten. Safe to call when nothing records.
    std::optional<int> stop();

    StepResult press(int keyCode) { return m_writer.press(keyCode); }
    StepResult release(int keyCode) { return m_writer.release(keyCode); }
    StepResult drum(int note) { return m_writer.drum(note); }

    bool isRecording() const { return m_writer.isWriting(); }
    float lastEventTime() const { return m_writer.lastEventTime(); }
    // Path of the current (or last) recording.
    const std::string& path() const { return m_writer.path(); }

private:
    StartResult reject(const std::string& informative);

    MessageBoxes& m_boxes;
    RecordingWriter m_writer;
    std::optional<int> m_reselectIndex;
};

} // namespace zembrak
