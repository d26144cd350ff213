// The values of the main and the legacy edition.
#include "shell/edition.h"

namespace zembrak {

namespace {
// The maker link: in the main edition a page under the second site of the
// about window, in the legacy edition the synthesiser's own site.
const QString makerPage = QStringLiteral("https://www.midi.org/specifications");
const QString legacyMakerSite = QStringLiteral("https://www.fluidsynth.org");
}

Edition Edition::main()
{
    return {QStringLiteral("Zembrak"), false, true, 792, 2830, 8.4, 9.6, 5640, 3756,
            48, 372, 3144, 3036, 4560, 2316, makerPage, false};
}

Edition Edition::legacyEdition()
{
    return {QStringLiteral("ZembrakWin98-2000-ME"), true, false, 1080, 2820, 8.25, 9.75, 5640, 3750,
            45, 375, 3150, 3030, 4560, 2310, legacyMakerSite, true};
}

} // namespace zembrak
