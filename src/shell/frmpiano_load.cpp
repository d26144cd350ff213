// Load sequence and close handler of the main window.
#include "shell/frmpiano.h"

#include "practice/metronome.h"

#include "shell/backgroundtask.h"
#include "shell/picturebox.h"
#include "shell/savefolders.h"
#include "shell/shading.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QLabel>

#include <cmath>
#include <cstdio>

namespace zembrak {

namespace {
// The client area ends 40 twips below the maker label.
constexpr int compactClientHeight = -200 + 1860 + 230 + 40;  // 1930
} // namespace

void FrmPiano::setCompactHeight()
{
    setFixedSize(px(m_edition.designClientWidth), px(compactClientHeight));
}

void FrmPiano::ShadeBackground()
{
    Picture2->setShading(shadeRows(static_cast<int>(std::lround(twipsFromPx(Picture2->height())))));
}

void FrmPiano::Form_Load()
{
    auto& pump = m_services.pump;
    setCompactHeight();
    LabelTempDir->setText(QString::fromStdString(m_tempFolder));
    ShadeBackground();
    show();
    setCursor(Qt::WaitCursor);
    Picture2->setCursor(Qt::WaitCursor);
    pump.pumpEvents();
    if (m_unloading)
        return;

    // The key tables are compiled in; nothing to build at run time.
    FillDeviceMenu();
    m_port.OpenMidiOut();
    if (m_unloading)
        return;
    routeMetronome();
    LoadInstrumentCatalogue();
    if (m_unloading)
        return;

    m_engine.velocity = 90;
    // Greeting: Z, X and C (notes 48, 50, 52), 100 ms apart, held while the
    // pads are laid out and a second more, then released together.
    for (std::int16_t code : {90, 88, 67}) {
        Form_KeyDown(code, 1);
        pump.sleep(100);
    }
    pump.pumpEvents();
    if (m_unloading)
        return;
    layOutDrumPads();
    pump.sleep(1000);
    for (std::int16_t code : {90, 88, 67})
        Form_KeyUp(code, 1);
    ImageDrum_Click(57);  // the cymbal
    // What is played from now on is kept for "Save what I played"; the
    // greeting and its cymbal are not.
    if (const std::string folder = m_services.folders.takesFolder(); !folder.empty()) {
        // A full disk is told once, and again when what waited is written.
        m_take.setDiskListener([this](bool keptOnDisk) {
            QMetaObject::invokeMethod(
                this, [this, keptOnDisk] { showTakesDiskNews(keptOnDisk); }, Qt::QueuedConnection);
        });
        if (const std::string problem = m_take.keepIn(folder); !problem.empty())
            std::fprintf(stderr, "Zembrak: %s\n",
                         tr("what you play is kept in memory only, not on disk: %1")
                             .arg(QString::fromStdString(problem))
                             .toLocal8Bit()
                             .constData());
    }
    m_takeOutput.setListening(true);
    // What a save or render killed midway left behind (a render's can be
    // gigabytes) goes once it is a day old.
    sweepOldTemporariesLater(m_services.folders.recordingsFolder());

    unsetCursor();
    Picture2->unsetCursor();
    Picture2->update();
    Shape1->setFillStyle(ShapeWidget::Fill::Solid);
    m_engine.velocity = 127;
    m_loaded = true;
    watchSoundOutput();
    // MIDI keyboards play from here on, after the greeting.
    startMidiInput();
    pump.pumpEvents();
    if (!m_unloading)
        tellSoundAtStart();
}

void FrmPiano::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_Unload();
}

void FrmPiano::Form_Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    // Every step is attempted; none may keep the program from ending.
    try {
        // The notes MIDI sources hold end while the port is still open.
        stopMidiInput();
    } catch (...) {
    }
    try {
        metronome().letGoOfClick();  // on the device that sounds it
        m_port.CloseMidiOut();
    } catch (...) {
    }
    try {
        ImageStopRec_Click();
    } catch (...) {
    }
    try {
        closeDataFile();
    } catch (...) {
    }
    // A MIDI file being written is finished rather than cut off, which
    // would leave its temporary behind; an audio render is stopped (it
    // leaves nothing) rather than waited for.
    cancelBackgroundWork();
    waitForBackgroundWork();
    // What was played in the last moments (or waited for room on a full
    // disk) reaches the disk before the end, if the disk takes it; the title
    // is no longer told.
    m_take.setDiskListener({});
    m_take.sync();
    if (m_services.endProgram)
        m_services.endProgram();
}

// The stop action: playback, recording and demo song branches in that
// order. A failure in one never keeps the others from running.
void FrmPiano::ImageStopRec_Click()
{
    for (auto branch : {&FrmPiano::stopPlayback, &FrmPiano::stopRecording, &FrmPiano::stopSong}) {
        try {
            (this->*branch)();
        } catch (...) {
        }
    }
}

} // namespace zembrak
