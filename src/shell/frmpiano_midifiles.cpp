// MIDI files of the main window: a recording exported as a Standard MIDI
// File, and what was played saved as one. Both are offered in context menus
// (a right click on the recordings list, or on the window's background), so
// that no key, pad or control changes what its mouse buttons do.
#include "shell/frmpiano.h"

#include "midifile/recordingexport.h"
#include "shell/backgroundtask.h"
#include "shell/form1.h"
#include "shell/picturebox.h"
#include "shell/recordingslist.h"
#include "shell/savefolders.h"
#include "shell/shapewidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace zembrak {

namespace {

const char* const kExportHere = QT_TRANSLATE_NOOP("FrmPiano", "Export as MIDI file…");
const char* const kExportElsewhere = QT_TRANSLATE_NOOP("FrmPiano", "Export as MIDI file to…");
const char* const kExportAudio = QT_TRANSLATE_NOOP("FrmPiano", "Export as audio file…");
const char* const kSaveTake = QT_TRANSLATE_NOOP("FrmPiano", "Save what I played as MIDI file…");
const char* const kSaveOneTake = QT_TRANSLATE_NOOP("FrmPiano", "Save a take as MIDI file");
const char* const kSaveTakeAudio = QT_TRANSLATE_NOOP("FrmPiano", "Save what I played as audio…");
// Up to this many takes are listed in the menu as they are; more are
// grouped in a menu for each day, so that every take kept is offered.
constexpr std::size_t kTakesListed = 20;

QString dayCaption(const QDate& date)
{
    const QDate today = QDate::currentDate();
    if (date == today)
        return QCoreApplication::translate("FrmPiano", "Today");
    if (date == today.addDays(-1))
        return QCoreApplication::translate("FrmPiano", "Yesterday");
    return QLocale().toString(date, QStringLiteral("ddd d MMM"));
}

// "Today 14:02:10, 3 min 20 s": when a take began and how long it lasts.
QString takeCaption(const Take::Info& take)
{
    const QDateTime started = QDateTime::fromMSecsSinceEpoch(take.startedEpochMs);
    const QString day = dayCaption(started.date());
    const std::int64_t seconds = (take.lengthMs + 500) / 1000;
    QString length;
    if (seconds < 60)
        //: A take's length in seconds.
        length = QCoreApplication::translate("FrmPiano", "%1 s").arg(seconds);
    else if (seconds < 3600)
        //: A take's length in minutes and seconds.
        length = QCoreApplication::translate("FrmPiano", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    else
        //: A take's length in hours and minutes.
        length = QCoreApplication::translate("FrmPiano", "%1 h %2 min").arg(seconds / 3600).arg((seconds % 3600) / 60);
    QString caption = day + QLatin1Char(' ') + started.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(", ") + length;
    if (take.current)
        caption += QCoreApplication::translate("FrmPiano", " (playing now)");
    return caption;
}

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

QMenu* FrmPiano::recordingsMenu(int row)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("recordingsMenu"));
    menu->setAccessibleName(tr("Recordings"));
    QAction* here = menu->addAction(tr(kExportHere), this, [this, row] { exportRecordingAsMidi(row, false); });
    QAction* elsewhere = menu->addAction(tr(kExportElsewhere), this, [this, row] { exportRecordingAsMidi(row, true); });
    const bool onEntry = row >= 0 && row < File1->count();
    QAction* audio = menu->addAction(tr(kExportAudio), this, [this, row] { exportRecordingAsAudio(row); });
    here->setEnabled(onEntry);
    elsewhere->setEnabled(onEntry);
    audio->setEnabled(onEntry);
    menu->addSeparator();
    addTakeActions(menu);
    return menu;
}

QMenu* FrmPiano::backgroundMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("backgroundMenu"));
    menu->setAccessibleName(QStringLiteral("Zembrak"));
    addTakeActions(menu);
    addPracticeActions(menu);
    addSoundActions(menu);
    addDeviceActions(menu);
    addMetronomeActions(menu);
    addOptionActions(menu);
    // The shortcuts' entry lists them in its tool tip.
    menu->setToolTipsVisible(true);
    return menu;
}

