// Recordings panel of the main window: fold-out, file list, name field, delete.
#include "shell/frmpiano.h"

#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/picturebox.h"
#include "shell/recordingslist.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <unistd.h>

namespace zembrak {

namespace {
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

// Raised for every change of the current row, by the user or by code.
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
        box.text = "Select a File to Delete";
        m_services.messages.show(box);
        return;
    }
    // The name is taken before asking: timers still run while the box is
    // open, and what gets deleted is what the user confirmed.
    const std::string path = listedRecordingPath(m_services.folders.recordingsFolder(), File1->item(index)->text());
    MessageRequest ask;
    ask.text = "Delete Selected File?";
    ask.buttons = MessageButtons::YesNo;
    ask.icon = MessageIcon::Critical;
    ask.yesIsDefault = true;
    if (m_services.messages.show(ask) != MessageAnswer::Yes)
        return;
    // Failures are not reported: a file already gone, or one that may not
    // be removed, stays as it is, and the list shows the folder as it is now.
    ::unlink(path.c_str());
    refreshFile1();
}

} // namespace zembrak
