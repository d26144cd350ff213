// Back and text colours of plain Qt controls, kept in their palettes.
#pragma once

#include <QColor>
#include <QWidget>

namespace zembrak {

// The back colour of a plain Qt control (list, text box, label, check box),
// kept in its palette the way the window's layout sets it: the window, base
// and button roles, filled behind the control.
inline QColor controlBackColour(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

inline void setControlBackColour(QWidget* control, const QColor& colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    control->setPalette(pal);
    control->setAutoFillBackground(true);
}

// The text colour of a control, 0xBBGGRR, for every role a control may draw
// its text with.
inline void setControlTextColour(QWidget* control, const QColor& colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    control->setPalette(pal);
}

} // namespace zembrak
