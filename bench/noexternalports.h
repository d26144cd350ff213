// The benchmarks measure the built-in synthesiser only: no external ports.
#pragma once

#include "midi/systemmidioutput.h"

namespace zembrak::bench {

class NoExternalPorts : public ExternalMidiPorts {
public:
    std::vector<std::string> list() override { return {}; }
    std::unique_ptr<ExternalMidiConnection> open(std::size_t, std::string& error) override
    {
        error = "none";
        return nullptr;
    }
};

} // namespace zembrak::bench
