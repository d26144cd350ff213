// When the built-in synthesiser's output keeps its stream running, so that the
// sound card is awake for the next note, and when it lets the stream go idle
// so that the server may put the card to sleep (AwakePolicy).
#pragma once

#include "platform/clock.h"

namespace zembrak {

// Waking a card takes tens to hundreds of milliseconds (a second on
// Bluetooth) and often clicks, so the stream runs whenever playing is likely:
// while the main window is active, and for a while after the last note from
// any source (keys, mouse, MIDI input, player, song). Activating the window or
// moving the mouse into it counts as the start of playing. Running in
// silence costs little: the output then skips the synthesiser.
//
//   awake  while the window is active and something happened in it (a note,
//          the activation, the mouse coming in) less than `whileActive` ago,
//          or a note or the mouse came less than `afterNote` ago, or
//          something holds it awake (a song playing)
//   idle   otherwise
//
// Plain and single-threaded: the owner serialises calls.
class AwakePolicy {
public:
    struct Durations {
        double afterNote = 60;     // seconds awake after the last note, window active or not
        double whileActive = 600;  // seconds an active window with nothing played stays awake
    };

    explicit AwakePolicy(const MonotonicClock& clock) : AwakePolicy(clock, Durations{}) {}
    AwakePolicy(const MonotonicClock& clock, Durations durations);

    void setWindowActive(bool active);
    void mouseEntered();
    // A note started or ended, from any source.
    void notePlayed();
    // While on (a song plays), awake whatever else holds.
    void holdAwake(bool on) { m_held = on; }

    bool awake() const;
    // Seconds from now until awake() changes by the passing of time alone;
    // negative when it will not.
    double secondsUntilChange() const;

private:
    const MonotonicClock& m_clock;
    Durations m_durations;
    bool m_active = false;
    bool m_held = false;
    bool m_anything = false;    // a note or the mouse has come at all
    double m_lastNote = 0;      // or mouse entry
    bool m_activeSince = false;
    double m_lastActive = 0;    // activation, or the last note or mouse entry while active
};

} // namespace zembrak
