// The instrument catalogue's bytes, compiled into the program: the build makes
// catalogueText()'s source from the catalogue file with embedbytes.cmake.
#pragma once

#include <string_view>

namespace zembrak {

// The instrument catalogue exactly as resources/catalogue/PianoInstruments.txt
// holds it: 2,536 ASCII bytes, 161 lines each ending with CR LF. Lines 1-128
// are "program<TAB>name" (programs 1-128), line 129 is empty, lines 130-161
// are "note<TAB>name" (drum notes 35-66). The bytes are compiled in; the view
// stays valid for the whole run.
std::string_view catalogueText();

} // namespace zembrak
