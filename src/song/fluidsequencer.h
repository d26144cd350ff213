// The song sequencer on the built-in synthesiser, through FluidSynth's MIDI
// file player (FluidSequencer).
#pragma once

#include "song/sequencer.h"

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

namespace zembrak {

// It plays into a synth that is owned elsewhere (the built-in synthesiser,
// shared with live playing). One song is open at a time: "play" replaces
// whatever is open.
//
// Threads: sendString is called from one thread (the GUI thread) while the
// player runs in the thread that renders the synth (the audio driver's, or a
// test's) on the sample timing source, or in a timer thread of its own on the
// system one (the program's choice, so that no render loads samples). Events reach the synth through a gate that "stop" and "close" shut
// before they silence the song, so no note of the song can start after them.
//
// FluidSynth's player hangs on the synth's list of sample timers, which the
// rendering thread walks without a lock, and deleting a player while that
// thread runs may free a timer under its feet. So a stopped player is never
// deleted while the sequencer lives: it is kept, idle, until the destructor.
// Destroy the sequencer before the synth, at a time when nothing renders it
// (after its audio driver is deleted). Starting a player only prepends a
// timer to that list, which the rendering thread tolerates.
//
// The synth's channels are shared with live playing, so "stop" and "close"
// leave the channels as the song found them as far as live playing cares:
// on every channel the song used they release the sustain pedal, end all
// notes and reset the controllers, and on every channel they select again
// the program that was selected when "play" came. (FluidSynth's player also
// resets the whole synth when a song plays to its end.) A song's volume, pan
// and effect levels stay on the channels it used.
class FluidSequencer final : public Sequencer {
public:
    explicit FluidSequencer(fluid_synth_t* synth);
    ~FluidSequencer() override;

    FluidSequencer(const FluidSequencer&) = delete;
    FluidSequencer& operator=(const FluidSequencer&) = delete;

    int sendString(const std::string& command, char* returnBuffer, int bufferLength) override;

    // A song is playing, or has played to its end without a "stop": its
    // player runs on the clock of the synth's rendering.
    bool isPlaying() const;

private:
    struct Song;

    int play(const std::string& path);
    Song* openSong(const std::string& path) const;
    void stop(Song& song);
    void close();

    fluid_synth_t* m_synth;
    std::unique_ptr<Song> m_song;                // the open song, if any
    std::vector<std::unique_ptr<Song>> m_closed; // kept until destruction, see above
};

} // namespace zembrak
