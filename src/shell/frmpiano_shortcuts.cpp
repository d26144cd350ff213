// Shortcuts while playing: with the option on, the arrows transpose, Page Up
// and Page Down move the loudness slider, and Escape ends every note. None of
// these keys plays a note, so the piano and drum keys are untouched; a key
// held meanwhile keeps the note it started.
#include "shell/frmpiano.h"

#include "play/playingshortcuts.h"

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include <optional>

namespace zembrak {

namespace {

std::optional<PlayingShortcutKey> shortcutKey(const QKeyEvent& key)
{
    // The keypad's arrows (Num Lock off) are the drum pads' places; with a
    // modifier the key is someone else's.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier))
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Up: return PlayingShortcutKey::Up;
    case Qt::Key_Down: return PlayingShortcutKey::Down;
    case Qt::Key_Left: return PlayingShortcutKey::Left;
    case Qt::Key_Right: return PlayingShortcutKey::Right;
    case Qt::Key_PageUp: return PlayingShortcutKey::PageUp;
    case Qt::Key_PageDown: return PlayingShortcutKey::PageDown;
    case Qt::Key_Escape: return PlayingShortcutKey::Escape;
    default: return std::nullopt;
    }
}

QString signedAmount(int semitones)
{
    if (semitones == 0)
        //: No transposition, in "Transpose none".
        return QCoreApplication::translate("FrmPiano", "none");
    return QStringLiteral("%1%2").arg(semitones > 0 ? QStringLiteral("+") : QString()).arg(semitones);
}

} // namespace

bool FrmPiano::handlePlayingShortcut(const QKeyEvent& key)
{
    if (!m_options.shortcutsWhilePlaying || m_engine.typingName)
        return false;
    // The recordings list keeps its arrows and pages for choosing.
    if (const QWidget* focus = QApplication::focusWidget(); focus && File1 && (focus == File1 || File1->isAncestorOf(focus)))
        return false;
    const auto which = shortcutKey(key);
    if (!which)
        return false;
    if (key.type() != QEvent::KeyPress)
        return true;
    // A held arrow would run through the octaves: only the loudness follows
    // a held key.
    const bool loudness = *which == PlayingShortcutKey::PageUp || *which == PlayingShortcutKey::PageDown;
    if (key.isAutoRepeat() && !loudness)
        return true;
    const PlayingShortcut s = playingShortcut(*which, m_options.transpose, m_engine.velocity);
    switch (s.kind) {
    case PlayingShortcut::Kind::Transpose:
        if (s.changed) {
            changeOption(&PlayOptions::transpose, s.value);
            showTitleNews(TitleNews::Playing, tr("Transpose %1").arg(signedAmount(s.value)), NewsKind::Passing);
        } else {
            showTitleNews(TitleNews::Playing,
                          tr("Transpose %1 (%2 at most)").arg(signedAmount(s.value)).arg(kMaxPlayingTranspose),
                          NewsKind::Passing);
        }
        break;
    case PlayingShortcut::Kind::Loudness:
        if (s.changed)
            setLoudness(s.value);
        showTitleNews(TitleNews::Playing, tr("Loudness %1").arg(s.value), NewsKind::Passing);
        break;
    case PlayingShortcut::Kind::Panic:
        panic();
        showTitleNews(TitleNews::Playing, tr("All notes off"), NewsKind::Passing);
        break;
    }
    return true;
}

void FrmPiano::setLoudness(int velocity)
{
    // As the screen reader's slider does: a press of the mouse at the place
    // of that value, so the pointer, the velocity and its announcement all
    // come from the slider's own arithmetic.
    const double offset = static_cast<double>(velocity) / 127.0 * VolumeSlider::span;
    lblVolume_MouseDown(offset + VolumeSlider::pointerWidth / 2.0);
    lblVolume_MouseUp();
}

void FrmPiano::panic()
{
    for (const std::uint32_t message : panicMessages())
        m_port.passOn(message);
    // Space's pedal is up now: its release must not send it up again, and a
    // press down again starts a new one.
    m_sustainDown = false;
}

} // namespace zembrak
