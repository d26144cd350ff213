// What the player chooses about the built-in synthesiser's sound: the
// SoundFont and the room (reverb). The main window changes them through this.
#pragma once

#include <string>

namespace zembrak {

// FluidSynth's reverb, by the room it suggests. Small is FluidSynth's own
// default reverb (room size 0.2, no damping, width 0.5, level 0.9), which the
// synthesiser has always played with: with nothing chosen, the sound stays.
enum class Room { Off, Small, Hall };

// How a room is remembered ("off", "small", "hall"); anything else reads as
// Small.
const char* roomKey(Room room);
Room roomFromKey(const std::string& key);

class SynthesiserSound {
public:
    virtual ~SynthesiserSound() = default;

    // The SoundFont playing; before the synthesiser starts, the one it will
    // try first.
    virtual std::string soundFont() const = 0;
    // Loads the SoundFont at path beside the one playing, which goes on
    // sounding meanwhile, then lets it take over: notes held go on with the
    // old sound, the next ones use the new one, every channel keeps its
    // instrument. Takes a while (call it off the GUI thread). Answers empty
    // on success, otherwise why, in plain words; the font playing stays.
    virtual std::string useSoundFont(const std::string& path) = 0;

    virtual Room room() const = 0;
    virtual void setRoom(Room room) = 0;
};

} // namespace zembrak
