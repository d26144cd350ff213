// The built-in synthesiser's sound, chosen in the window's background menu:
// the SoundFont (the entry names the one playing) and the room. Both are
// remembered for the next start.
#include "shell/frmpiano.h"

#include "practice/metronome.h"

#include "audio/offlinerender.h"
#include "shell/backgroundtask.h"
#include "shell/imagewidget.h"
#include "shell/soundsettings.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

#include <utility>

namespace zembrak {

namespace {

// The file's own name: the system's default-GM.sf2 is a link to the font
// installed, whose name says more.
QString shownName(const std::string& path)
{
    const QFileInfo file(QFile::decodeName(path.c_str()));
    const QString real = file.canonicalFilePath();
    return real.isEmpty() ? file.fileName() : QFileInfo(real).fileName();
}

} // namespace

void FrmPiano::addSoundActions(QMenu* menu)
{
    SynthesiserSound* sound = m_services.sound;
    if (!sound)
        return;
    menu->addSeparator();
    const std::string playing = sound->soundFont();
    QAction* font = menu->addAction(tr("SoundFont: %1…").arg(shownName(playing)), this,
                                    [this] { chooseSoundFont(); });
    font->setObjectName(QStringLiteral("soundFontAction"));
    font->setToolTip(QFile::decodeName(playing.c_str()));
    menu->setToolTipsVisible(true);

    //: The reverb's room, a submenu.
    QMenu* rooms = menu->addMenu(tr("Room"));
    rooms->setAccessibleName(rooms->title());
    rooms->setObjectName(QStringLiteral("roomMenu"));
    auto* group = new QActionGroup(rooms);
    const std::pair<Room, QString> choices[] = {
        {Room::Off, tr("No reverb")},
        {Room::Small, tr("Small room (the usual)")},
        //: A concert hall's reverb.
        {Room::Hall, tr("Hall")},
    };
    const Room chosen = sound->room();
    for (const auto& [room, caption] : choices) {
        QAction* entry = rooms->addAction(caption, this, [this, room = room] { chooseRoom(room); });
        entry->setCheckable(true);
        entry->setChecked(room == chosen);
        group->addAction(entry);
    }
}

void FrmPiano::chooseSoundFont()
{
    if (!m_services.sound || !m_exportingPath.empty())
        return;
    const QFileInfo playing(QFile::decodeName(m_services.sound->soundFont().c_str()));
    const std::string folder = QFile::encodeName(playing.absolutePath()).toStdString();
    std::string path;
    const QPointer<FrmPiano> alive(this);
    if (askOpenPath) {
        path = askOpenPath(tr("SoundFont").toStdString(), folder);
    } else {
        const QString chosen = QFileDialog::getOpenFileName(this, tr("SoundFont"), QFile::decodeName(folder.c_str()),
                                                            tr("SoundFonts (*.sf2 *.sf3);;All files (*)"));
        path = QFile::encodeName(chosen).toStdString();
    }
    if (path.empty() || !alive || m_unloading)
        return;
    useSoundFont(path);
}

bool FrmPiano::useSoundFont(const std::string& path)
{
    SynthesiserSound* sound = m_services.sound;
    if (!sound || !m_exportingPath.empty())
        return false;
    // Loading takes up to a second for a big font: off the GUI thread, while
    // what sounds goes on. One thing at a time, as for the exports.
    const QPointer<FrmPiano> alive(this);
    const ExportUnderWay busy(this, path);
    const std::string problem = runInBackground(
        this, tr("Loading the SoundFont “%1”…").arg(QFileInfo(QFile::decodeName(path.c_str())).fileName()),
        [sound, &path] { return sound->useSoundFont(path); });
    if (!alive || m_unloading)
        return false;
    if (!problem.empty()) {
        MessageRequest box;
        box.text = tr("Cannot Use SoundFont").toStdString();
        box.informative = tr("%1. Still playing %2.").arg(QString::fromStdString(problem), shownName(sound->soundFont())).toStdString();
        m_services.messages.show(box);
        return false;
    }
    rememberSoundFont(path);
    // With no SoundFont at start the built-in output failed to open, and
    // stays shut until opened again: open it now, as the device menu does,
    // so that the next key sounds. Not while the demo song has the port.
    const bool builtIn = m_port.midiDeviceId == -1 || m_port.midiDeviceId == 0;
    if (builtIn && m_port.lastMidiResult != 0 && ImageMusic->borderStyle() != 1) {
        m_engine.releaseKeys(m_heldKeys.takeAll());
        metronome().letGoOfClick();  // on the device that sounds it
        m_port.CloseMidiOut();
        openPortWithInstrument();
    }
    // The metronome's woodblocks come from the SoundFont playing.
    routeMetronome();
    return true;
}

void FrmPiano::tellSoundAtStart()
{
    const SoundAtStart told = std::exchange(soundAtStart, {});
    if (told.problem.empty())
        return;
    MessageRequest box;
    box.text = tr("Cannot Use SoundFont").toStdString();
    box.informative = told.problem;
    m_services.messages.show(box);
    // Said once: the next start plays the system's without a word.
    forgetSoundFont(told.rememberedUnusable);
}

void FrmPiano::chooseRoom(Room room)
{
    if (!m_services.sound)
        return;
    m_services.sound->setRoom(room);
    rememberRoom(room);
}

void FrmPiano::useSoundChoice(OfflineRenderOptions& options) const
{
    if (!m_services.sound)
        return;
    const std::string font = m_services.sound->soundFont();
    if (!font.empty())
        options.soundFonts = {font};
    options.room = m_services.sound->room();
}

} // namespace zembrak
