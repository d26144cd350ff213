// ButtonCheckBox: its raised or sunken face, and every mouse-down reported.
#include "shell/buttoncheckbox.h"

#include "shell/controlcolours.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace zembrak {

QSize ButtonCheckBox::sizeHint() const
{
    const QFontMetrics metrics(font());
    return metrics.size(Qt::TextSingleLine, text()) + QSize(6, 6);
}

void ButtonCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor back = controlBackColour(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Button, back);
    const QBrush fill(back);
    const bool sunken = isChecked() || isDown();
    qDrawWinButton(&p, rect(), pal, sunken, &fill);
    // A pressed button's caption moves down and right with its face.
    const QRect caption = sunken ? rect().translated(1, 1) : rect();
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(caption, Qt::AlignCenter, text());
}

void ButtonCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown)
        onMouseDown();
    QCheckBox::mousePressEvent(event);
}

// Qt delivers the second press of a quick double click as a double click;
// it is a mouse-down like any other.
void ButtonCheckBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

} // namespace zembrak
