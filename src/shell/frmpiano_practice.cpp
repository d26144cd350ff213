// Play along: a MIDI file (or the demo song) opened from the background menu
// in a window of its own, with the rest of the piece played through the port.
#include "shell/frmpiano.h"

#include "play/keytables.h"
#include "practice/piecereader.h"
#include "shell/keylabels.h"
#include "shell/practicewindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

namespace zembrak {

namespace {

// A file larger than this is no piece to play along with; refused before it is read whole.
constexpr qint64 maxPieceFileBytes = 64 * 1024 * 1024;

QString tr(const char* text) { return QCoreApplication::translate("FrmPiano", text); }

QString pieceErrorText(practice::PieceError error)
{
    switch (error) {
    case practice::PieceError::NotMidi:
        return tr("This is not a MIDI file.");
    case practice::PieceError::Cut:
        return tr("The file ends too early: it was cut short, perhaps while it was copied or downloaded.");
    case practice::PieceError::Corrupt:
        return tr("The file is damaged: it holds something that a MIDI file cannot.");
    case practice::PieceError::Format2:
        return tr("The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.");
    case practice::PieceError::NoNotes:
        return tr("The file holds no notes.");
    case practice::PieceError::TooLong:
        return tr("The file is too long to play along with.");
    }
    // Reached only for a value outside the listed errors; the box then shows the name followed by
    // ": " and nothing else.
    return {};
}

} // namespace

void FrmPiano::addPracticeActions(QMenu* menu)
{
    QAction* file = menu->addAction(tr("Play along…"), this, [this] { choosePlayAlongFile(); });
    file->setObjectName(QStringLiteral("playAlongAction"));
    QAction* demo = menu->addAction(tr("Play along with the demo song"), this,
                                    [this] { openPlayAlong(QStringLiteral(":/song/AveMaria.mid"), QStringLiteral("Ave Maria")); });
    demo->setObjectName(QStringLiteral("playAlongDemoAction"));
}

void FrmPiano::choosePlayAlongFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    QString path;
    // A QPointer because the dialog runs its own event loop, in which the window may be destroyed;
    // it is checked, together with m_unloading, before the chosen file is opened.
    const QPointer<FrmPiano> alive(this);
    // When askOpenPath is set it replaces the Qt dialog; its answer goes through encodeName and
    // decodeName so that file names in the local encoding survive. An empty answer means nothing
    // was chosen.
    if (askOpenPath) {
        path = QFile::decodeName(askOpenPath(tr("Play along").toStdString(), QFile::encodeName(folder).toStdString()).c_str());
    } else {
        path = QFileDialog::getOpenFileName(this, tr("Play along"), folder,
                                            tr("MIDI files (*.mid *.midi *.kar);;All files (*)"));
    }
    if (!path.isEmpty() && alive && !m_unloading)
        openPlayAlong(path, QFileInfo(path).fileName());
}

void FrmPiano::openPlayAlong(const QString& path, const QString& shownName)
{
    // Every refusal below shows this one heading, with the shown name and the reason as the
    // informative text.
    MessageRequest box;
    box.text = tr("Cannot Play Along").toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        box.informative = (shownName + QStringLiteral(": ") + file.errorString()).toStdString();
        m_services.messages.show(box);
        return;
    }
    // The size of the open file is checked before readAll, so a 70 MiB file is refused as too long
    // without being loaded at all.
    if (file.size() > maxPieceFileBytes) {
        box.informative = (shownName + QStringLiteral(": ") + pieceErrorText(practice::PieceError::TooLong)).toStdString();
        m_services.messages.show(box);
        return;
    }
    const QByteArray bytes = file.readAll();
    auto read = practice::readPiece(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (const auto* error = std::get_if<practice::PieceReadError>(&read)) {
        box.informative = (shownName + QStringLiteral(": ") + pieceErrorText(error->error)).toStdString();
        m_services.messages.show(box);
        return;
    }
    // The key caps are read at the first opening and kept in m_keyCaps for later ones.
    if (!m_keyCaps)
        m_keyCaps = systemKeyCaps();
    QStringList labels;
    // One label per entry of pianoKeyCodes, in that order, so the practice window can name the
    // computer key of each note.
    for (const auto code : pianoKeyCodes)
        labels << computerKeyLabel(code, *m_keyCaps);
    // Only one practice window at a time: an open one is closed before m_practice points to the
    // new one.
    if (m_practice)
        m_practice->close();
    // The variant must hold a Piece here, since an error returned above. The window's
    // accompaniment reaches the port through m_port.accompany.
    m_practice = new PracticeWindow(std::get<practice::Piece>(std::move(read)), shownName, labels, m_practiceClock,
                                    [this](std::uint32_t message) { m_port.accompany(message); }, this);
    m_practice->show();
}

} // namespace zembrak
