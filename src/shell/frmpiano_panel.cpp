// Recordings panel of the main window: fold-out, file list, name field, delete.
#include "shell/frmpiano.h"

#include "recorder/player.h"
#include "recorder/recorder.h"
#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/picturebox.h"
#include "shell/recordingslist.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"
#include "shell/windowplayback.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {

namespace {

// True when both paths lead to one file.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// A file the user may not write: no write permission for us, or no write
// permission for anyone (read-only, which root could otherwise ignore).
bool isReadOnlyFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
        || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// Open: the client area ends this far below the panel's frame. Compact: this
// far below the maker label.
constexpr double openMargin = 100;
constexpr double compactMargin = 40;
} // namespace

// The panel keeps no state: whether it is open is read from the height. A
// window within openMargin of the open height counts as open.
void FrmPiano::ImageShowPlayer_Click()
{
    const QRectF picture = twipPlace(Picture2);
    const QRectF frame = twipPlace(Shape2);
    const double openHeight = frame.top() + frame.height() + picture.top() + openMargin;
    if (twipsFromPx(height()) < openHeight - openMargin) {
        setFixedSize(width(), px(openHeight));
        // The panel's controls take the grey of the shading where the list
        // begins. This also turns the loop off: CheckDel's colour means off.
        const QColor panel = bgr(backgroundColourAt(10, twipPlace(File1).top()));
        setControlBackColour(File1, panel);
        setControlBackColour(Text1, panel);
        LabelCC->hide();
        Shape2->setBorderColour(panel);
        setControlBackColour(CheckDel, panel);
        setControlBackColour(CheckLoop, controlBackColour(CheckDel));
        setControlBackColour(LabelDel, panel);
        // Read at the first opening rather than at start-up: the recordings
        // folder is created only when first asked for.
        if (!m_file1Read)
            refreshFile1();
    } else {
        const QRectF maker = twipPlace(LabelCC);
        setFixedSize(width(), px(picture.top() + maker.top() + maker.height() + compactMargin));
        LabelCC->show();
    }
}

// Reads the folder again. A refresh is not a click: the selection goes and
// the name field keeps its text.
void FrmPiano::refreshFile1()
{
    const QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(recordingNames(m_services.folders.recordingsFolder()));
    File1->setCurrentRow(-1);
    m_file1Read = true;
}

// Raised when the user selects an entry (also the one already selected),
// and by the recorder when it selects an entry again after a recording.
void FrmPiano::File1_Click()
{
    if (File1->count() == 0)
        return;
    QListWidgetItem* item = File1->currentItem();
    if (!item) {
        Text1->clear();
        return;
    }
    // A row made current from the keyboard is selected too, so that what
    // shows as selected is what plays or gets deleted.
    item->setSelected(true);
    Text1->setText(item->text());
}

void FrmPiano::Text1_DblClick()
{
    Text1->clear();
}

void FrmPiano::LabelDel_Click()
{
    if (File1->count() == 0)
        return;
    const int index = selectedRow(*File1);
    if (index < 0) {
        MessageRequest box;
        box.text = tr("Select a File to Delete").toStdString();
        m_services.messages.show(box);
        return;
    }
    // The name is taken before asking: timers still run while the box is
    // open, and what gets deleted is what the user confirmed.
    const QString name = File1->item(index)->text();
    const std::string path = listedRecordingPath(m_services.folders.recordingsFolder(), name);
    MessageRequest ask;
    ask.text = tr("Delete Selected File?").toStdString();
    ask.buttons = MessageButtons::YesNo;
    ask.icon = MessageIcon::Critical;
    ask.yesIsDefault = true;
    if (m_services.messages.show(ask) != MessageAnswer::Yes)
        return;
    // Failures are not reported: a file already gone, one that is read-only
    // or one in use stays as it is, and the list shows the folder as it is
    // now. Linux would remove a file in use or a read-only one, so those are
    // not even tried: the recording being written (it would be lost at Stop),
    // the one being played (its loop would end) and the one being exported
    // (it is still being read).
    const bool keep = isRecordingInUse(path) || isReadOnlyFile(path);
    if (!keep)
        ::unlink(path.c_str());
    refreshFile1();
    if (keep) {
        // Its entry stays selected, as before the attempt.
        const auto rows = File1->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (!rows.isEmpty()) {
            const QSignalBlocker quiet(File1);
            File1->setCurrentItem(rows.first());
        }
    }
}

bool FrmPiano::isRecordingInUse(const std::string& path) const
{
    const bool writing = m_recorder && m_recorder->isRecording() && sameFile(m_recorder->path(), path);
    const bool playing = m_playback && m_playback->player().isPlaying()
        && sameFile(m_playback->player().passPath(), path);
    const bool exporting = !m_exportingPath.empty() && sameFile(m_exportingPath, path);
    return writing || playing || exporting;
}

} // namespace zembrak
