// Which of the program's languages the environment asks for, as gettext reads
// it: the messages locale is the first set of LC_ALL, LC_MESSAGES and LANG;
// when that is C or POSIX (or none is set) the program speaks English, and
// LANGUAGE is not looked at. Otherwise the entries of LANGUAGE, in order, then
// the messages locale itself are tried, each first whole ("pt_BR") and then by
// its language alone ("pt").
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zembrak {

// Reads an environment variable; an unset one reads as empty.
using EnvironmentReader = std::function<std::string(const char* name)>;

// "de_DE.UTF-8@euro" -> "de_DE"; "C.UTF-8" -> "C".
std::string localeWithoutCodeset(const std::string& locale);

// The candidate language codes in the order they are tried; empty for English.
std::vector<std::string> wantedLanguages(const EnvironmentReader& environment);

// The first candidate that is among `available` ("de", "pt_BR", ...), or empty
// for English.
std::string chooseLanguage(const EnvironmentReader& environment, const std::vector<std::string>& available);

} // namespace zembrak
