// BuiltinSequencer: starting the synthesiser for the first command, and
// keeping it rendering while a song plays.
#include "shell/builtinsequencer.h"

#include "song/fluidsequencer.h"

namespace zembrak {

BuiltinSequencer::BuiltinSequencer(FluidSynthEngine& engine) : m_engine(engine) {}

BuiltinSequencer::~BuiltinSequencer() = default;

int BuiltinSequencer::sendString(const std::string& command, char* returnBuffer, int bufferLength)
{
    if (!m_sequencer) {
        if (!m_engine.isStarted() && !m_engine.start())
            return errorCode(SequencerError::CannotPlay);
        m_sequencer = std::make_unique<FluidSequencer>(m_engine.synth());
    }
    const int result = m_sequencer->sendString(command, returnBuffer, bufferLength);
    // The song's notes reach the synthesiser without passing the engine,
    // whose output would otherwise stop rendering in a silent bar and let
    // the card sleep.
    m_engine.keepRendering(m_sequencer->isPlaying());
    return result;
}

} // namespace zembrak
