// Parsing the sequencer's command strings into a verb and a device name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zembrak {

enum class SequencerVerb { Play, StatusLength, StatusPosition, Stop, Close };

struct SequencerCommand {
    SequencerVerb verb;
    std::string path;
};

// Splits a command string of the Sequencer into its verb and device name.
// The name may hold spaces, so it is whatever lies between the known prefix
// ("play ", "status ", "stop ", "close ") and, for status, the known suffix
// (" length", " position"), kept exactly as sent. Keywords are matched
// exactly, in lower case. Anything else, or an empty name, gives nothing.
std::optional<SequencerCommand> parseSequencerCommand(std::string_view command);

} // namespace zembrak
