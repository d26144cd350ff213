// Reading the catalogue: the temporary copy written without following links,
// read back line by line, checked and deleted.
#include "instruments/instrumentcatalogue.h"

#include "platform/privatefiles.h"
#include "platform/texts.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace zembrak {

namespace {

constexpr int lineCount =
    InstrumentCatalogue::instrumentCount + 1 + InstrumentCatalogue::drumCount;

std::string reasonFor(int error)
{
    return std::generic_category().message(error);
}

// Splits text into lines the way the catalogue is read: a line runs up to the
// next CR; the CR and an LF right after it are consumed. Text after the last
// CR is a final line of its own.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    // False at the end of the text.
    bool next(std::string& line)
    {
        if (m_pos >= m_text.size())
            return false;
        const std::size_t cr = m_text.find('\r', m_pos);
        const std::size_t end = cr == std::string_view::npos ? m_text.size() : cr;
        line.assign(m_text.substr(m_pos, end - m_pos));
        m_pos = end;
        if (m_pos < m_text.size()) {
            ++m_pos;  // the CR
            if (m_pos < m_text.size() && m_text[m_pos] == '\n')
                ++m_pos;
        }
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

CatalogueReading failure(std::string error)
{
    CatalogueReading reading;
    reading.error = std::move(error);
    return reading;
}

} // namespace

CatalogueReading readInstrumentCatalogue(const std::string& tempFolder, std::string_view bytes)
{
    // Without a folder (none could be made) the name alone would be a path
    // in whatever the current folder is, whose file of that name would go.
    if (tempFolder.empty() || tempFolder.front() != '/')
        return failure(translatedText(ZEMBRAK_TEXT("Instruments", "Cannot write the instrument list: there is no private temporary folder")));
    const std::string path = tempFolder + std::string(catalogueFileName);
    const auto cannotWrite = [&path](const std::string& reason) {
        return translatedText(ZEMBRAK_TEXT("Instruments", "Cannot write the instrument list to %1: %2"), {path, reason});
    };
    const auto cannotRead = [&path](const std::string& reason) {
        return translatedText(ZEMBRAK_TEXT("Instruments", "Cannot read the instrument list from %1: %2"), {path, reason});
    };

    // A copy left over from an earlier run (or anything else of that name)
    // goes first.
    if (const int error = removeEntry(path))
        return failure(cannotWrite(reasonFor(error)));

    if (const int error = writeNewFile(path, bytes)) {
        // EEXIST means something else claimed the name meanwhile: leave it.
        if (error != EEXIST)
            removeEntry(path);
        return failure(cannotWrite(reasonFor(error)));
    }

    std::string text;
    const int readError = readWholeFile(path, text);
    // The copy has served its purpose whatever the reading gave.
    const int removeError = removeEntry(path);
    if (readError)
        return failure(cannotRead(reasonFor(readError)));
    if (removeError)
        return failure(translatedText(ZEMBRAK_TEXT("Instruments", "Cannot delete the instrument list %1: %2"), {path, reasonFor(removeError)}));

    CatalogueReading reading;
    InstrumentCatalogue& catalogue = reading.catalogue;
    catalogue.instruments.reserve(InstrumentCatalogue::instrumentCount);
    catalogue.drums.reserve(InstrumentCatalogue::drumCount);

    LineReader lines(text);
    std::string line;
    for (int number = 1; number <= lineCount; ++number) {
        if (!lines.next(line)) {
            return failure(cannotRead(translatedText(ZEMBRAK_TEXT("Instruments", "the text ends after line %1 of %2"),
                                                     {std::to_string(number - 1), std::to_string(lineCount)})));
        }
        if (number <= InstrumentCatalogue::instrumentCount)
            catalogue.instruments.push_back(line);
        else if (number > InstrumentCatalogue::instrumentCount + 1)
            catalogue.drums.push_back(line);
        // The line between the two groups is empty and skipped.
    }
    return reading;
}

} // namespace zembrak
