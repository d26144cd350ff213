/*
 * Keeps the process-wide translator in an atomic function pointer, so a thread reading it sees
 * either null or the installed one. translatedText looks it up, uses the English pattern when none
 * is set, then fillIn replaces %1..%9 in one left-to-right pass.
 */
#include "platform/texts.h"

#include <atomic>

namespace zembrak {

namespace {

std::atomic<TextTranslator> g_translator{nullptr};

} // namespace

void setTextTranslator(TextTranslator translator)
{
    g_translator.store(translator);
}

std::string fillIn(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // With arguments {"a","b"}, "%2 of %1" gives "b of a"; "%3" has no argument and stays as
        // written.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                // An argument is put in as it is: a "%1" inside a path stays.
                out += *(arguments.begin() + static_cast<std::ptrdiff_t>(index));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string translatedText(TextPattern pattern, std::initializer_list<std::string> arguments)
{
    const TextTranslator translator = g_translator.load();
    const std::string translated = translator ? translator(pattern.context, pattern.english) : pattern.english;
    return fillIn(translated, arguments);
}

} // namespace zembrak
