// A player's options in the main window: the entries of the background menu,
// key labels, sustain on Space, transpose, touch velocity, and zoom at start.
#include "shell/frmpiano.h"

#include "play/keytables.h"
#include "shell/imagewidget.h"
#include "shell/keylabels.h"
#include "shell/pianokeybutton.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zembrak {

namespace {

// Sustain pedal, controller 64, on channel 0.
constexpr std::uint32_t sustainMessage(bool down)
{
    return 0xB0u | (64u << 8) | ((down ? 127u : 0u) << 16);
}

} // namespace

void FrmPiano::loadOptions()
{
    if (m_services.options)
        m_options = m_services.options->load();
    applyOptions(PlayOptions{});
}

void FrmPiano::setOptions(const PlayOptions& options)
{
    const PlayOptions previous = m_options;
    m_options = options;
    applyOptions(previous);
    if (m_services.options)
        m_services.options->save(m_options);
}

void FrmPiano::applyOptions(const PlayOptions& previous)
{
    if (!m_options.sustainOnSpace)
        releaseSustain();
    updateTitle();
    if (m_options.labels == PlayOptions::Labels::ComputerKeys && !m_layoutTimer) {
        // The layout may be switched at any time (setxkbmap, the desktop's
        // layout switcher); it is read again twice a second while shown, so
        // that the labels follow within a second.
        if (!m_keyCaps)
            m_keyCaps = systemKeyCaps();
        m_layoutTimer = new QTimer(this);
        m_layoutTimer->setInterval(500);
        connect(m_layoutTimer, &QTimer::timeout, this, [this] { refreshKeyLabels(); });
    }
    if (m_layoutTimer) {
        if (m_options.labels == PlayOptions::Labels::ComputerKeys)
            m_layoutTimer->start();
        else
            m_layoutTimer->stop();
    }
    if (m_options.labels != previous.labels || m_options.labels != PlayOptions::Labels::Off
        || m_options.transpose != previous.transpose)
        showKeyLabels();
}

void FrmPiano::setKeyCaps(std::unique_ptr<KeyCaps> caps)
{
    m_keyCaps = std::move(caps);
    showKeyLabels();
}

void FrmPiano::refreshKeyLabels()
{
    if (m_keyCaps && m_keyCaps->refresh())
        showKeyLabels();
}

void FrmPiano::showKeyLabels()
{
    const auto labels = m_options.labels;
    if (labels == PlayOptions::Labels::ComputerKeys && !m_keyCaps)
        m_keyCaps = systemKeyCaps();
    for (std::size_t i = 0; i < pianoKeyCodes.size(); ++i) {
        const int code = pianoKeyCodes[i];
        const auto key = CommandKey.find(code);
        if (key == CommandKey.end())
            continue;
        // The note the key plays now, transposed.
        const int note = firstPianoNote + static_cast<int>(i) + m_options.transpose;
        key->second->setTranspose(m_options.transpose);
        switch (labels) {
        case PlayOptions::Labels::Off:
            key->second->setLabel({});
            break;
        case PlayOptions::Labels::ComputerKeys:
            key->second->setLabel(computerKeyLabel(code, *m_keyCaps));
            break;
        case PlayOptions::Labels::NoteNames:
            key->second->setLabel(noteName(note), note % 12 == 0);
            break;
        }
    }
    for (std::size_t i = 0; i < drumKeyCodes.size(); ++i) {
        const auto pad = ImageDrum.find(drumKeyNotes[i]);
        if (pad != ImageDrum.end() && pad->first != 0)
            pad->second->setLabel(labels == PlayOptions::Labels::ComputerKeys ? keypadLabel(drumKeyCodes[i]) : QString());
    }
}

// Space holds the sustain pedal while the option is on, unless the name field
// is being typed in. Returns true when the event was Space's.
bool FrmPiano::handleSustainKey(const QKeyEvent& key)
{
    if (!m_options.sustainOnSpace || key.key() != Qt::Key_Space || m_engine.typingName)
        return false;
    if (key.type() == QEvent::KeyPress) {
        if (!m_sustainDown) {
            m_sustainDown = true;
            m_port.passOn(sustainMessage(true));
        }
    } else if (!key.isAutoRepeat()) {
        releaseSustain();
    }
    return true;
}

void FrmPiano::releaseSustain()
{
    if (!m_sustainDown)
        return;
    m_sustainDown = false;
    m_port.passOn(sustainMessage(false));
}

// The computer keys and the mouse sound transposed; a recording played back
// and the greeting go straight to Form_KeyDown and never are.
void FrmPiano::playerKeyDown(int code, std::int16_t shift, int velocity)
{
    struct Restore {
        KeyboardEngine& engine;
        std::int16_t velocity;
        ~Restore()
        {
            engine.transpose = 0;
            engine.velocity = velocity;
        }
    } restore{m_engine, m_engine.velocity};
    m_engine.transpose = m_options.transpose;
    if (velocity > 0)
        m_engine.velocity = static_cast<std::int16_t>(velocity);
    Form_KeyDown(static_cast<std::int16_t>(code), shift);
}

int FrmPiano::touchVelocity(const PianoKeyButton& key) const
{
    if (!m_options.touch)
        return 0;
    // Near the front (the bottom edge) loud, near the back soft.
    return std::clamp(1 + static_cast<int>(std::lround(key.strikeDepth() * 126.0)), 1, 127);
}

