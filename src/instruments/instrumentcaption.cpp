// The instrument label's caption: three blanks after the first TAB.
#include "instruments/instrumentcaption.h"

namespace zembrak {

std::string instrumentCaption(std::string_view item)
{
    // Split just after the first TAB (position 0 when there is none).
    const std::size_t tab = item.find('\t');
    const std::size_t split = tab == std::string_view::npos ? 0 : tab + 1;

    std::string caption;
    caption.reserve(item.size() + 3);
    caption.append(item.substr(0, split));
    caption.append("   ");
    caption.append(item.substr(split));
    return caption;
}

} // namespace zembrak
