// MIDI input of the main window: the menu of MIDI sources on lblDevice's
// right click, and what the input plays shown on the keys, the pads and the
// instrument label. The notes themselves never pass through here: the input
// threads hand them to the port directly, and this thread only paints.
#include "shell/frmpiano.h"
#include "shell/practicewindow.h"

#include "instruments/instrumentcaption.h"
#include "midi/systemmidiinputs.h"
#include "play/keytables.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace zembrak {

namespace {

constexpr int padFlashMs = 120;

std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

void FrmPiano::startMidiInput()
{
    if (m_inputStarted || !m_services.midiInputs)
        return;
    m_inputStarted = true;
    m_inputPaintTimer = new QTimer(this);
    m_inputPaintTimer->setSingleShot(true);
    QObject::connect(m_inputPaintTimer, &QTimer::timeout, this, [this] { showMidiInput(); });
    m_padFlashTimer = new QTimer(this);
    m_padFlashTimer->setSingleShot(true);
    QObject::connect(m_padFlashTimer, &QTimer::timeout, this, [this] { showMidiInput(); });
    // Called on an input thread, at most once between two repaints.
    m_inputRouter.setDisplayChanged(
        [this] { QMetaObject::invokeMethod(this, [this] { midiInputChanged(); }, Qt::QueuedConnection); });
    // A JACK server gone stays in the title until one is back; other news
    // passes.
    m_services.midiInputs->setNotice([this](const std::string& line) {
        // The notices the inputs compare come in English; errors come translated.
        QString text = QCoreApplication::translate("MidiInput", line.c_str());
        std::fprintf(stderr, "Zembrak: %s\n", text.toLocal8Bit().constData());
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        const NewsKind kind = line == SystemMidiInputs::kJackGone ? NewsKind::Lasting
            : line == SystemMidiInputs::kJackBack                 ? NewsKind::Ends
                                                                  : NewsKind::Passing;
        QMetaObject::invokeMethod(
            this, [this, text, kind] { showTitleNews(TitleNews::MidiInput, text, kind); }, Qt::QueuedConnection);
    });
    m_services.midiInputs->start(m_inputRouter);
}

void FrmPiano::stopMidiInput()
{
    if (!m_inputStarted)
        return;
    m_inputStarted = false;
    m_services.midiInputs->stop();
    m_services.midiInputs->setNotice({});
}

// Repaints now, or at the next frame of the screen when the last repaint
// was less than a frame ago: however much arrives, the window repaints the
// keys at most at the screen's rate.
void FrmPiano::midiInputChanged()
{
    if (m_inputPaintTimer->isActive())
        return;
    const qreal rate = screen() ? screen()->refreshRate() : 60.0;
    const auto frameMs = static_cast<std::int64_t>(std::ceil(1000.0 / (rate >= 1.0 ? rate : 60.0)));
    const std::int64_t since = nowMs() - m_lastInputPaintMs;
    if (since >= frameMs)
        showMidiInput();
    else
        m_inputPaintTimer->start(static_cast<int>(frameMs - since));
}

void FrmPiano::showMidiInput()
{
    m_lastInputPaintMs = nowMs();
    const MidiInputDisplay now = m_inputRouter.snapshot();

    // Held keys take the grey that a mouse press gives them.
    const QColor held = bgr(backgroundColourAt(10, 500));
    for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i) {
        const auto key = CommandKey.find(pianoKeyCodes[i]);
        if (key != CommandKey.end())
            key->second->setInputColour(now.keysHeld.test(i) ? held : QColor());
        // A key struck since the last paint is played for the play-along
        // window, even one already let go again.
        if (m_practice && now.keyStrikes[i] != m_shownInput.keyStrikes[i])
            m_practice->keyPressed(firstPianoNote + static_cast<int>(i));
    }

    // A pad flashes for each hit; one still lit is lit again.
    const std::int64_t at = nowMs();
    for (int note = MidiInputDisplay::kFirstPadNote; note <= MidiInputDisplay::kLastPadNote; ++note) {
        const auto n = static_cast<std::size_t>(note);
        if (now.padHits[n] != m_shownInput.padHits[n] && ImageDrum.count(note))
            m_padLitUntilMs[note] = at + padFlashMs;
    }
    std::int64_t nextOff = 0;
    for (auto it = m_padLitUntilMs.begin(); it != m_padLitUntilMs.end();) {
        const bool lit = it->second > at;
        ImageDrum.at(it->first)->setLit(lit);
        if (lit) {
            nextOff = nextOff == 0 ? it->second : std::min(nextOff, it->second);
            ++it;
        } else {
            it = m_padLitUntilMs.erase(it);
        }
    }
    if (nextOff != 0)
        m_padFlashTimer->start(static_cast<int>(nextOff - at));

    // A program change on channel 0 reads in the label as a pick would, and
    // becomes the chosen instrument (a device change sends it again).
    if (now.programChanges != m_shownInput.programChanges && now.program >= 0 && m_form1) {
        QListWidget* list = m_form1->List1;
        if (now.program < list->count()) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(now.program);
            lblInstrument->setTextFormat(Qt::PlainText);
            lblInstrument->setText(
                QString::fromStdString(instrumentCaption(list->item(now.program)->text().toStdString())));
            sizeToCaption(lblInstrument);
        }
    }
    m_shownInput = now;
}

// The sources there are now, each ticked when connected. Kept apart from the
// device menu of the left click, which lists outputs.
void FrmPiano::lblDevice_ContextMenu(const QPoint& globalPos)
{
    if (!mnuMidiSources) {
        mnuMidiSources = new QMenu(this);
        mnuMidiSources->setObjectName(QStringLiteral("mnuMidiSources"));
        mnuMidiSources->setAccessibleName(tr("MIDI input"));
    }
    mnuMidiSources->setTitle(tr("MIDI input"));
    fillMidiSourcesMenu(mnuMidiSources);
    mnuMidiSources->popup(globalPos);
}

void FrmPiano::mnuMidiSource_Click(const std::string& id, bool connect)
{
    if (!m_inputStarted)
        return;
    if (!connect) {
        m_services.midiInputs->disconnect(id);
        return;
    }
    std::string error;
    if (!m_services.midiInputs->connect(id, error)) {
        MessageRequest request;
        request.text = tr("The MIDI source could not be connected").toStdString();
        request.informative = error;
        m_services.messages.show(request);
    }
}

} // namespace zembrak
