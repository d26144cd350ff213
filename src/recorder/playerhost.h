// The seam between the player and the main window (PlayerHost): the file
// list, the keys and drums it plays, the loop toggle and the playing state.
#pragma once

#include <cstdint>
#include <string>

namespace zembrak {

// Back colour of CheckLoop that means "loop on" (0xBBGGRR).
constexpr std::uint32_t kLoopOnColour = 0xF4A724;

// What the player needs from the main window. Every call may be made
// between records, after the window's events were pumped, so answers must
// reflect the window as it is now.
class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    // The file list File1: its entry count, its selected index (-1 for
    // none; read again at the start of every pass) and the path of an entry
    // in the recordings folder.
    virtual int entryCount() = 0;
    virtual int selectedIndex() = 0;
    virtual std::string entryPath(int index) = 0;

    // The keyboard engine's entry points, Form_KeyDown(code, 1) and
    // Form_KeyUp(code, 1). Codes are 0 to 255.
    virtual void keyDown(int keyCode) = 0;
    virtual void keyUp(int keyCode) = 0;
    // NoteOn of the port. The player sends drums on channel 9 at velocity
    // 127; notes are 0 to 127.
    virtual void noteOn(int channel, int note, int velocity) = 0;

    // True while CheckLoop's back colour is kLoopOnColour.
    virtual bool loopOn() = 0;

    // Playback started (ImagePlay border 1 and disabled, ImageRec and
    // ImageMusic disabled) or ended (all three enabled, border 0).
    virtual void setPlaying(bool playing) = 0;
};

} // namespace zembrak
