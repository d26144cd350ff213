// What was played, saved as audio from the window's background menu: the
// newest take rendered offline through the built-in synthesiser's settings
// into FLAC or WAV, with a progress bar that can cancel.
#include "shell/frmpiano.h"

#include "audio/offlinerender.h"
#include "shell/backgroundtask.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>

namespace zembrak {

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
    std::string target = chooseSavePath("Save what I played as audio", suggested,
                                        QStringLiteral("Audio files (*.flac *.wav)"), QStringLiteral("flac"));
    if (target.empty() || !alive || m_unloading)
        return;
    if (audioFileTypeFor(target) == AudioFileType::Unknown) {
        MessageRequest box;
        box.text = "Cannot Create Audio File";
        box.informative = target + ": Choose a name ending in .flac or .wav.";
        m_services.messages.show(box);
        return;
    }

    // The take is read and rendered off the GUI thread: the window waits
    // behind a progress bar that can cancel. A failure of the work, even an
    // exception, is a failed render, never the end of the program.
    const ExportUnderWay busy(this, take.id);
    OfflineRenderResult result;
    bool nothing = false;
    runWithProgress(this, QStringLiteral("Saving what you played as audio…"),
                    [this, &take, &target, &result, &nothing](std::atomic<double>& progress,
                                                              const std::atomic<bool>& cancel) {
                        try {
                            std::int64_t endMs = 0;
                            const std::vector<TimedMessage> messages = m_take.messages(take.id, endMs);
                            if (messages.empty()) {
                                nothing = true;
                                return;
                            }
                            OfflineRenderOptions options;
                            options.cancel = &cancel;
                            options.progress = [&progress](double done) { progress = done; };
                            result = renderPerformance(messages, endMs, target, options);
                        } catch (const std::exception& error) {
                            result.outcome = OfflineRenderResult::Outcome::Failed;
                            result.error = "cannot write " + target + ": " + error.what();
                        }
                    });
    if (!alive || m_unloading)
        return;
    if (nothing) {
        showNothingPlayed();  // the take could not be read: nothing to save
        return;
    }
    if (result.outcome == OfflineRenderResult::Outcome::Failed) {
        MessageRequest box;
        box.text = "Cannot Create Audio File";
        box.informative = result.error;
        m_services.messages.show(box);
    }
}

} // namespace zembrak
