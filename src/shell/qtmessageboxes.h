// The program's MessageBoxes, as Qt message boxes.
#pragma once

#include "platform/messageboxes.h"

namespace zembrak {

// Real message boxes: modal, captioned "Zembrak", over the active window.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const MessageRequest& request) override;
};

} // namespace zembrak
