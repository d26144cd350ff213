#include "shell/eventlabel.h"

#include "shell/twips.h"

#include <QMouseEvent>

namespace zembrak {

namespace {
QPointF inTwips(const QMouseEvent* event)
{
    return event->position() * twipsPerPixel;
}
} // namespace

void EventLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    event->accept();
    if (onMouseDown)
        onMouseDown(inTwips(event));
}

void EventLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (onMouseMove)
        onMouseMove(inTwips(event));
}

void EventLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (onMouseUp)
        onMouseUp(inTwips(event));
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && onClick)
        onClick();
}

} // namespace zembrak
