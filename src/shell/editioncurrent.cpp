// Which edition this program file is: compiled into each program file, with
// or without the legacy definition.
#include "shell/edition.h"

namespace zembrak {

Edition Edition::current()
{
#ifdef ZEMBRAK_LEGACY_EDITION
    return legacyEdition();
#else
    return main();
#endif
}

} // namespace zembrak
