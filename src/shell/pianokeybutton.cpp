// PianoKeyButton: its face and focus rectangle, mouse presses and releases,
// and no click from Space or Enter.
#include "shell/pianokeybutton.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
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

// The label sits at the key's front, in the colour that stands out from the
// key's colour now (so a pressed or lit key keeps its colour and its label
// stays readable), as text in logical pixels so that every scale draws it
// sharp. A note name stands on two lines, name over octave ("C#" over "3"),
// so that it can be larger on a narrow key; anything too wide shrinks.
void PianoKeyButton::paintLabel(QPainter& p, const QColor& back) const
{
    QStringList lines{m_label};
    if (m_label.size() > 2 && m_label.back().isDigit() && !m_label.front().isDigit())
        lines = QStringList{m_label.chopped(1), m_label.right(1)};
    QRect area = rect().adjusted(2, 2, -2, -3);
    area.setTop(area.bottom() - static_cast<int>(area.height() * m_labelRoom));
    QFont font = p.font();
    font.setBold(m_labelMarked);
    int size = std::min(11, std::max(6, area.width()));
    for (; size > 5; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= area.width() && metrics.height() * lines.size() <= area.height())
            break;
    }
    font.setPixelSize(size);
    p.setFont(font);
    p.setPen(back.lightness() > 128 ? Qt::black : Qt::white);
    const int lineHeight = QFontMetrics(font).height();
    QRect line = area;
    line.setTop(area.bottom() - lineHeight * static_cast<int>(lines.size()) + 1);
    for (const QString& text : lines) {
        line.setHeight(lineHeight);
        p.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
        line.translate(0, lineHeight);
    }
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

void PianoKeyButton::labelChanged()
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

} // namespace zembrak
