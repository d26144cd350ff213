// The label the windows use for clickable captions and the volume slider's
// track (EventLabel).
#pragma once

#include <QLabel>
#include <QPoint>
#include <QPointF>

#include <functional>

namespace zembrak {

// A label that reports its clicks and, for the volume slider, its mouse
// presses, moves and releases with the position in twips.
class EventLabel : public QLabel {
    // Its own class name, so that Qt's accessibility asks this program for
    // its interface rather than reading it as a plain label.
    Q_OBJECT
public:
    using QLabel::QLabel;

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    std::function<void(QPointF twips)> onMouseDown;
    std::function<void(QPointF twips)> onMouseMove;
    std::function<void(QPointF twips)> onMouseUp;
    // A right click (or the keyboard's menu key), at this screen position.
    std::function<void(QPoint globalPos)> onContextMenu;

    // Sizes the label to its caption as its font draws it, from its top-left
    // corner: the text's own size, widened where a glyph's ink reaches past
    // it (symbols and the faces standing in for them often do).
    void sizeToCaption();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace zembrak
