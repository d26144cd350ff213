// Recorder of the main window: the record image and its blink, the writing
// steps the key and pad handlers call, and the recording branch of the stop
// action.
#include "shell/frmpiano.h"

#include "recorder/recorder.h"
#include "shell/imagewidget.h"
#include "shell/recordingslist.h"
#include "shell/windowplayback.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

namespace zembrak {

std::shared_ptr<Recorder> FrmPiano::recorder()
{
    if (!m_recorder)
        m_recorder = std::make_shared<Recorder>(m_services.messages, m_services.clock, m_services.pump);
    return m_recorder;
}

void FrmPiano::ImageRec_Click()
{
    // The recorder asks its own questions (no name, overwrite, a name that
    // cannot be created); anything but a start leaves the window as it is.
    const auto result = recorder()->start(Text1->text().toStdString(), m_services.folders.recordingsFolder(),
                                          selectedRow(*File1));
    if (result != Recorder::StartResult::Started)
        return;
    // ImageRec's border is the recording state that the stop action tests.
    ImageRec->setEnabled(false);
    ImageRec->setBorderStyle(1);
    ImagePlay->setEnabled(false);
    ImageMusic->setEnabled(false);
    Timer1->start();
    startCountIn();
}

void FrmPiano::Timer1_Timer()
{
    ImageRec->setHidden(!ImageRec->isHidden());
}

namespace {

// Runs one writing step and answers its failure, if any. The step pumps
// window events, in which the window may close or even go: this frame keeps
// the recorder alive, and a failure is answered only while the window is
// still there to show it.
template <typename Step>
std::optional<StepResult> runStep(FrmPiano* window, std::shared_ptr<Recorder> recorder, Step step)
{
    if (!recorder || !recorder->isRecording())
        return std::nullopt;
    const QPointer<FrmPiano> alive(window);
    StepResult result = step(*recorder);
    if (result.ok || !alive)
        return std::nullopt;
    return result;
}

} // namespace

void FrmPiano::recordPress(int code)
{
    if (countInSkips(code, true))
        return;
    if (const auto failure = runStep(this, m_recorder, [code](Recorder& r) { return r.press(code); }))
        showStepFailure(*failure);
}

void FrmPiano::recordRelease(int code)
{
    if (countInSkips(code, false))
        return;
    if (const auto failure = runStep(this, m_recorder, [code](Recorder& r) { return r.release(code); }))
        showStepFailure(*failure);
}

void FrmPiano::recordDrum(int note)
{
    if (countInSkips(-note, true))
        return;
    if (const auto failure = runStep(this, m_recorder, [note](Recorder& r) { return r.drum(note); }))
        showStepFailure(*failure);
}

// A write failed (disk full, file too large): the recorder has already
// closed the file, which holds every complete record. Say so, then bring
// the controls back through the stop action.
void FrmPiano::showStepFailure(const StepResult& step)
{
    MessageRequest box;
    box.text = step.text;
    box.informative = step.informative;
    m_services.messages.show(box);
    ImageStopRec_Click();
}

void FrmPiano::stopRecording()
{
    if (ImageRec->borderStyle() != 1)
        return;
    std::optional<int> reselect;
    if (m_recorder)
        reselect = m_recorder->stop();
    m_countInUntilUs = 0;
    m_pressedInCountIn.clear();
    ImageRec->show();
    ImageRec->setEnabled(true);
    ImageRec->setBorderStyle(0);
    ImagePlay->setEnabled(true);
    ImageMusic->setEnabled(true);
    Timer1->stop();
    // A new recording shows up in the list; an overwritten one is selected
    // again, which puts its name back into Text1.
    refreshFile1();
    if (reselect) {
        // A selection set by code raises the list's click, as the user's does.
        File1->setCurrentRow(*reselect);
        if (File1->currentRow() >= 0)
            File1_Click();
    }
}

// Used by the close handler after the stop action: whatever is still open,
// the recording being written or the file being played, is closed, so a
// recording keeps every record written up to then.
void FrmPiano::closeDataFile()
{
    if (m_playback)
        m_playback->player().closeFile();
    if (m_recorder)
        m_recorder->stop();
}

} // namespace zembrak
