// ShapeWidget: painting its shape, border and fill.
#include "shell/shapewidget.h"

#include <QPainter>

namespace zembrak {

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // Clicks pass through to the widgets underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only curved shapes are antialiased, so a rectangle keeps crisp pixel edges.
    p.setRenderHint(QPainter::Antialiasing, m_kind != Kind::Rectangle);
    // The half-pixel inset puts the 1-pixel border on pixel centres inside the widget: a 10×10
    // widget draws from 0.5 to 9.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QBrush brush(Qt::NoBrush);
    if (m_fillStyle == Fill::Solid)
        brush = QBrush(m_fill);
    else if (m_fillStyle == Fill::HorizontalLines)
        brush = QBrush(m_fill, Qt::HorPattern);
    // The back is painted first and without a pen, so the fill and border lie on top of it.
    if (m_opaque) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_back);
        if (m_kind == Kind::Circle)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
    p.setPen(QPen(m_border, 1));
    p.setBrush(brush);
    switch (m_kind) {
    case Kind::Rectangle: p.drawRect(r); break;
    case Kind::RoundedRectangle: {
        // The radius is an eighth of the shorter side: an 81×41 widget gives an 80×40 rect and a
        // radius of 5.
        const qreal radius = std::min(r.width(), r.height()) / 8.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Kind::Circle: p.drawEllipse(r); break;
    }
}

} // namespace zembrak
