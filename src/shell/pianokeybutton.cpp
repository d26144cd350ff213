// PianoKeyButton: its face and focus rectangle, mouse presses and releases,
// and no click from Space or Enter.
#include "shell/pianokeybutton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include <algorithm>

namespace zembrak {

PianoKeyButton::PianoKeyButton(int code, QWidget* parent) : QAbstractButton(parent), m_code(code)
{
    setObjectName(QStringLiteral("CommandKey"));
    setProperty("index", code);
    setFocusPolicy(Qt::StrongFocus);
}

void PianoKeyButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPalette pal = palette();
    const QColor back = m_input.isValid() ? m_input : m_back;
    pal.setColor(QPalette::Button, back);
    const QBrush fill(back);
    qDrawWinButton(&p, rect(), pal, isDown(), &fill);
    if (hasFocus()) {
        // The focused look of a push button: a dotted rectangle inside the edge.
        QPen pen(back.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
    if (!m_label.isEmpty())
        paintLabel(p, back);
}

// The label sits in the lower part of the key, in the colour that stands out
// from the key's colour now (so a pressed or lit key keeps its colour and its
// label stays readable), sized to the key in logical pixels so that every
// scale draws it as sharp text.
void PianoKeyButton::paintLabel(QPainter& p, const QColor& back) const
{
    const QRect area = rect().adjusted(2, height() / 3, -2, -3);
    QFont font = p.font();
    font.setBold(m_labelMarked);
    font.setPixelSize(std::max(6, std::min(area.width() - 2, 11)));
    // Longer texts (a dead key's name) shrink to the key's width.
    for (int size = font.pixelSize(); size > 5; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(m_label) <= area.width())
            break;
    }
    p.setFont(font);
    p.setPen(back.lightness() > 128 ? Qt::black : Qt::white);
    p.drawText(area, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWrapAnywhere, m_label);
}

void PianoKeyButton::mousePressEvent(QMouseEvent* event)
{
    ++m_buttonsHeld;
    setDown(true);
    if (height() > 0)
        m_strikeDepth = std::clamp(event->position().y() / height(), 0.0, 1.0);
    event->accept();
    if (onMouseDown)
        onMouseDown(m_code);
}

void PianoKeyButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_buttonsHeld > 0)
        --m_buttonsHeld;
    if (m_buttonsHeld == 0 || event->buttons() == Qt::NoButton) {
        m_buttonsHeld = 0;
        setDown(false);
    }
    event->accept();
    if (onMouseUp)
        onMouseUp(m_code);
}

void PianoKeyButton::mouseMoveEvent(QMouseEvent* event)
{
    // Sliding across keys plays nothing more; the key keeps its pressed look.
    event->accept();
}

// Space and Enter must not click a focused key: keys only sound through the
// window's key handlers and the mouse.
void PianoKeyButton::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void PianoKeyButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace zembrak
