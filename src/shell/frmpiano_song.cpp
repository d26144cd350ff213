// Demo song of the main window: written out to the temporary folder and
// played by the sequencer, with waiting dots and a progress bar, while the
// program's own port stays closed.
#include "shell/frmpiano.h"

#include "practice/metronome.h"

#include "platform/privatefiles.h"
#include "shell/imagewidget.h"
#include "song/replynumber.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

#include <array>
#include <cstring>
#include <system_error>

namespace zembrak {

namespace {

constexpr int replyBufferLength = 128;
const QString dotsComplete = QStringLiteral(".....");

QByteArray songBytes()
{
    QFile song(QStringLiteral(":/song/AveMaria.mid"));
    return song.open(QIODevice::ReadOnly) ? song.readAll() : QByteArray();
}

} // namespace

std::string FrmPiano::songPath() const
{
    return LabelTempDir->text().toStdString() + "AveMaria.Mid";
}

int FrmPiano::sendSongCommand(const std::string& command, char* buffer)
{
    if (!m_services.sequencer)
        return errorCode(SequencerError::CannotPlay);
    static char none[1] = {0};
    return m_services.sequencer->sendString(command, buffer ? buffer : none, buffer ? replyBufferLength : 0);
}

void FrmPiano::ImageMusic_Click()
{
    metronome().letGoOfClick();  // on the device that sounds it
    m_port.CloseMidiOut();
    ImagePlay->setEnabled(false);
    ImageRec->setEnabled(false);
    ImageMusic->setEnabled(false);

    const std::string path = songPath();
    const QByteArray bytes = songBytes();
    if (const int error = replaceFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        // Without the file there is no song: say why and give the port back.
        MessageRequest request;
        request.text = tr("The demo song cannot be played").toStdString();
        request.informative = tr("Cannot write %1: %2").arg(QFile::decodeName(path.c_str()), QString::fromLocal8Bit(std::generic_category().message(error).c_str())).toStdString();
        m_services.messages.show(request);
        ImagePlay->setEnabled(true);
        ImageRec->setEnabled(true);
        ImageMusic->setEnabled(true);
        m_port.OpenMidiOut();
        return;
    }

    ImageMusic->setBorderStyle(1);
    LabelAve->setText(QStringLiteral("."));
    LabelAve->show();
    m_services.pump.pumpEvents();
    sendSongCommand("play " + path, nullptr);
    m_services.pump.pumpEvents();
    // The dots grow once a second while the song already plays; a stop
    // handled at one of these pumps ends the start here.
    while (LabelAve->text() != dotsComplete) {
        if (ImageMusic->borderStyle() != 1 || m_unloading)
            return;
        LabelAve->setText(LabelAve->text() + QStringLiteral("."));
        m_services.pump.pumpEvents();
        m_services.pump.sleep(1000);
    }
    if (ImageMusic->borderStyle() != 1 || m_unloading)
        return;
    LabelAve->hide();
    PictureAve->show();
    Timer2->start();
}

void FrmPiano::Timer2_Timer()
{
    const std::string path = songPath();
    std::array<char, replyBufferLength> buffer;
    buffer.fill(' ');
    sendSongCommand("status " + path + " length", buffer.data());
    const float length = replyNumber(buffer.data(), buffer.size());
    sendSongCommand("status " + path + " position", buffer.data());
    const float position = replyNumber(buffer.data(), buffer.size());
    if (position >= length - 2.0f)
        ImageStopRec_Click();
    const QRectF bar = twipPlace(PictureAve);
    place(PictureAve, bar.left(), bar.top(), position, bar.height());
}

void FrmPiano::stopSong()
{
    if (ImageMusic->borderStyle() != 1)
        return;
    ImageMusic->setBorderStyle(0);
    ImagePlay->setEnabled(true);
    ImageRec->setEnabled(true);
    ImageMusic->setEnabled(true);
    LabelAve->hide();
    const std::string path = songPath();
    sendSongCommand("stop " + path, nullptr);
    sendSongCommand("close " + path, nullptr);
    PictureAve->hide();
    Timer2->stop();
    m_services.pump.pumpEvents();
    if (!m_unloading)
        m_port.OpenMidiOut();
}

} // namespace zembrak
