// The sequencer's command parser: known prefixes and suffixes around a name
// that may hold spaces.
#include "song/sequencercommand.h"

namespace zembrak {

std::optional<SequencerCommand> parseSequencerCommand(std::string_view command)
{
    struct Form {
        std::string_view prefix;
        std::string_view suffix;
        SequencerVerb verb;
    };
    // Forms are tried in order. The two status forms share a prefix and only their suffix tells
    // them apart, so "status a b position" fails the length form and matches the next with the
    // name "a b".
    static constexpr Form forms[] = {
        {"play ", "", SequencerVerb::Play},
        {"status ", " length", SequencerVerb::StatusLength},
        {"status ", " position", SequencerVerb::StatusPosition},
        {"stop ", "", SequencerVerb::Stop},
        {"close ", "", SequencerVerb::Close},
    };
    for (const Form& form : forms) {
        // The size test requires at least one character between prefix and suffix, so an empty
        // name gives nothing and the length below cannot wrap. For example, "status length" (13
        // characters) is skipped: it is no longer than the prefix plus the suffix (14).
        if (command.size() <= form.prefix.size() + form.suffix.size() || !command.starts_with(form.prefix)
            || !command.ends_with(form.suffix)) {
            continue;
        }
        std::string_view path = command.substr(form.prefix.size(),
                                               command.size() - form.prefix.size() - form.suffix.size());
        // The name is copied into a std::string because the view points into the caller's command.
        return SequencerCommand{form.verb, std::string(path)};
    }
    return std::nullopt;
}

} // namespace zembrak
