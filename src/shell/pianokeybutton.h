// The on-screen piano key (PianoKeyButton).
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>

class QPainter;

namespace zembrak {

// An on-screen piano key: a push button drawn with its exact back colour and
// a 3-D edge, reporting mouse presses and releases of any button by its
// virtual-key code.
class PianoKeyButton : public QAbstractButton {
public:
    PianoKeyButton(int code, QWidget* parent);

    int code() const { return m_code; }
    QColor backColour() const { return m_back; }
    void setBackColour(QColor c) { m_back = c; update(); }
    // Shown instead of the back colour while a MIDI source holds the key's
    // note; invalid when none does. The back colour itself is left alone.
    QColor inputColour() const { return m_input; }
    void setInputColour(QColor c)
    {
        if (c != m_input) {
            m_input = c;
            update();
        }
    }

    // Text drawn near the key's front (the computer key or note name that
    // the player chose to see); empty draws none. `marked` draws it bold,
    // for the C of each octave.
    QString label() const { return m_label; }
    void setLabel(const QString& text, bool marked = false)
    {
        if (text != m_label || marked != m_labelMarked) {
            const bool nameChanges = text != m_label;
            m_label = text;
            m_labelMarked = marked;
            update();
            if (nameChanges)
                labelChanged();
        }
    }
    // Semitones between the note the key is drawn for and the one it plays
    // now; a change is told to screen readers, whose name for the key is
    // the note it plays.
    int transpose() const { return m_transpose; }
    void setTranspose(int semitones)
    {
        if (semitones == m_transpose)
            return;
        m_transpose = semitones;
        labelChanged();
    }
    // How much of the key's height, from its front, the label may take
    // (a white key's back lies under the black keys).
    void setLabelRoom(double fraction) { m_labelRoom = fraction; }
    // Where the last mouse press struck the key, from 0 at its back (top
    // edge) to 1 at its front (bottom edge).
    double strikeDepth() const { return m_strikeDepth; }

    std::function<void(int code)> onMouseDown;
    std::function<void(int code)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void paintLabel(QPainter& p, const QColor& back) const;

    int m_code;
    QColor m_back;
    QColor m_input;
    int m_buttonsHeld = 0;
    // Tells screen readers that the key's name (its note and label) changed.
    void labelChanged();

    QString m_label;
    bool m_labelMarked = false;
    double m_labelRoom = 1.0;
    int m_transpose = 0;
    double m_strikeDepth = 1.0;
};

} // namespace zembrak
