// The metronome's window (MetronomeDialog): on or off, tempo (typed or
// tapped), beats in a bar, loudness, and the recorder's count-in.
#pragma once

#include "practice/metronomesettings.h"
#include "practice/taptempo.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QCheckBox;
class QPushButton;
class QSlider;
class QSpinBox;

namespace zembrak {

// Not modal: the player plays on while it is open. Every change is handed
// to `changed` at once.
class MetronomeDialog : public QDialog {
    Q_OBJECT
public:
    MetronomeDialog(QWidget* parent, const MetronomeSettings& settings,
                    std::function<void(const MetronomeSettings&)> changed);

    // Shows settings changed elsewhere (the menu's on/off).
    void show(const MetronomeSettings& settings);
    // A tap of the tempo, at `seconds` on a steady clock (the button's).
    void tap(double seconds);

    QCheckBox* on = nullptr;
    QSpinBox* tempo = nullptr;
    QPushButton* tapTempo = nullptr;
    QSpinBox* beats = nullptr;
    QSlider* loudness = nullptr;
    QCheckBox* countIn = nullptr;

private:
    MetronomeSettings read() const;
    void changedHere();

    std::function<void(const MetronomeSettings&)> m_changed;
    TapTempo m_taps;
    QElapsedTimer m_tapClock;
    bool m_showing = false;
};

} // namespace zembrak
