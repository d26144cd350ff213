// The program's translations, embedded at build time, and Qt's own for its
// dialogs where they are installed.
#pragma once

#include <QString>
#include <QStringList>

namespace zembrak {

// The languages beside English that the program carries ("de", "pt_BR", ...).
QStringList availableLanguages();

// Installs the translators for `language` ("de", "pt_BR"; empty for English)
// in the running application. Returns false when the program carries no such
// language; English then stays.
bool installTranslations(const QString& language);

// The language the environment asks for among availableLanguages(), installed.
// Returns the language chosen, empty for English.
QString installTranslationsFromEnvironment();

// For a command-line tool without a QCoreApplication: the texts of the plain
// modules (platform/texts.h) in the language the environment asks for.
void useTranslationsFromEnvironment();

// Takes the translators installed here out again (tests switch languages).
void removeTranslations();

} // namespace zembrak
