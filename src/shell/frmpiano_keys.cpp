// Keyboard and on-screen key handlers of the main window.
#include "shell/frmpiano.h"
#include "shell/practicewindow.h"

#include "audio/fluidsynthengine.h"

#include "shell/keymapping.h"
#include "shell/picturebox.h"
#include "shell/pianokeybutton.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

namespace zembrak {

void FrmPiano::Form_KeyDown(std::int16_t keyCode, std::int16_t shift)
{
    m_engine.Form_KeyDown(keyCode, shift);
}

void FrmPiano::Form_KeyUp(std::int16_t keyCode, std::int16_t shift)
{
    m_engine.Form_KeyUp(keyCode, shift);
}

void FrmPiano::CommandKey_MouseDown(int index)
{
    auto* key = CommandKey.at(index);
    if (m_edition.paintsPressedKey) {
        m_savedKeyBackColor = key->backColour();
        key->setBackColour(bgr(backgroundColourAt(10, 500)));
    }
    playerKeyDown(index, 1, touchVelocity(*key));
    // Written even when the key-down was filtered out as a repeat.
    const int recorded = recordedKeyFor(index);
    m_recordedAs[index] = recorded;
    if (recorded != 0)
        recordPress(recorded);
}

void FrmPiano::CommandKey_MouseUp(int index)
{
    auto* key = CommandKey.at(index);
    if (m_edition.paintsPressedKey && m_savedKeyBackColor.isValid())
        key->setBackColour(m_savedKeyBackColor);
    Form_KeyUp(static_cast<std::int16_t>(index), 1);
    const auto pressed = m_recordedAs.find(index);
    const int recorded = pressed != m_recordedAs.end() ? pressed->second : recordedKeyFor(index);
    if (pressed != m_recordedAs.end())
        m_recordedAs.erase(pressed);
    if (recorded != 0)
        recordRelease(recorded);
}

void FrmPiano::Text1_GotFocus()
{
    // The key-ups of keys held now, by any source, would be swallowed while
    // typing: let go of them all, and forget the computer keys held.
    m_heldKeys.takeAll();
    m_engine.releaseAllKeys();
    releaseSustain();
    m_engine.typingName = true;
}

void FrmPiano::Text1_LostFocus()
{
    m_engine.typingName = false;
}

void FrmPiano::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A key released in another window never reaches us: let go of the keys
    // held on the computer keyboard when the window loses the activation.
    // A note the mouse holds, or a playing recording, goes on.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_loaded) {
        m_engine.releaseKeys(m_heldKeys.takeAll());
        releaseSustain();
    }
    // The sound card wakes as the window does, before a key is pressed.
    if (event->type() == QEvent::ActivationChange && m_services.synthesiser)
        m_services.synthesiser->windowActive(isActiveWindow());
}

void FrmPiano::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (m_services.synthesiser)
        m_services.synthesiser->mouseEntered();
}

bool FrmPiano::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKeyEvent(watched, event);
    case QEvent::FocusIn:
        if (watched == Text1)
            Text1_GotFocus();
        break;
    case QEvent::FocusOut:
        if (watched == Text1)
            Text1_LostFocus();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Text1)
            Text1_DblClick();
        break;
    case QEvent::ContextMenu:
        if (handleContextMenu(watched, event))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The window sees every key before the control with the focus. An application
// event filter sees a key event once per widget it propagates through, so the
// event is handled here once and a copy is passed on to the control.
bool FrmPiano::handleKeyEvent(QObject* watched, QEvent* event)
{
    static thread_local bool forwarding = false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (forwarding || !widget)
        return false;
    // The play-along window's notes take the keys as this window does, so
    // that the player plays while watching them; its controls keep theirs.
    const bool practiceKeys = m_practice && widget->window() == m_practice && m_practice->playsKeys(widget);
    if (widget->window() != this && !practiceKeys) {
        // A pop-up menu of this window (the device menu) takes the keyboard
        // while it is open, and a key let go meanwhile would keep its note
        // sounding: the release still ends the note its press started.
        // Presses belong to the menu.
        // A submenu's owner is the menu it opens from.
        const QWidget* top = widget->window();
        bool ownPopup = false;
        while (!ownPopup && top->windowType() == Qt::Popup && top->parentWidget()) {
            top = top->parentWidget()->window();
            ownPopup = top == this;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (ownPopup && event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
            if (key->key() == Qt::Key_Space)
                releaseSustain();
            const unsigned id = HeldKeys::identity(key->nativeScanCode(), virtualKeyCode(*key));
            if (const int code = m_heldKeys.release(id))
                Form_KeyUp(static_cast<std::int16_t>(code), 0);
        }
        return false;
    }
    // While a modal window (the about window, a message box) is open, this
    // window takes no input.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    // The menu keys and the playing shortcuts play nothing and go no
    // further (an arrow would move the focus, Escape close a dialog).
    if (handleMenuKey(*key) || handlePlayingShortcut(*key))
        return true;
    // Space as the sustain pedal goes no further (a focused check box
    // would take it as a click).
    if (handleSustainKey(*key))
        return true;
    const int mapped = virtualKeyCode(*key);
    const unsigned id = HeldKeys::identity(key->nativeScanCode(), mapped);
    if (event->type() == QEvent::KeyPress) {
        // A repeated press (X11 and Wayland repeat as release and press
        // pairs) keeps the code of the first press; the repeat filter of
        // the key-down handles it.
        if (const int code = m_heldKeys.press(id, mapped))
            playerKeyDown(code, 0);
    } else if (!key->isAutoRepeat()) {
        // The release sends the code its press was given; a release whose
        // press this window never saw sends nothing.
        if (const int code = m_heldKeys.release(id))
            Form_KeyUp(static_cast<std::int16_t>(code), 0);
    }

    std::unique_ptr<QEvent> copy(event->clone());
    forwarding = true;
    QCoreApplication::sendEvent(watched, copy.get());
    forwarding = false;
    event->setAccepted(copy->isAccepted());
    return true;
}

} // namespace zembrak
