// How the instrument label shows a catalogue item.
#pragma once

#include <string>
#include <string_view>

namespace zembrak {

// Caption of the instrument label for a catalogue item: three blanks go in
// after the first TAB, so "41\tViolin" becomes "41\t   Violin". An item
// without a TAB gets the three blanks in front.
std::string instrumentCaption(std::string_view item);

} // namespace zembrak
