// The program's EventPump, on Qt's event loop.
#pragma once

#include "platform/eventpump.h"

namespace zembrak {

// Blocking sleeps on the GUI thread and explicit pumps of queued events.
class QtEventPump : public EventPump {
public:
    void sleep(unsigned milliseconds) override;
    void pumpEvents() override;
};

} // namespace zembrak
