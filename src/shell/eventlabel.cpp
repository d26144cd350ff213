// EventLabel: sized to its caption's ink, and its mouse events reported in
// twips.
#include "shell/eventlabel.h"

#include "shell/twips.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace zembrak {

namespace {
QPointF inTwips(const QMouseEvent* event)
{
    return event->position() * twipsPerPixel;
}
} // namespace

void EventLabel::sizeToCaption()
{
    const QString caption = text();
    const QFontMetricsF metrics(font());
    // Ink beyond the text's box: before the first glyph's origin, past the
    // last glyph's advance, above the ascent and below the descent. The
    // first and last characters decide the sides (a TAB between them
    // widens the text, which the label's own size already counts).
    double left = 0, right = 0, top = 0, bottom = 0;
    if (!caption.isEmpty()) {
        const QString first = caption.left(caption.front().isHighSurrogate() ? 2 : 1);
        const QString last = caption.right(caption.back().isLowSurrogate() ? 2 : 1);
        left = std::max(0.0, -metrics.tightBoundingRect(first).left());
        right = std::max(0.0, metrics.tightBoundingRect(last).right() - metrics.horizontalAdvance(last));
        const QRectF ink = metrics.tightBoundingRect(caption);
        top = std::max(0.0, -ink.top() - metrics.ascent());
        bottom = std::max(0.0, ink.bottom() - metrics.descent());
    }
    // A pixel more on every side that has ink: antialiasing spreads it, and
    // a screen of another pixel ratio rounds it differently.
    auto margin = [](double ink) { return ink > 0 ? static_cast<int>(std::ceil(ink)) + 1 : 0; };
    setContentsMargins(margin(left), margin(top), margin(right), margin(bottom));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resize(sizeHint());
}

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

void EventLabel::contextMenuEvent(QContextMenuEvent* event)
{
    if (!onContextMenu) {
        QLabel::contextMenuEvent(event);
        return;
    }
    event->accept();
    onContextMenu(event->globalPos());
}

} // namespace zembrak
