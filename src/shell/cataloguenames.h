// Catalogue lines as a person reads them: "41\tViolin" with the name in the
// player's language, the number and TAB kept.
#pragma once

#include <QString>

#include <cstddef>
#include <string>

namespace zembrak {

QString shownInstrumentLine(const std::string& line);
QString shownDrumLine(const std::string& line);

// The names lupdate reads, in catalogue order (for the test that keeps them
// in step with the catalogue).
const char* const* catalogueInstrumentNames(std::size_t& count);
const char* const* catalogueDrumNames(std::size_t& count);

} // namespace zembrak
