// Which language the environment asks for, read as gettext reads it.
#include "l10n/uilanguage.h"

#include <gtest/gtest.h>

#include <map>

using namespace zembrak;

namespace {

// Variables are read from the map instead of the process environment, and a name missing from the
// map reads as an empty string.
EnvironmentReader environment(std::map<std::string, std::string> values)
{
    // The lambda captures the map by value, so the reader keeps working after the argument is
    // gone.
    return [values](const char* name) {
        const auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

// All cases share this list. A country variant is chosen only when it appears here whole, as pt_BR
// and zh_CN do.
const std::vector<std::string> kCarried{"de", "fr", "es", "it", "pt_BR", "ru", "pl", "cs", "ja", "zh_CN"};

struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::string chosen;  // empty: English
};

} // namespace

// The cases show the order LC_ALL, then LC_MESSAGES, then LANG. A C or POSIX locale, with or
// without a codeset, or no locale at all, means English, and LANGUAGE is then ignored. Otherwise
// LANGUAGE's colon-separated entries come first: empty ones are skipped, the first carried one
// wins, and an English one ends the search with English. Codeset and modifier are dropped, so
// ru_RU.UTF-8@euro gives ru_RU, which is not carried, and then ru.
TEST(UiLanguage, ChoosesAsGettextDoes)
{
    const Case cases[] = {
        {"nothing set", {}, ""},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"a country's variant falls back to the language", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {"a variant carried whole", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"a variant not carried, its language neither", {{"LANG", "pt_PT.UTF-8"}}, ""},
        {"Chinese other than simplified stays English", {{"LANG", "zh_TW.UTF-8"}}, ""},
        {"a modifier", {{"LANG", "ru_RU.UTF-8@euro"}}, "ru"},
        {"LC_MESSAGES before LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
        {"LC_ALL before both", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "pl_PL.UTF-8"}}, "pl"},
        {"LC_ALL=C is English whatever else", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, ""},
        {"LANG=C.UTF-8 is English", {{"LANG", "C.UTF-8"}}, ""},
        {"POSIX is English", {{"LANG", "POSIX"}}, ""},
        {"under C, LANGUAGE is not looked at", {{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
        {"with nothing set, LANGUAGE is not looked at", {{"LANGUAGE", "de"}}, ""},
        {"LANGUAGE before the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it"}}, "it"},
        {"LANGUAGE's first carried entry", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:eo:cs:fr"}}, "cs"},
        {"LANGUAGE with nothing carried: the locale", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "nl:sv"}}, "es"},
        {"LANGUAGE's empty entries are skipped", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "::zh_CN:"}}, "zh_CN"},
        {"English asked for first wins", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},
        {"an English locale", {{"LANG", "en_US.UTF-8"}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseLanguage(environment(c.environment), kCarried), c.chosen) << c.what;
}

TEST(UiLanguage, TriesEachEntryWholeThenByItsLanguage)
{
    const auto wanted = wantedLanguages(environment({{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "fr_CA:pt_BR"}}));
    // Each entry comes whole and then cut at '_' to its language, so fr_CA is followed by fr and
    // pt_BR by pt.
    EXPECT_EQ(wanted, (std::vector<std::string>{"fr_CA", "fr", "pt_BR", "pt"}));
}
