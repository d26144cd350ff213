// Texts a person reads, written by the plain C++ modules: an English pattern
// with %1, %2... for what changes, marked with ZEMBRAK_TEXT so that lupdate
// finds it. The windows install a translator at start (Qt's); without one,
// as in the plain modules' own tests and tools run without it, the English
// pattern is filled in as written.
#pragma once

#include <initializer_list>
#include <string>

namespace zembrak {

struct TextPattern {
    const char* context;
    const char* english;
};

// lupdate reads ZEMBRAK_TEXT as QT_TRANSLATE_NOOP (see -tr-function-alias in
// src/l10n/CMakeLists.txt).
#define ZEMBRAK_TEXT(context, english) ::zembrak::TextPattern{context, english}

// Marks a fixed text that is compared or passed on in English and translated
// only where it is shown, with QCoreApplication::translate(context, text).
#define ZEMBRAK_NOOP(context, english) english

// Translates (context, english) into the player's language; returns UTF-8.
using TextTranslator = std::string (*)(const char* context, const char* english);

// Set once at start, before any thread that writes texts runs.
void setTextTranslator(TextTranslator translator);

// The pattern in the player's language with %1.. replaced by `arguments` in
// order, each once, as QString::arg does for distinct markers.
std::string translatedText(TextPattern pattern, std::initializer_list<std::string> arguments = {});

// The markers %1..%9 replaced; a marker without an argument stays as written.
std::string fillIn(const std::string& pattern, std::initializer_list<std::string> arguments);

} // namespace zembrak
