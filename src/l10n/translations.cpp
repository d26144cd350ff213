/*
 * Loads the program's compiled-in .qm translations and, where the system has them, Qt's own, and
 * points the plain modules' text lookup at them. In an application, installTranslations first
 * takes out whatever it installed before, then installs the new translators and keeps them in one
 * static list that removeTranslations empties again. A command-line tool instead loads into one
 * static translator that translatedForTool reads directly, falling back to the English source
 * text.
 */
#include "l10n/translations.h"

#include "l10n/uilanguage.h"
#include "platform/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <vector>

namespace zembrak {

namespace {

const QString kEmbedded = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("zembrak_");

std::vector<std::unique_ptr<QTranslator>>& installed()
{
    // QCoreApplication keeps only pointers to installed translators, so they are owned here until
    // taken out again.
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

std::string translatedByApplication(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english).toStdString();
}

QTranslator& toolTranslator()
{
    static QTranslator translator;
    return translator;
}

std::string translatedForTool(const char* context, const char* english)
{
    const QString translated = toolTranslator().translate(context, english);
    // An empty answer means the catalogue has no translation for this text, so the English source
    // text is used.
    return translated.isEmpty() ? std::string(english) : translated.toStdString();
}

std::string environmentLanguage()
{
    std::vector<std::string> available;
    for (const QString& language : availableLanguages())
        available.push_back(language.toStdString());
    return chooseLanguage(
        [](const char* name) {
            const char* value = std::getenv(name);
            return value ? std::string(value) : std::string();
        },
        available);
}

} // namespace

QStringList availableLanguages()
{
    QStringList languages;
    const QStringList files = QDir(kEmbedded).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3);
    return languages;
}

bool installTranslations(const QString& language)
{
    // Taking out the earlier translators first keeps repeated calls from stacking several
    // languages.
    removeTranslations();
    // The plain modules' texts follow the application's translators.
    setTextTranslator(translatedByApplication);
    if (language.isEmpty())
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(kPrefix + language, kEmbedded))
        return false;
    // Qt's own texts (the buttons of message boxes, the file dialogs), where
    // the system has them; without them those stay in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed().push_back(std::move(qt));
    }
    // Installed after Qt's translator, so the application looks it up first.
    QCoreApplication::installTranslator(own.get());
    installed().push_back(std::move(own));
    return true;
}

QString installTranslationsFromEnvironment()
{
    const QString language = QString::fromStdString(environmentLanguage());
    return installTranslations(language) ? language : QString();
}

void useTranslationsFromEnvironment()
{
    const std::string language = environmentLanguage();
    // Without a wanted language or a loadable file, the text translator is left as it was.
    if (!language.empty() && toolTranslator().load(kPrefix + QString::fromStdString(language), kEmbedded))
        setTextTranslator(translatedForTool);
}

void removeTranslations()
{
    for (const auto& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

} // namespace zembrak