// A recording holds the key whose note sounded: a transposed press is written
// as the key that plays its note untransposed, so the recording plays back as
// it was heard. A note beyond the 36 keys cannot be written and is left out
// (the take keeps it).
int FrmPiano::recordedKeyFor(int code) const
{
    const int index = pianoKeyIndex(code);
    if (index < 0 || m_options.transpose == 0)
        return code;
    const int sounded = index + m_options.transpose;
    if (sounded < 0 || sounded >= static_cast<int>(pianoKeyCodes.size()))
        return 0;
    return pianoKeyCodes[static_cast<std::size_t>(sounded)];
}

void FrmPiano::addOptionActions(QMenu* menu)
{
    menu->addSeparator();
    QMenu* labels = menu->addMenu(tr("Key labels"));
    labels->setAccessibleName(labels->title());
    labels->setObjectName(QStringLiteral("keyLabelsMenu"));
    auto* labelGroup = new QActionGroup(labels);
    const std::pair<PlayOptions::Labels, QString> labelChoices[] = {
        {PlayOptions::Labels::Off, tr("None")},
        {PlayOptions::Labels::ComputerKeys, tr("Computer keys")},
        {PlayOptions::Labels::NoteNames, tr("Note names")},
    };
    for (const auto& [choice, caption] : labelChoices) {
        QAction* a = labels->addAction(caption, this, [this, choice] { changeOption(&PlayOptions::labels, choice); });
        a->setCheckable(true);
        a->setChecked(m_options.labels == choice);
        labelGroup->addAction(a);
    }

    QAction* sustain = menu->addAction(tr("Sustain pedal on Space"), this,
        [this](bool on) { changeOption(&PlayOptions::sustainOnSpace, on); });
    sustain->setCheckable(true);
    sustain->setChecked(m_options.sustainOnSpace);

    const QString amount = m_options.transpose == 0
        //: No transposition, in "Transpose (none)".
        ? tr("none")
        : QStringLiteral("%1%2").arg(m_options.transpose > 0 ? QStringLiteral("+") : QString()).arg(m_options.transpose);
    QMenu* transpose = menu->addMenu(tr("Transpose (%1)").arg(amount));
    transpose->setAccessibleName(transpose->title());
    transpose->setObjectName(QStringLiteral("transposeMenu"));
    const std::pair<int, QString> steps[] = {
        {1, tr("Up a semitone")},
        {-1, tr("Down a semitone")},
        {12, tr("Up an octave")},
        {-12, tr("Down an octave")},
    };
    for (const auto& [step, caption] : steps) {
        const int to = m_options.transpose + step;
        QAction* a = transpose->addAction(caption, this, [this, to] { changeOption(&PlayOptions::transpose, to); });
        a->setEnabled(std::abs(to) <= PlayOptions::kMaxTranspose);
    }
    QAction* reset = transpose->addAction(tr("No transpose"), this,
        [this] { changeOption(&PlayOptions::transpose, 0); });
    reset->setEnabled(m_options.transpose != 0);

    QAction* touch = menu->addAction(tr("Touch: mouse loud at the front of a key, soft at the back"), this,
                                     [this](bool on) { changeOption(&PlayOptions::touch, on); });
    touch->setCheckable(true);
    touch->setChecked(m_options.touch);

    QAction* shortcuts = menu->addAction(tr("Shortcuts while playing"), this,
        [this](bool on) { changeOption(&PlayOptions::shortcutsWhilePlaying, on); });
    shortcuts->setCheckable(true);
    shortcuts->setChecked(m_options.shortcutsWhilePlaying);
    //: The keys are named as on the keyboard's keycaps.
    shortcuts->setToolTip(tr("Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); "
                             "Page Up and Page Down: loudness by 8; Escape: every note off"));

    QMenu* zoom = menu->addMenu(tr("Zoom (from the next start)"));
    zoom->setAccessibleName(zoom->title());
    zoom->setObjectName(QStringLiteral("zoomMenu"));
    auto* zoomGroup = new QActionGroup(zoom);
    for (const int percent : {100, 150, 200, 300}) {
        QAction* a = zoom->addAction(QStringLiteral("%1 %").arg(percent), this,
            [this, percent] { changeOption(&PlayOptions::zoomPercent, percent); });
        a->setCheckable(true);
        a->setChecked(m_options.zoomPercent == percent);
        zoomGroup->addAction(a);
    }
}

ScaleFactorBefore applyZoomAtStart(const PlayOptions& options)
{
    ScaleFactorBefore before;
    if (options.zoomPercent == 100)
        return before;
    before.changed = true;
    before.wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    before.value = qgetenv("QT_SCALE_FACTOR");
    // Qt's own scale factor draws every window, picture and text at the
    // screen's full resolution and maps the mouse back, so the zoom is as
    // sharp as a desktop scale; a factor the desktop set already is kept.
    bool ok = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || factor <= 0)
        factor = 1.0;
    factor *= options.zoomPercent / 100.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    return before;
}

void ScaleFactorBefore::restore() const
{
    if (!changed)
        return;
    if (wasSet)
        qputenv("QT_SCALE_FACTOR", value);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

} // namespace zembrak
