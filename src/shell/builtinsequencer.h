// The song sequencer the program uses: FluidSequencer on the built-in
// synthesiser, made when the first command arrives.
#pragma once

#include "audio/fluidsynthengine.h"
#include "song/sequencer.h"

#include <memory>

namespace zembrak {

class FluidSequencer;

// The song sequencer on the built-in synthesiser's audio path. The
// synthesiser starts on its first use, so the sequencer is made when the
// first command arrives; without a synthesiser every command fails as a
// sequencer that cannot play does.
class BuiltinSequencer : public Sequencer {
public:
    explicit BuiltinSequencer(FluidSynthEngine& engine);
    ~BuiltinSequencer() override;

    int sendString(const std::string& command, char* returnBuffer, int bufferLength) override;

private:
    FluidSynthEngine& m_engine;
    std::unique_ptr<FluidSequencer> m_sequencer;
};

} // namespace zembrak