// The newest take, and every take still kept (of this run and earlier
// ones), so that nothing played is out of reach.
void FrmPiano::addTakeActions(QMenu* menu)
{
    menu->addAction(tr(kSaveTake), this, [this] { saveTakeAsMidi(); });
    QMenu* takes = menu->addMenu(tr(kSaveOneTake));
    takes->setObjectName(QStringLiteral("takesMenu"));
    takes->setAccessibleName(takes->title());
    const std::vector<Take::Info> kept = m_take.takes();
    QMenu* day = takes;
    QDate dayShown;
    for (const Take::Info& take : kept) {
        const QDate date = QDateTime::fromMSecsSinceEpoch(take.startedEpochMs).date();
        if (kept.size() > kTakesListed && date != dayShown) {
            day = takes->addMenu(dayCaption(date));
            day->setAccessibleName(day->title());
            dayShown = date;
        }
        day->addAction(takeCaption(take), this, [this, take] { saveTakeAsMidi(take.id, take.startedEpochMs); });
    }
    takes->setEnabled(!kept.empty());
    menu->addAction(tr(kSaveTakeAudio), this, [this] { saveTakeAsAudio(); });
}

// A right click on the recordings list, or on the background itself: the
// picture behind the controls, or the window's frame. Keys, pads and the
// other controls keep their right button (a key plays on every button), and
// a context menu that bubbles up from them to the background is not ours.
bool FrmPiano::handleContextMenu(QObject* watched, QEvent* event)
{
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    if (!File1)
        return false;
    // One from the keyboard (the platform's, after the Menu key) opens the
    // menu of where the focus is, or is answered by the menu open already.
    if (menuEvent->reason() != QContextMenuEvent::Mouse) {
        if (watched != this && !isAncestorOf(qobject_cast<QWidget*>(watched)))
            return false;
        if (watched == Text1)
            return false;
        showMenuFromKeyboard();
        return true;
    }
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return false;
    QMenu* menu = nullptr;
    if (watched == File1->viewport()) {
        const QListWidgetItem* item = File1->itemAt(menuEvent->pos());
        menu = recordingsMenu(item ? File1->row(item) : -1);
    } else if (watched == this || watched == Picture2 || watched == Shape1 || watched == Shape2) {
        QWidget* hit = childAt(mapFromGlobal(menuEvent->globalPos()));
        if (hit != nullptr && hit != watched)
            return false;
        menu = backgroundMenu();
    } else {
        return false;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(menuEvent->globalPos());
    return true;
}

std::string FrmPiano::chooseSavePath(const std::string& title, const std::string& suggestedPath, const QString& filter,
                                     const QString& defaultSuffix)
{
    if (askSavePath)
        return askSavePath(title, suggestedPath);
    QFileDialog dialog(this, QString::fromStdString(title), QFile::decodeName(suggestedPath.c_str()), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const std::string chosen = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    // Before anything is written there: what a killed save leaves is swept
    // at the next start.
    rememberSaveFolder(chosen);
    return chosen;
}

void FrmPiano::exportRecordingAsMidi(int row, bool choosePlace)
{
    // One export at a time: events keep running while one works, and could
    // ask for another.
    if (!m_exportingPath.empty() || row < 0 || row >= File1->count())
        return;
    const std::string folder = m_services.folders.recordingsFolder();
    const std::string recording = listedRecordingPath(folder, File1->item(row)->text());
    const std::string midiName = midiFileNameFor(baseName(recording));

    // The instrument chosen now (the synthesiser's first, the piano, while
    // none is) and the loudness of the slider.
    int program = 0;
    if (m_form1 && m_form1->List1->currentRow() >= 0)
        program = m_form1->List1->currentRow();
    const int velocity = m_engine.velocity;

    // A big recording takes seconds; the work runs off the GUI thread. Its
    // events may close the window or even destroy it: after each wait,
    // nothing of the window is touched unless it is still there and open.
    // While the export reads the recording, the delete button keeps it.
    const QPointer<FrmPiano> alive(this);
    auto stillOpen = [&] { return alive && !m_unloading; };
    const ExportUnderWay busy(this, recording);

    const QString shownName = QFile::decodeName(baseName(recording).c_str());
    const RecordingExport exported =
        runInBackground(this, tr("Exporting “%1” as a MIDI file…").arg(shownName),
                        [&recording, program, velocity] { return exportRecording(recording, program, velocity); });
    if (!stillOpen())
        return;
    if (!exported.ok()) {
        MessageRequest box;
        box.text = tr("Cannot Export \"%1\"").arg(QFile::decodeName(baseName(recording).c_str())).toStdString();
        box.informative = exported.error;
        m_services.messages.show(box);
        return;
    }

    std::string target;
    if (choosePlace) {
        target = chooseSavePath(tr("Export as MIDI file").toStdString(), folder + midiName);
        if (target.empty() || !stillOpen())
            return;
    } else {
        // Beside the recording, asked as the recorder asks; never through a
        // link or into something that is not a plain file.
        target = folder + midiName;
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0) {
            std::string problem;
            if (S_ISLNK(info.st_mode))
                problem = tr("%1: It is a symbolic link").arg(QFile::decodeName(target.c_str())).toStdString();
            else if (S_ISDIR(info.st_mode))
                problem = tr("%1: It is a folder").arg(QFile::decodeName(target.c_str())).toStdString();
            else if (!S_ISREG(info.st_mode))
                problem = tr("%1: It is not a regular file").arg(QFile::decodeName(target.c_str())).toStdString();
            if (!problem.empty()) {
                MessageRequest box;
                box.text = tr("Cannot Create MIDI File").toStdString();
                box.informative = problem;
                m_services.messages.show(box);
                return;
            }
            MessageRequest ask;
            ask.text = tr("Overwrite Existing File?").toStdString();
            ask.buttons = MessageButtons::YesNo;
            if (m_services.messages.show(ask) != MessageAnswer::Yes || !stillOpen())
                return;
        }
    }
    const std::string failure =
        runInBackground(this, tr("Writing “%1”…").arg(QFile::decodeName(baseName(target).c_str())),
                        [&target, &exported] { return writeFileWhole(target, exported.bytes); });
    if (!failure.empty() && stillOpen()) {
        MessageRequest box;
        box.text = tr("Cannot Create MIDI File").toStdString();
        box.informative = failure;
        m_services.messages.show(box);
    }
}

void FrmPiano::saveTakeAsMidi()
{
    const std::vector<Take::Info> kept = m_take.takes();
    saveTakeAsMidi(kept.empty() ? std::string() : kept.front().id, kept.empty() ? 0 : kept.front().startedEpochMs);
}

void FrmPiano::saveTakeAsMidi(const std::string& takeId, std::int64_t startedEpochMs)
{
    // A copy: the menu whose action passed the id may go while this waits.
    const std::string id = takeId;
    if (!m_exportingPath.empty())
        return;  // one export at a time
    // Held notes end now, when the user asked, not when the dialog closes.
    // A long take takes seconds to read: off the GUI thread.
    const QPointer<FrmPiano> alive(this);
    std::string tooLong;
    std::vector<std::uint8_t> bytes;
    if (!id.empty()) {
        const ExportUnderWay busy(this, id);
        bytes = runInBackground(this, tr("Making a MIDI file of what you played…"), [this, &id, &tooLong] {
            try {
                return m_take.file(id);
            } catch (const std::exception& error) {
                // Too long for a file, or out of memory: said, not the end.
                tooLong = error.what();
                return std::vector<std::uint8_t>();
            }
        });
        if (!alive || m_unloading)
            return;
    }
    if (!tooLong.empty()) {
        MessageRequest box;
        box.text = tr("Cannot Create MIDI File").toStdString();
        box.informative = tooLong;
        m_services.messages.show(box);
        return;
    }
    writeTake(bytes, startedEpochMs);
}

void FrmPiano::showNothingPlayed()
{
    const TakeLimits limits = m_take.limits();
    const auto days = limits.keepMs / (std::int64_t{24} * 3600 * 1000);
    const auto megabytes = limits.keepBytes >> 20;
    MessageRequest box;
    box.text = tr("Nothing Played Yet").toStdString();
    const QString informative = m_take.keptOnDisk()
        ? tr("What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB "
             "at most, oldest first out), also when Zembrak is closed, so that you can save it later.",
             nullptr, static_cast<int>(days))
              .arg(megabytes)
        : tr("What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at "
             "most, oldest first out), so that you can save it.")
              .arg(megabytes);
    box.informative = informative.toStdString();
    m_services.messages.show(box);
}

void FrmPiano::writeTake(const std::vector<std::uint8_t>& bytes, std::int64_t startedEpochMs)
{
    if (bytes.empty()) {
        showNothingPlayed();
        return;
    }
    const std::string suggested =
        m_services.folders.recordingsFolder() + "Played "
        + QDateTime::fromMSecsSinceEpoch(startedEpochMs).toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")).toStdString()
        + ".mid";
    const QPointer<FrmPiano> alive(this);
    const std::string target = chooseSavePath(tr("Save what I played").toStdString(), suggested);
    if (target.empty() || !alive || m_unloading)
        return;
    // Written and synced off the GUI thread, as an export is: a big take on
    // a slow USB stick takes seconds. One export at a time meanwhile.
    std::string failure;
    {
        const ExportUnderWay busy(this, target);
        failure =
            runInBackground(this, tr("Writing “%1”…").arg(QFile::decodeName(baseName(target).c_str())),
                            [&target, &bytes] { return writeFileWhole(target, bytes); });
    }
    if (!alive || m_unloading)
        return;
    if (!failure.empty()) {
        MessageRequest box;
        box.text = tr("Cannot Create MIDI File").toStdString();
        box.informative = failure;
        m_services.messages.show(box);
    }
}

} // namespace zembrak
