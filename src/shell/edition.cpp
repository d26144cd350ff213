#include "shell/edition.h"

namespace zembrak {

namespace {
const QString homePage = QStringLiteral("https://github.com/zembrak/zembrak");
}

Edition Edition::main()
{
    return {QStringLiteral("Zembrak"), false, true, 792, 2830, 8.4, 9.6, 5640, 3756,
            48, 372, 3144, 3036, 4560, 2316, homePage + QStringLiteral("#readme"), false};
}

Edition Edition::legacyEdition()
{
    return {QStringLiteral("ZembrakWin98-2000-ME"), true, false, 1080, 2820, 8.25, 9.75, 5640, 3750,
            45, 375, 3150, 3030, 4560, 2310, homePage, true};
}

} // namespace zembrak
