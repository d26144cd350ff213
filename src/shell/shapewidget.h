// The drawn shapes of the windows (ShapeWidget).
#pragma once

#include <QColor>
#include <QWidget>

namespace zembrak {

// A drawn shape that takes no mouse input: rectangle, rounded rectangle or
// circle, with a border colour and a fill that is transparent, solid or a
// pattern of horizontal lines.
class ShapeWidget : public QWidget {
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };
    enum class Fill { Transparent, Solid, HorizontalLines };

    ShapeWidget(Kind kind, QWidget* parent);

    void setBorderColour(QColor c) { m_border = c; update(); }
    void setFillColour(QColor c) { m_fill = c; update(); }
    void setFillStyle(Fill f) { m_fillStyle = f; update(); }
    // An opaque shape paints its back colour under the fill.
    void setBackColour(QColor c) { m_back = c; m_opaque = true; update(); }
    QColor borderColour() const { return m_border; }
    QColor backColour() const { return m_back; }
    Fill fillStyle() const { return m_fillStyle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QColor m_border = Qt::black;
    QColor m_fill = Qt::black;
    QColor m_back = Qt::white;
    Fill m_fillStyle = Fill::Transparent;
    bool m_opaque = false;
};

} // namespace zembrak
