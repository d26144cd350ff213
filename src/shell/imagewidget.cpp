// ImageWidget: an SVG or a picture drawn stretched, the border, and the click.
#include "shell/imagewidget.h"

#include <QAccessible>
#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace zembrak {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

void ImageWidget::setSvg(const QString& resourcePath)
{
    // The renderer is created on the first SVG and owned by the widget; later calls reload it, and
    // ignoring the aspect ratio stretches the picture to fill the control.
    if (!m_svg)
        m_svg = new QSvgRenderer(this);
    m_svg->load(resourcePath);
    m_svg->setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}

void ImageWidget::setPicture(const QImage& image)
{
    m_picture = image;
    update();
}

void ImageWidget::setBorderStyle(int style)
{
    // Compared before storing, so the screen reader hears only a real change, while a repaint
    // happens every time.
    const bool changed = style != m_borderStyle;
    m_borderStyle = style;
    update();
    // The border is the recorder's and the player's "on": a screen reader
    // reads it as the checked state of the toggle.
    if (changed) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(this, checked);
        QAccessible::updateAccessibility(&event);
    }
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Border style 1 keeps the picture one pixel inside the outline; any other style uses the
    // whole control.
    const QRect inner = m_borderStyle == 1 ? rect().adjusted(1, 1, -1, -1) : rect();
    // An SVG that loaded takes precedence; an invalid one falls back to the bitmap.
    if (m_svg && m_svg->isValid())
        m_svg->render(&p, QRectF(inner));
    else if (!m_picture.isNull())
        p.drawImage(QRectF(inner), m_picture);
    if (m_lit)
        p.fillRect(inner, QColor(255, 255, 255, 170));
    if (!m_label.isEmpty()) {
        QFont font = p.font();
        // Inner height minus one, clamped to 6..10: height 8 gives 7, height 30 gives 10, height 4
        // gives 6.
        font.setPixelSize(std::max(6, std::min(inner.height() - 1, 10)));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(inner, Qt::AlignCenter, m_label);
    }
    if (m_borderStyle == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A left press and a left release inside the control make a click; releasing outside cancels
    // it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && onClick && isEnabled())
        onClick();
}

} // namespace zembrak
