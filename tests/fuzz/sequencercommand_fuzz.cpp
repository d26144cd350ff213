// The sequencer's two string readers: the command parser (verb and device
// name) and the reply number the song's timer reads from a buffer that need
// not end with a NUL.
#include "song/replynumber.h"
#include "song/sequencercommand.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view prefixOf(zembrak::SequencerVerb verb)
{
    switch (verb) {
    case zembrak::SequencerVerb::Play: return "play ";
    case zembrak::SequencerVerb::StatusLength:
    case zembrak::SequencerVerb::StatusPosition: return "status ";
    case zembrak::SequencerVerb::Stop: return "stop ";
    case zembrak::SequencerVerb::Close: return "close ";
    }
    std::abort();
}

std::string_view suffixOf(zembrak::SequencerVerb verb)
{
    switch (verb) {
    case zembrak::SequencerVerb::StatusLength: return " length";
    case zembrak::SequencerVerb::StatusPosition: return " position";
    default: return "";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view command(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = zembrak::parseSequencerCommand(command)) {
        // The name is exactly what stands between the keywords, never empty.
        const std::string rebuilt =
            std::string(prefixOf(parsed->verb)) + parsed->path + std::string(suffixOf(parsed->verb));
        if (parsed->path.empty() || rebuilt != command)
            std::abort();
    }

    // A buffer of exactly the input's size: ASan sees a read past its end.
    const std::vector<char> buffer(command.begin(), command.end());
    const float value = zembrak::replyNumber(buffer.data(), buffer.size());
    if (!std::isfinite(value))
        std::abort();
    return 0;
}
