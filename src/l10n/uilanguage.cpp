/*
 * Picks the interface language from the locale environment variables in gettext's order. It builds
 * a list of candidate codes without repeats and returns the first one the program carries, or
 * English.
 */
#include "l10n/uilanguage.h"

#include <algorithm>

namespace zembrak {

std::string localeWithoutCodeset(const std::string& locale)
{
    const std::size_t end = locale.find_first_of(".@");
    return end == std::string::npos ? locale : locale.substr(0, end);
}

namespace {

bool speaksEnglishOnly(const std::string& locale)
{
    const std::string name = localeWithoutCodeset(locale);
    return name.empty() || name == "C" || name == "POSIX";
}

void addCandidate(std::vector<std::string>& candidates, const std::string& entry)
{
    const std::string whole = localeWithoutCodeset(entry);
    if (whole.empty() || whole == "C" || whole == "POSIX")
        return;
    // Both the whole code and its language alone go in, skipping repeats: "pt_BR.UTF-8" adds
    // "pt_BR" and then "pt", and a later "pt_PT" adds only "pt_PT".
    const std::string language = whole.substr(0, whole.find('_'));
    for (const std::string& code : {whole, language})
        if (!code.empty() && std::find(candidates.begin(), candidates.end(), code) == candidates.end())
            candidates.push_back(code);
}

} // namespace

std::vector<std::string> wantedLanguages(const EnvironmentReader& environment)
{
    std::string messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.empty())
            break;
    }
    if (speaksEnglishOnly(messages))
        return {};
    std::vector<std::string> candidates;
    const std::string list = environment("LANGUAGE");
    std::size_t start = 0;
    // Running up to list.size() inclusive splits "de:fr" into "de" and "fr". An unset LANGUAGE or
    // an empty entry gives an empty piece, which addCandidate ignores.
    while (start <= list.size()) {
        // An npos from find is capped to the end, so the last entry needs no colon after it.
        const std::size_t colon = std::min(list.find(':', start), list.size());
        addCandidate(candidates, list.substr(start, colon - start));
        start = colon + 1;
    }
    addCandidate(candidates, messages);
    return candidates;
}

std::string chooseLanguage(const EnvironmentReader& environment, const std::vector<std::string>& available)
{
    for (const std::string& code : wantedLanguages(environment)) {
        // English is the source language: asked for first, it wins.
        if (code == "en" || code.rfind("en_", 0) == 0)
            return {};
        if (std::find(available.begin(), available.end(), code) != available.end())
            return code;
    }
    return {};
}

} // namespace zembrak
