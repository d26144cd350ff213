// What was played, and recordings, saved as audio from the context menus:
// the newest take (background menu) or a recording (the recordings list's
// menu) rendered offline through the built-in synthesiser's settings, with
// the SoundFont and room chosen, into FLAC or WAV, behind a progress bar that
// can cancel.
#include "shell/frmpiano.h"

#include "audio/offlinerender.h"
#include "midifile/recordingexport.h"
#include "shell/backgroundtask.h"
#include "shell/form1.h"
#include "shell/recordingslist.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>

namespace zembrak {

namespace {

// What a render plays: read on the rendering thread, since a long take or
// recording takes a while to read.
struct AudioSource {
    std::vector<TimedMessage> messages;
    std::int64_t endMs = 0;
    std::string error;  // why it could not be read; empty with no messages: nothing to play
};

} // namespace

// Reads the source and renders it into target off the GUI thread: the
// window waits behind a progress bar that can cancel. A failure of the work,
// even an exception, is a failed render, never the end of the program.
// Answers why it failed (empty when written or cancelled); `nothing` when
// the source held nothing to play.
static std::string renderToAudio(FrmPiano* window, const QString& label, const std::string& target,
                                 OfflineRenderOptions options, const std::function<AudioSource()>& read, bool& nothing)
{
    OfflineRenderResult result;
    std::string unreadable;
    runWithProgress(window, label, [&](std::atomic<double>& progress, const std::atomic<bool>& cancel) {
        try {
            const AudioSource source = read();
            if (!source.error.empty()) {
                unreadable = source.error;
                return;
            }
            if (source.messages.empty()) {
                nothing = true;
                return;
            }
            options.cancel = &cancel;
            options.progress = [&progress](double done) { progress = done; };
            result = renderPerformance(source.messages, source.endMs, target, options);
        } catch (const std::exception& error) {
            result.outcome = OfflineRenderResult::Outcome::Failed;
            result.error = QCoreApplication::translate("FrmPiano", "cannot write %1: %2").arg(QFile::decodeName(target.c_str()), QString::fromLocal8Bit(error.what())).toStdString();
        }
    });
    if (!unreadable.empty())
        return unreadable;
    return result.outcome == OfflineRenderResult::Outcome::Failed ? result.error : std::string();
}

void FrmPiano::showAudioFailure(const std::string& why)
{
    MessageRequest box;
    box.text = tr("Cannot Create Audio File").toStdString();
    box.informative = why;
    m_services.messages.show(box);
}

void FrmPiano::saveTakeAsAudio()
{
    if (!m_exportingPath.empty())
        return;  // one export at a time
    const std::vector<Take::Info> kept = m_take.takes();
    if (kept.empty()) {
        showNothingPlayed();
        return;
    }
    const Take::Info take = kept.front();
    const std::string suggested =
        m_services.folders.recordingsFolder() + "Played "
        + QDateTime::fromMSecsSinceEpoch(take.startedEpochMs).toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")).toStdString()
        + ".flac";
    const QPointer<FrmPiano> alive(this);
    std::string target = chooseSavePath(tr("Save what I played as audio").toStdString(), suggested,
                                        tr("Audio files (*.flac *.wav)"), QStringLiteral("flac"));
    if (target.empty() || !alive || m_unloading)
        return;
    if (audioFileTypeFor(target) == AudioFileType::Unknown) {
        showAudioFailure(tr("%1: Choose a name ending in .flac or .wav.").arg(QFile::decodeName(target.c_str())).toStdString());
        return;
    }

    const ExportUnderWay busy(this, take.id);
    OfflineRenderOptions options;
    useSoundChoice(options);
    bool nothing = false;
    const std::string failure =
        renderToAudio(this, tr("Saving what you played as audio…"), target, options,
                      [this, &take] {
                          AudioSource source;
                          source.messages = m_take.messages(take.id, source.endMs);
                          return source;
                      },
                      nothing);
    if (!alive || m_unloading)
        return;
    if (nothing)
        showNothingPlayed();  // the take could not be read: nothing to save
    else if (!failure.empty())
        showAudioFailure(failure);
}

void FrmPiano::exportRecordingAsAudio(int row)
{
    if (!m_exportingPath.empty() || row < 0 || row >= File1->count())
        return;
    const std::string folder = m_services.folders.recordingsFolder();
    const std::string recording = listedRecordingPath(folder, File1->item(row)->text());
    const QFileInfo file(QFile::decodeName(recording.c_str()));
    const std::string suggested = QFile::encodeName(file.absolutePath() + QLatin1Char('/') + file.completeBaseName()).toStdString() + ".flac";
    // Played as the player plays it: with the instrument chosen now (the
    // piano while none is) and the loudness of the slider.
    int program = 0;
    if (m_form1 && m_form1->List1->currentRow() >= 0)
        program = m_form1->List1->currentRow();
    const int velocity = m_engine.velocity;

    const QPointer<FrmPiano> alive(this);
    const std::string target = chooseSavePath(tr("Export as audio file").toStdString(), suggested, tr("Audio files (*.flac *.wav)"),
                                              QStringLiteral("flac"));
    if (target.empty() || !alive || m_unloading)
        return;
    if (audioFileTypeFor(target) == AudioFileType::Unknown) {
        showAudioFailure(tr("%1: Choose a name ending in .flac or .wav.").arg(QFile::decodeName(target.c_str())).toStdString());
        return;
    }

    // While the render reads the recording, the delete button keeps it.
    const ExportUnderWay busy(this, recording);
    OfflineRenderOptions options;
    useSoundChoice(options);
    bool nothing = false;
    const std::string failure =
        renderToAudio(this, tr("Exporting “%1” as audio…").arg(file.fileName()), target, options,
                      [&recording, program, velocity] {
                          RecordedPerformance performance = playRecording(recording, program, velocity);
                          AudioSource source;
                          source.error = std::move(performance.error);
                          source.messages = std::move(performance.messages);
                          source.endMs = performance.endMs;
                          return source;
                      },
                      nothing);
    if (!alive || m_unloading)
        return;
    if (nothing)
        showAudioFailure(tr("%1: The recording plays nothing.").arg(QFile::decodeName(recording.c_str())).toStdString());
    else if (!failure.empty())
        showAudioFailure(failure);
}

} // namespace zembrak
