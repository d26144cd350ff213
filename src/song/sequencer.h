// The seam to the song sequencer, driven by command strings (Sequencer), and
// its error codes.
#pragma once

#include <string>

namespace zembrak {

// Non-zero answers of Sequencer::sendString.
enum class SequencerError : int {
    UnknownCommand = 1, // not one of the commands below, or no device name
    NotOpen = 2,        // no song is open under that device name
    CannotPlay = 3,     // the file is missing, unreadable or not a Standard MIDI File
    ReplyTooLong = 4,   // the reply and its NUL do not fit in the caller's buffer
};

constexpr int errorCode(SequencerError error)
{
    return static_cast<int>(error);
}

// The system's song sequencer, driven by command strings. A song's device
// name is the path of its file, inserted unchanged (no quotes; it may hold
// spaces):
//   "play <path>"             open the file and play it from the start
//   "status <path> length"    reply: the length of the song
//   "status <path> position"  reply: how far it has played
//   "stop <path>"             stop playing; the song stays open
//   "close <path>"            stop and release the song
// Lengths and positions are whole numbers of sixteenth notes, in decimal.
// A reply is written at the start of returnBuffer and ended with a NUL; the
// rest of the buffer keeps what it held. The answer is 0 on success and a
// SequencerError code otherwise, and then nothing is written: a caller that
// reads the buffer as a number sees no reply. Commands without a reply never
// touch the buffer, whatever length is passed with it.
class Sequencer {
public:
    virtual ~Sequencer() = default;
    virtual int sendString(const std::string& command, char* returnBuffer, int bufferLength) = 0;
};

} // namespace zembrak
