// The instrument and drum catalogue as the windows use it, read through a
// private temporary copy of the embedded text.
#pragma once

#include "instruments/cataloguetext.h"

#include <string>
#include <string_view>
#include <vector>

namespace zembrak {

// The catalogue as the windows use it. Each entry is a whole catalogue line
// without its CR LF, number and TAB included: instruments[k] is program k
// ("1\tGrand Piano" for k = 0), drums[j] names drum note 35 + j.
struct InstrumentCatalogue {
    static constexpr int instrumentCount = 128;
    static constexpr int drumCount = 32;
    static constexpr int firstDrumNote = 35;

    std::vector<std::string> instruments;
    std::vector<std::string> drums;
};

struct CatalogueReading {
    InstrumentCatalogue catalogue;  // filled only when error is empty
    std::string error;              // one sentence naming the path and the reason

    bool ok() const { return error.empty(); }
};

// Name of the temporary copy inside the temporary folder.
inline constexpr std::string_view catalogueFileName = "PianoInstruments";

// Copies `bytes` into tempFolder + "PianoInstruments", reads the copy back
// line by line (128 instruments, the empty line, 32 drums) and deletes it.
// tempFolder is absolute and ends with the path separator; an empty or
// relative one is an error, and nothing is written.
//
// A file already at that path is deleted and replaced. A symbolic link there
// is removed, never followed: the copy is created afresh (O_EXCL|O_NOFOLLOW,
// mode 0600), so a link planted in the folder cannot redirect the write.
//
// On failure the result carries an error such as "Cannot write the instrument
// list to <path>: <reason>" and no copy is left behind (as far as the folder
// allows deleting it). A line is the text up to CR; the CR and an LF after it
// are consumed. Text that ends before the 161st line is an error.
CatalogueReading readInstrumentCatalogue(const std::string& tempFolder,
                                         std::string_view bytes = catalogueText());

} // namespace zembrak
