// The window's context menus from the keyboard: the Menu key and Shift+F10
// open them where the focus is, and the background menu reaches the sound
// devices and the MIDI sources, which otherwise only the mouse reaches on
// lblDevice.
#include "shell/frmpiano.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

namespace zembrak {

namespace {

bool isMenuKey(const QKeyEvent& key)
{
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// An '&' in a name would otherwise mark a shortcut letter and vanish.
QString menuText(const QString& caption)
{
    return QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

bool FrmPiano::handleMenuKey(const QKeyEvent& key)
{
    // The name field has a menu of its own (cut, copy, paste).
    if (!isMenuKey(key) || m_engine.typingName)
        return false;
    if (key.type() == QEvent::KeyPress && !key.isAutoRepeat())
        showMenuFromKeyboard();
    return true;
}

void FrmPiano::showMenuFromKeyboard()
{
    // The platform may send its own context-menu event after the key that
    // opened one: the menu open already is the answer.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->parentWidget()
        && popup->parentWidget()->window() == this)
        return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != this)
        focus = nullptr;
    QMenu* menu = nullptr;
    QPoint at = mapToGlobal(rect().center());
    if (focus && File1 && (focus == File1 || focus == File1->viewport()) && File1->isVisible()) {
        const int row = File1->currentRow();
        menu = recordingsMenu(row);
        const QRect item = row >= 0 ? File1->visualItemRect(File1->item(row)) : QRect();
        at = item.isValid() && File1->viewport()->rect().intersects(item)
            ? File1->viewport()->mapToGlobal(item.bottomLeft())
            : File1->mapToGlobal(File1->rect().center());
    } else {
        menu = backgroundMenu();
        // The focus may sit on the button kept off the window for it.
        if (focus && focus != this && focus->isVisible()) {
            const QRect place(focus->mapTo(this, QPoint(0, 0)), focus->size());
            if (rect().contains(place.center()))
                at = mapToGlobal(place.center());
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
    // From the keyboard the first entry is chosen, so the arrows start there.
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
}

// The output devices as in lblDevice's menu, and the MIDI sources as in its
// right-click menu; a choice here is that menu's choice.
void FrmPiano::addDeviceActions(QMenu* menu)
{
    menu->addSeparator();
    QMenu* devices = menu->addMenu(tr("Sound device"));
    devices->setObjectName(QStringLiteral("soundDeviceMenu"));
    devices->setAccessibleName(devices->title());
    for (std::size_t i = 0; i < mnuDevice.size(); ++i) {
        QAction* entry = mnuDevice[i];
        if (!entry->isVisible() || entry->text().isEmpty())
            continue;
        QAction* a = devices->addAction(entry->text());
        a->setCheckable(true);
        a->setChecked(entry->isChecked());
        a->setEnabled(entry->isEnabled());
        const int index = static_cast<int>(i);
        connect(a, &QAction::triggered, this, [this, index] { mnuDevice_Click(index); });
    }
    devices->setEnabled(!devices->actions().isEmpty());

    QMenu* sources = menu->addMenu(tr("MIDI keyboards"));
    sources->setObjectName(QStringLiteral("midiKeyboardsMenu"));
    sources->setAccessibleName(sources->title());
    fillMidiSourcesMenu(sources);
}

void FrmPiano::fillMidiSourcesMenu(QMenu* menu)
{
    menu->clear();
    const auto sources = m_inputStarted ? m_services.midiInputs->sources() : std::vector<MidiInputPorts::Source>{};
    if (sources.empty()) {
        QAction* none = menu->addAction(tr("No MIDI sources"));
        none->setEnabled(false);
    }
    for (const auto& source : sources) {
        QAction* action = menu->addAction(menuText(QString::fromStdString(source.name)));
        action->setCheckable(true);
        action->setChecked(source.connected);
        const std::string id = source.id;
        const bool connect = !source.connected;
        QObject::connect(action, &QAction::triggered, this, [this, id, connect] { mnuMidiSource_Click(id, connect); });
    }
}

} // namespace zembrak
