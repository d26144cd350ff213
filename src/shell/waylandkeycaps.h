// The keyboard layout a Wayland compositor gives its clients.
#pragma once

#include "shell/keylabels.h"

#include <memory>

namespace zembrak {

// The keymap of the compositor's first seat, read through a connection of
// our own (Qt keeps its connection to itself): the compositor sends the
// keymap to every keyboard of the seat when it is made and again when the
// layout changes, so refresh() picks the change up. Null where no compositor
// answers or its seat has no keyboard.
std::unique_ptr<KeyCaps> waylandKeyCaps();

} // namespace zembrak
